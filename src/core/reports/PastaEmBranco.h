#pragma once

#include <vector>

#include "core/reports/ArquivoZip.h"

// The parts of a new blank workbook with one empty sheet, "Planilha1": the least a package
// needs for every spreadsheet program to open it without a repair.
[[nodiscard]] std::vector<ParteDoPacote> partesDaPastaEmBranco();
