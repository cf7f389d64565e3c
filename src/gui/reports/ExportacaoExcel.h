#pragma once

#include <QString>

class OperacoesPrincipais;
class QWidget;
class TfrmConsulta;
class TfrmDM;
struct Pastas;

// What the exports work with: the progress window, the stored trials and the templates and
// data folders.
struct AmbienteExportacao {
  OperacoesPrincipais& principal;
  TfrmDM& dm;
  const Pastas& pastas;
};

// The browser's export command: every selected trial into a workbook of its own, through the
// export window, a file or folder dialog and the progress window.
void ExportarParaExcel(const AmbienteExportacao& a, TfrmConsulta& consulta);

// The automatic export of the trial just stored (the trials dataset's last row) into the exports
// folder; modelo is the set-up's template entry, the blank-workbook label or a template's file.
void ExportarUltimaAmostragem(const AmbienteExportacao& a, const QString& modelo, QWidget* pai);
