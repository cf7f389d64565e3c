/*
 * Assembles frame strips from the image holder's corner and centre pieces, and builds labels that
 * carry a strip with a bold heading over it.
 */
#include "gui/app/FaixaDeMoldura.h"

#include <QLabel>
#include <QPainter>

#include "gui/app/untImagens.h"

QPixmap FaixaDeMoldura(const TfrmImagens& imagens, int largura) {
  const QImage& esquerda = imagens.molduraEsquerda();
  const QImage& direita = imagens.molduraDireita();
  // The strip's height comes from the left corner.
  QPixmap faixa(largura, esquerda.height());
  faixa.fill(Qt::transparent);
  QPainter pintor(&faixa);
  pintor.drawImage(0, 0, esquerda);
  // The centre piece is stretched over whatever width is left between the two corners; at the
  // default 150 that is 150 − left − right pixels.
  pintor.drawImage(
      QRect(esquerda.width(), 0, largura - esquerda.width() - direita.width(), esquerda.height()),
      imagens.molduraCentro());
  pintor.drawImage(largura - direita.width(), 0, direita);
  return faixa;
}

FaixaComTitulo NovaFaixaComTitulo(QWidget* pai, const TfrmImagens& imagens, int largura,
                                  const QString& texto, int recuo) {
  auto* faixa = new QLabel(pai);
  const QPixmap moldura = FaixaDeMoldura(imagens, largura);
  faixa->setPixmap(moldura);
  faixa->setFixedHeight(moldura.height());
  auto* titulo = new QLabel(texto, faixa);
  QFont fonte = titulo->font();
  fonte.setBold(true);
  titulo->setFont(fonte);
  // The heading is a child of the strip label and spans the strip's full height from recuo to its
  // right end, so its vertical alignment sets where the text sits.
  titulo->setGeometry(recuo, 0, moldura.width() - recuo, moldura.height());
  return {faixa, titulo};
}
