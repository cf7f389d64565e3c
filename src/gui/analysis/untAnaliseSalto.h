#pragma once

#include "core/analysis/AmostragemGravada.h"
#include "core/analysis/ResultadoAnalise.h"
#include "gui/app/Dialogo.h"

class GraficoAnalise;
class ModeloMetricas;
class OperacoesPrincipais;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;
class TfrmDM;

// "Análise do Salto": the jumps of one stored trial, analysed when the window opens. The chart
// frames the chosen jump with its events and phases; beside it its results table and its notes.
// The operator may choose the jump type, which analyses the trial again with it.
class TfrmAnaliseSalto : public Dialogo {
  Q_OBJECT

 public:
  TfrmAnaliseSalto(OperacoesPrincipais& principal, AmostragemGravada amostragem, QWidget* pai);
  ~TfrmAnaliseSalto() override;

  QLabel* lbAmostragem;
  QComboBox* cbSalto;
  QComboBox* cbTipo;
  QLabel* lbTipo;
  QLabel* lbSemSalto;
  GraficoAnalise* grAnalise;
  QTableView* tbMetricas;
  QListWidget* lsAvisos;
  QPushButton* btExportarGrafico;
  QPushButton* btFechar;

  [[nodiscard]] const ResultadoAnalise& resultado() const { return resultado_; }

 private:
  void analisar();
  void mostrarSalto(int indice);
  // The chart as a picture in the picture window, to copy or save.
  void btExportarGraficoClick();

  OperacoesPrincipais& principal_;
  AmostragemGravada amostragem_;
  ResultadoAnalise resultado_;
  ModeloMetricas* modelo_;
};

// Opens the window for the browser's current trial, whose samples the data module holds.
void ExecutarAnaliseSalto(OperacoesPrincipais& principal, TfrmDM& dm, QWidget* pai);
