#pragma once

#include <QString>

#include <span>

#include "core/records/Registros.h"
#include "core/reports/PlanilhaAmostragem.h"
#include "core/reports/Resultado.h"

class MotorPlanilhas;

// The template entry that stands for a new blank workbook, first in every template list.
inline const QString kPastaDeTrabalhoEmBranco =
    QStringLiteral("Pasta de trabalho em branco (Padrão)");

// The template an export uses: its path and the 1-based index of its data-entry sheet, found
// once before the export. An empty path means the blank workbook.
struct ModeloDaExportacao {
  QString caminho;
  int indiceEntrada = 0;
};

// One trial into one file: the target workbook opened (the k-th of this engine, counting from
// 1), the sheet written and the workbook saved as `arquivo`.
[[nodiscard]] Resultado ExportarAmostragem(MotorPlanilhas& motor, const ModeloDaExportacao& modelo,
                                           int k, const CabecalhoAmostragem& cabecalho,
                                           std::span<const RegistroAmostra> amostras,
                                           const QString& arquivo,
                                           const ProgressoPlanilha& progresso = {});

// Whether a version text names an engine the exports accept: its first two characters, read
// as a number with the decimal comma, at least 12 ("9.0" reads as no number, so as 0).
[[nodiscard]] bool VersaoSuportada(const QString& versao);
