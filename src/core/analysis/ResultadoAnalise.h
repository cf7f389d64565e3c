#pragma once

#include <QString>
#include <QStringList>

#include <limits>
#include <vector>

// Printed beside every exported result, so a number can always be traced to the method behind it.
inline constexpr char kNomeMetodoAnalise[] = "Brivana - impulso e momento com pesagem em repouso";
inline constexpr char kVersaoMetodoAnalise[] = "1.0";

inline constexpr double kGravidade = 9.81;
inline constexpr int kSemEvento = -1;
inline constexpr double kSemValor = std::numeric_limits<double>::quiet_NaN();

enum class TipoSalto { Contramovimento, Agachado, Queda };

// "Salto com contramovimento (CMJ)", "Salto agachado (SJ)", "Salto em profundidade (DJ)".
QString nomeTipoSalto(TipoSalto tipo);
// "CMJ", "SJ", "DJ".
QString siglaTipoSalto(TipoSalto tipo);

// Sample indices into the trial; kSemEvento where the jump has no such event.
struct EventosSalto {
  int primeiroContato = kSemEvento;  // drop jump: the arrival on the platform
  int inicioMovimento = kSemEvento;
  int inicioFrenagem = kSemEvento;   // lowest velocity
  int inicioPropulsao = kSemEvento;  // velocity back to zero (squat jump: the movement onset)
  int decolagem = kSemEvento;        // first sample in the air
  int aterrissagem = kSemEvento;     // first sample back on the platform
};

enum class OrigemPeso { Pesagem, MassaInformada, Nenhuma };

struct PesagemSalto {
  OrigemPeso origem = OrigemPeso::Nenhuma;
  double pesoN = kSemValor;
  double massaKg = kSemValor;
  double desvioN = kSemValor;  // of the quiet window, also when the mass was typed in
  int inicio = kSemEvento;     // quiet window [inicio, fim)
  int fim = kSemEvento;
  std::vector<double> parcelaPorPlataforma;  // share of the standing load, 0..1
};

// One row of the results table: a window or an exporter lists these without knowing them.
struct Metrica {
  QString nome;
  QString unidade;
  double valor = kSemValor;
  std::vector<double> porPlataforma;  // in platform order; empty with one platform
  double assimetria = kSemValor;      // %, (right - left) / (right + left) x 100
};

struct ResultadoSalto {
  TipoSalto tipo = TipoSalto::Contramovimento;
  bool tipoInformado = false;  // the operator chose the type
  EventosSalto eventos;
  PesagemSalto pesagem;
  double limiarVooN = kSemValor;  // force below which the platform counts as empty
  // Centre-of-mass velocity (m/s) from sample inicioVelocidade through the flight to the landing
  // (or the trial's end), inclusive.
  int inicioVelocidade = kSemEvento;
  std::vector<double> velocidade;
  std::vector<Metrica> metricas;
  QStringList avisos;

  [[nodiscard]] const Metrica* metrica(const QString& nome) const;
  // The metric's value, or NaN when this jump does not have it.
  [[nodiscard]] double valor(const QString& nome) const;
  // Velocity at a sample of the trial, NaN outside the stored stretch.
  [[nodiscard]] double velocidadeEm(int amostra) const;
};

struct ResultadoAnalise {
  std::vector<ResultadoSalto> saltos;
  QStringList avisos;  // about the trial as a whole
  QStringList lados;   // side text of each platform, in platform order
  // Platforms whose difference the asymmetry takes (right minus left); -1 with one platform, and
  // platform 1 against platform 2 when the side texts do not name a right and a left.
  int plataformaDireita = -1;
  int plataformaEsquerda = -1;
};
