#include "gui/records/CabecalhoDuasLinhas.h"

#include <QGuiApplication>

#include <QPainter>
#include <QStyleOptionHeader>

CabecalhoDuasLinhas::CabecalhoDuasLinhas(QVector<Titulo> titulos, QWidget* pai)
    : QHeaderView(Qt::Horizontal, pai), titulos_(std::move(titulos)) {
  setFixedHeight(kAltura);
}

QSize CabecalhoDuasLinhas::sizeHint() const {
  return {QHeaderView::sizeHint().width(), kAltura};
}

void CabecalhoDuasLinhas::paintSection(QPainter* pintor, const QRect& area, int secao) const {
  // The section's frame as the style draws it, with the model's own heading left out.
  QStyleOptionHeader opcao;
  initStyleOption(&opcao);
  opcao.rect = area;
  opcao.section = secao;
  opcao.text.clear();
  pintor->save();
  style()->drawControl(QStyle::CE_Header, &opcao, pintor, this);
  pintor->restore();

  const Titulo t = titulo(secao);
  pintor->save();
  // The system's window-text colour: the window itself writes white on its own colour.
  pintor->setPen(QGuiApplication::palette().color(QPalette::WindowText));
  pintor->setBackgroundMode(Qt::TransparentMode);
  const QFontMetrics medidas(font());
  const auto escrever = [&](const QString& texto, int topo) {
    if (texto.isEmpty()) return;
    const int largura = medidas.horizontalAdvance(texto);
    // Floor, also when the text is wider than the column.
    const int folga = area.width() - largura;
    const int esquerda = folga >= 0 ? folga / 2 : -((-folga + 1) / 2);
    pintor->drawText(QPoint(area.left() + esquerda, topo + medidas.ascent()), texto);
  };
  escrever(t.linha1, 2);
  escrever(t.linha2, 16);
  pintor->restore();
}
