#pragma once

#include <memory>

#include "core/reports/MotorPlanilhas.h"

// How exported workbooks are shown to the user: the program's own opens each file with the
// desktop's default application; tests install one that only records the files.
MotorPlanilhas::Exibidor InstalarExibidorDePlanilhas(MotorPlanilhas::Exibidor exibidor);

// A fresh engine for one export, showing its workbooks through the installed exibidor.
[[nodiscard]] std::unique_ptr<MotorPlanilhas> NovoMotorDeExportacao();
