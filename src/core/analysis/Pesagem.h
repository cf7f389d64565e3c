#pragma once

#include <optional>
#include <vector>

#include "core/analysis/SerieForca.h"

// The steadiest stretch of standing found in a part of the trial.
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

// The window of kDuracaoPesagemS with the smallest standard deviation inside [de, ate); a
// shorter stretch (down to half of it) is taken whole. None when the stretch is shorter still.
[[nodiscard]] std::optional<JanelaQuieta> janelaMaisQuieta(const SerieForca& serie, int de,
                                                           int ate);

// Above this standard deviation a weighing is unsteady.
[[nodiscard]] double limiteDesvioPesagem(double pesoN);
// Above this change between the window's halves the person moved while being weighed.
[[nodiscard]] double limiteDerivaPesagem(double pesoN);
