#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

// Last buffer index: 240 s at 600 samples per second.
inline constexpr int kUltimaAmostra = 144000;
inline constexpr int kAmostrasPorSegundo = 600;

// One sample of the buffer. Entry 0 takes the first frame after the start and is the state before
// sample 1; stored samples are entries 1 to Amostras.
struct TAmostra {
  std::int32_t SeqP1 = 0;  // Amostras when platform 1's frame for this entry was read
  std::int32_t SeqP2 = 0;
  double ContagemP1 = 0;
  double ContagemP2 = 0;
  double Aceleracao = 0;
  double Velocidade = 0;
  double Posicao = 0;
  double Tempo = 0;
  // Platforms whose count is missing here (no frame, or a count beyond the limit): bit 0 is
  // platform 1, bit 1 platform 2. Such counts are filled from their neighbours before use.
  std::uint8_t Faltas = 0;
};

inline constexpr std::uint8_t FaltaDaPlataforma(int numero) {
  return static_cast<std::uint8_t>(1u << (numero - 1));
}

// The in-memory record of the trial being collected, with its sample buffer. There is one for the
// whole run, allocated at start-up at full size, so collecting never allocates.
struct TDados {
  std::int32_t Amostras = 0;  // index of the last stored sample; -1 while collection starts
  std::int32_t Avaliacao = 0;
  QDateTime Data;
  QString Avaliador;  // the evaluator's key as decimal text, "0" when none
  std::int32_t Avaliado = 0;
  std::int32_t Grupo = 0;
  std::int32_t Idade = 0;
  QChar Sexo = QChar(' ');
  double Peso = 0;
  QString Exercicio;
  QString Obs;
  std::array<TAmostra, kUltimaAmostra + 1> Dados;

  double contagem(int plataforma, int i) const {
    return plataforma == 1 ? Dados[i].ContagemP1 : Dados[i].ContagemP2;
  }
};

// Allocated once, zeroed.
std::unique_ptr<TDados> NovoTDados();

// Mode 1 resets the header (Data to now), mode 2 zeroes the entries primeira..ultima, mode 3 both.
void LimparDados(TDados& dados, int modo, int primeira = 0, int ultima = kUltimaAmostra);
