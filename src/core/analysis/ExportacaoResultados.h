#pragma once

#include <QList>
#include <QString>

#include "core/analysis/TabelaResultados.h"
#include "core/reports/Resultado.h"

class Conexao;

// The results of the given trials, analysed now with the current method, written as a workbook
// and as a text file. The progress counts the trials read and analysed, then the two files.
[[nodiscard]] Resultado exportarResultados(Conexao& conexao, const QList<qint64>& avaliacoes,
                                           const QString& caminhoXlsx, const QString& caminhoCsv,
                                           const ProgressoResultados& progresso = {});
