#pragma once

#include "core/analysis/EntradaAnalise.h"
#include "core/analysis/ResultadoAnalise.h"

// Finds every jump of a trial and measures it. Never fails: what could not be measured is left
// out of the table and told in the notes of the jump or of the trial.
[[nodiscard]] ResultadoAnalise analisarSaltos(const EntradaAnalise& entrada);
