#include "gui/app/FaixaDeMoldura.h"

#include <QPainter>

#include "gui/app/untImagens.h"

QPixmap FaixaDeMoldura(const TfrmImagens& imagens, int largura) {
  const QImage& esquerda = imagens.molduraEsquerda();
  const QImage& direita = imagens.molduraDireita();
  QPixmap faixa(largura, esquerda.height());
  faixa.fill(Qt::transparent);
  QPainter pintor(&faixa);
  pintor.drawImage(0, 0, esquerda);
  pintor.drawImage(
      QRect(esquerda.width(), 0, largura - esquerda.width() - direita.width(), esquerda.height()),
      imagens.molduraCentro());
  pintor.drawImage(largura - direita.width(), 0, direita);
  return faixa;
}
