#pragma once

#include <optional>
#include <vector>

#include "core/analysis/SerieForca.h"

// A stretch of standing found in a part of the trial.
struct JanelaQuieta {
  int inicio = 0;  // [inicio, fim)
  int fim = 0;
  double media = 0;
  double desvio = 0;
  double deriva = 0;  // mean of the second half minus mean of the first
  std::vector<double> mediasPorPlataforma;
};

// Length of a weighing: long enough to average the platform noise out, short enough to fit the
// brief standing people keep before a jump.
inline constexpr double kDuracaoPesagemS = 0.25;

// Which window of a stretch a weighing takes.
enum class EscolhaJanela {
  // The first one steady enough, not the steadiest: before a jump a phase of the movement can hold
  // a nearly constant force as long as a weighing lasts, but the standing comes before it. A
  // swaying stance (within twice the unsteadiness limit, and flagged) is still taken before it.
  PrimeiraFirme,
  // The steadiest: after a landing, the standing still that follows the settling.
  MaisFirme,
};

// A window of kDuracaoPesagemS inside [de, ate); a shorter stretch (down to half of it) is taken
// whole. None when the stretch is shorter still.
[[nodiscard]] std::optional<JanelaQuieta> janelaDePesagem(const SerieForca& serie, int de, int ate,
                                                          EscolhaJanela escolha);

// Above this standard deviation a weighing is unsteady.
[[nodiscard]] double limiteDesvioPesagem(double pesoN);
// Above this change between the window's halves the person moved while being weighed.
[[nodiscard]] double limiteDerivaPesagem(double pesoN);
