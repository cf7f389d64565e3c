#pragma once

#include <QList>
#include <QString>

class OperacoesPrincipais;
class QWidget;
class TfrmDM;

// "Exportar resultados": the jumps of the selected trials analysed with the current method and
// written as a workbook the operator names (proposed in the exports folder "Exportados/" of the
// data folder, created when missing) and as a text file of the same name beside it, with the
// progress window stepping through the trials, then a message naming both files.
void ExportarResultados(OperacoesPrincipais& principal, TfrmDM& dm, const QString& pastaDados,
                        const QList<qint64>& selecionadas, QWidget* pai);
