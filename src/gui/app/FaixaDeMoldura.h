#pragma once

#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;
class TfrmImagens;

// The image holder's frame pictures (left corner, centre strip, right corner) joined into one
// strip of the given width, as the windows show it above their contents.
QPixmap FaixaDeMoldura(const TfrmImagens& imagens, int largura = 150);

// The strip as a label of its height, with a bold heading written on it from `recuo` pixels in.
struct FaixaComTitulo {
  QLabel* faixa;
  QLabel* titulo;
};
FaixaComTitulo NovaFaixaComTitulo(QWidget* pai, const TfrmImagens& imagens, int largura,
                                  const QString& texto, int recuo = 8);
