/*
 * Allocates the trial record and clears it by mode bits: bit 1 resets the header, bit 2 resets a
 * range of buffer entries.
 */
#include "core/trial/Dados.h"

#include <algorithm>

std::unique_ptr<TDados> NovoTDados() {
  return std::make_unique<TDados>();
}

void LimparDados(TDados& dados, int modo, int primeira, int ultima) {
  if (modo & 1) {
    dados.Amostras = 0;
    dados.Avaliacao = 0;
    dados.Avaliado = 0;
    dados.Grupo = 0;
    dados.Idade = 0;
    dados.Data = QDateTime::currentDateTime();
    dados.Avaliador.clear();
    dados.Exercicio.clear();
    dados.Obs.clear();
    dados.Sexo = QChar(' ');
    dados.Peso = 0;
  }
  if (modo & 2) {
    // The range is clamped to 0..kUltimaAmostra, so out-of-range arguments never index past the
    // array.
    for (int i = std::max(primeira, 0); i <= std::min(ultima, kUltimaAmostra); ++i)
      dados.Dados[i] = TAmostra{};
  }
}
