#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "core/records/Registros.h"
#include "core/settings/ParametrosPlataformas.h"
#include "core/trial/Dados.h"

// Missing counts of one collection (read failures and counts beyond the limit), per platform.
struct Preenchimento {
  std::array<int, 2> preenchidas{};  // filled from their neighbours
  std::array<bool, 2> semLeitura{};  // an active platform of which not one sample was read
  bool algumaFalta() const { return preenchidas[0] + preenchidas[1] > 0; }
  bool aproveitavel() const { return !semLeitura[0] && !semLeitura[1]; }
};

// Fills each missing count of an active platform in entries 1 to Amostras from that platform's
// nearest read samples: on the straight line between the one before and the one after, or the
// nearest one at either end. The entries keep their missing marks.
Preenchimento PreencherFaltas(TDados& dados, const ParametrosPlataformas& parametros);

// Force of platform n for entry i in N; 0 for an inactive platform.
double ForcaDaPlataforma(const TDados& dados, const ParametrosPlataformas& parametros, int n,
                         int i);

// Entries averaged for the measured body mass.
inline constexpr int kJanelaMassa = 600;

// Body mass in kg: the typed one with UtilizarMC, otherwise the mean total force of the first 600
// samples ÷ 9.81 (of the samples there are, when the trial is shorter). Nothing when there is no
// sample to weigh.
std::optional<double> MassaCorporal(const TDados& dados, const ParametrosPlataformas& parametros,
                                    bool utilizarMC);

// The motion series need a body mass that is a positive finite number.
inline bool MassaUtilizavel(double massa) {
  return std::isfinite(massa) && massa > 0;
}

// The per-sample series of a trial, rows 1 to Amostras, by the trapezoid rule from the resting
// state of entry 0; the buffer's motion fields (Tempo, Aceleracao, Velocidade, Posicao) are filled
// on the way. Sample 1 is stored with zero velocity, position and power while the buffer keeps
// the values computed for it. Without a usable mass only the forces are derived, and every
// quantity that needs the mass is NaN (stored as NULL).
std::vector<RegistroAmostra> ProcessarAmostragem(TDados& dados,
                                                 const ParametrosPlataformas& parametros,
                                                 double massa);
