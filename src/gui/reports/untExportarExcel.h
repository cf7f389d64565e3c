#pragma once

#include <QStringList>

#include "gui/app/Dialogo.h"

class OperacoesPrincipais;
class QLabel;
class QListWidget;
class QPushButton;

// The export window: the user picks the blank workbook or one of the templates and presses
// "Exportar", which closes the window with the accept result and leaves the choice in modelo().
// The export runs with the window hidden; when the user cancels one of its dialogs, the caller
// shows the window again as it was left.
class TfrmExportarExcel : public Dialogo {
  Q_OBJECT

 public:
  // Lists the templates of pastaModelos; varias: more than one trial is to be exported.
  TfrmExportarExcel(OperacoesPrincipais& principal, const QString& pastaModelos, bool varias,
                    QWidget* pai);

  // The template files, with extension, in list order: template k is modelos()[k - 1].
  const QStringList& modelos() const { return modelos_; }
  // 0: the blank workbook; k >= 1: template k; -1: nothing chosen.
  int modelo() const { return modelo_; }

  QLabel* lbExportar;
  QListWidget* lvModelos;
  QPushButton* btExportar;
  QPushButton* btCancelar;

  void lvModelosClick();
  void btExportarClick();

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QStringList modelos_;
  int modelo_ = -1;
  bool exibida_ = false;
};
