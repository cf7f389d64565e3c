#pragma once

#include <vector>

#include "core/analysis/SerieForca.h"

// A stretch with the platform empty: [inicio, fim), fim = trial length when it never ends.
struct TrechoFora {
  int inicio = 0;
  int fim = 0;
  double limiarN = 0;          // threshold that bounds it, from the empty platform's noise
  bool contatoNoMeio = false;  // a brief touch split it
  bool iniciaColeta = false;   // the trial starts with the platform empty
  bool terminaColeta = false;  // the trial ends with the platform empty
};

// Force below which a stretch is taken as empty before its own noise is known, and the threshold
// used when the stretch is too short to measure that noise.
inline constexpr double kLimiarForaN = 20.0;

// The empty stretches of the trial, in order. Dips shorter than a plausible flight (a deep
// countermovement can unload the platform for tens of milliseconds) are not counted, except at
// the very end, where the trial may stop right after a take-off.
[[nodiscard]] std::vector<TrechoFora> encontrarTrechosFora(const SerieForca& serie);
