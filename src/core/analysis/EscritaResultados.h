#pragma once

#include <QString>
#include <QStringList>

#include "core/reports/Resultado.h"

struct TabelaResultados;

// "Método de análise" and "<name>, versão <version>": the first line of every results file, two
// cells, so that a number can be traced to the method that gave it.
[[nodiscard]] QStringList linhaDoMetodo();

// Sheet "Resultados": the method line in row 1, the column titles in bold in row 2, one jump
// per row from row 3, measured values with the decimals their unit has. Saved under a temporary
// name and renamed once whole.
[[nodiscard]] Resultado escreverResultadosXlsx(const TabelaResultados& tabela,
                                               const QString& caminho);

// The same lines as the sheet, as pt_BR spreadsheet programs open a text file: UTF-8 with a byte
// order mark, ';' between fields, decimal comma, fields holding ';', quotes or line breaks
// quoted. Written whole under a temporary name, then renamed.
[[nodiscard]] Resultado escreverResultadosCsv(const TabelaResultados& tabela,
                                              const QString& caminho);
