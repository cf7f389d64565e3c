#pragma once

#include <QStringList>

#include <optional>
#include <vector>

#include "core/analysis/ResultadoAnalise.h"

// A stored trial as the analysis needs it. Motion columns are not taken: the analysis integrates
// the forces itself with the weight it finds.
struct EntradaAnalise {
  std::vector<std::vector<double>> forcasN;  // one series per active platform (one or two)
  QStringList lados;                         // side text of each platform ("Direita", "Esquerda")
  double periodoS = 1.0 / 600.0;
  std::vector<bool> preenchidas;  // optional: samples filled in by the acquisition
  std::optional<double> massaKg;  // the operator's typed mass replaces the weighing
  std::optional<TipoSalto> tipoInformado;
};
