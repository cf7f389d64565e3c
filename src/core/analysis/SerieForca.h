#pragma once

#include <QStringList>

#include <vector>

#include "core/analysis/EntradaAnalise.h"

// The trial's forces made safe to compute with: equal lengths, no NaN, and the summed force.
struct SerieForca {
  std::vector<std::vector<double>> plataformas;
  std::vector<double> total;
  std::vector<bool> preenchida;  // filled by the acquisition or replaced here
  double dt = 1.0 / 600.0;

  [[nodiscard]] int tamanho() const { return static_cast<int>(total.size()); }
  [[nodiscard]] int amostras(double segundos) const;
};

// Cuts the platforms to the shortest, replaces non-finite samples by the previous finite one
// (marking them as filled) and sums the platforms. Notes about the input go to `avisos`.
[[nodiscard]] SerieForca prepararSerie(const EntradaAnalise& entrada, QStringList& avisos);
