#pragma once

#include <vector>

#include "core/analysis/ResultadoAnalise.h"
#include "core/analysis/SerieForca.h"

// Quiet standing the movement departs from, ending at sample `fim`.
struct Repouso {
  double mediaN = 0;
  double desvioN = 0;
  int fim = 0;
};

// Lowest velocity below which the body is taken to have gone down before pushing off.
inline constexpr double kVelocidadeContramovimento = -0.1;

// A countermovement is a real downward movement before the push, not noise on a held squat.
[[nodiscard]] bool temContramovimento(const std::vector<double>& velocidade);

// Onset, braking and propulsion of a jump whose velocity `v` starts at sample `inicioV` and runs
// at least to the take-off `e.decolagem` (already set, as is `e.primeiroContato`).
void marcarFases(TipoSalto tipo, const SerieForca& serie, int inicioV, const std::vector<double>& v,
                 const Repouso& repouso, EventosSalto& e);
