#pragma once

#include <QImage>
#include <QSize>

#include "gui/app/Dialogo.h"

class OperacoesPrincipais;
class QLabel;
class QPushButton;

// The picture window "Gráfico": a finished graph as a picture, copied to the clipboard or saved as
// a JPEG or bitmap file. It knows nothing of trials or charts, only the picture.
class TfrmVisuGrafico : public Dialogo {
  Q_OBJECT

 public:
  // tamanho: the trial browser window's size, which this window takes.
  TfrmVisuGrafico(OperacoesPrincipais& principal, const QSize& tamanho, QWidget* pai);

  // The image area after the layout: a picture of this size fills it exactly.
  [[nodiscard]] QSize tamanhoDaFigura() const;
  void definirFigura(const QImage& figura);
  [[nodiscard]] const QImage& figura() const { return figura_; }

  QLabel* lbGrafico;
  QWidget* pnBarra;
  QLabel* imGrafico;
  QPushButton* btAreaTransf;
  QPushButton* btSalvar;
  QPushButton* btFechar;

  void btAreaTransfClick();
  void btSalvarClick();

 private:
  QImage figura_;
};
