/*
 * Paints the program's fixed-size raster pictures straight into QImages: the round status lamps
 * with a symbol, the large and toolbar logos, the toolbar stripe, the progress backdrop and the
 * three window-frame pieces. Each public function makes its image with NovaImagem, turns on
 * smoothing through Preparar and draws with plain pixel coordinates rather than the 32-unit glyph
 * space. The logos and the backdrop share CaminhoDaCurva, which samples CurvaDeForca into a path,
 * so they all show the same jump curve at different sizes.
 */
#include "gui/app/Glifos.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

namespace desenho {

namespace {

// The frame colour with only its alpha changed, for the translucent fills and lines over the
// curve.
QColor VinhoTransparente(int alfa) {
  QColor cor = paleta::vinho;
  cor.setAlpha(alfa);
  return cor;
}

// Turns on antialiasing for shapes, text and scaled pixmaps; returns the painter so the call can
// be chained.
QPainter& Preparar(QPainter& p) {
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
  return p;
}

// The force curve as a line over [esquerda, direita]; zero force at `zero`, `escala` pixels per
// body weight.
QPainterPath CaminhoDaCurva(qreal esquerda, qreal direita, qreal zero, qreal escala) {
  // 400 steps give 401 points from t = 0 to t = 1; for the big logo (48 to 592) that is one point
  // every 1.36 pixels.
  QPainterPath curva;
  const int passos = 400;
  for (int i = 0; i <= passos; ++i) {
    const qreal t = qreal(i) / passos;
    // Screen y grows downwards, so force is subtracted from the zero line: with zero 292 and
    // escala 30, one body weight lands at y 262.
    const QPointF ponto(esquerda + t * (direita - esquerda), zero - CurvaDeForca(t) * escala);
    // The first point starts the subpath and every later one extends it, so the result is one open
    // polyline.
    if (i == 0) {
      curva.moveTo(ponto);
    } else {
      curva.lineTo(ponto);
    }
  }
  return curva;
}

// A jumper in flight, drawn around its hips, `altura` pixels from head to feet.
void Saltador(QPainter& p, QPointF quadril, qreal altura, const QColor& cor) {
  // All offsets below are in 24ths of altura; with altura 60, u is 2.5 pixels. The head centre
  // sits 15 u above the hips.
  const qreal u = altura / 24;
  auto em = [&](qreal x, qreal y) { return quadril + QPointF(x * u, y * u); };
  p.setPen(Qt::NoPen);
  p.setBrush(cor);
  p.drawEllipse(em(0, -15), 3.2 * u, 3.2 * u);
  // Round caps and joins keep the limb ends and elbows rounded at any size.
  QPen traco(cor, 2.8 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(traco);
  p.setBrush(Qt::NoBrush);
  QPainterPath corpo;
  corpo.moveTo(em(0, -10.5));
  corpo.lineTo(em(0, 0));
  // The arms start at the raised hands, drop to the elbows, meet at the shoulders just below the
  // neck, then rise on the other side.
  corpo.moveTo(em(-7, -19));
  corpo.lineTo(em(-5, -13));
  corpo.lineTo(em(0, -9.5));
  corpo.lineTo(em(5, -13));
  corpo.lineTo(em(7, -19));
  // The legs run from one foot up to the hips and back down to the other foot.
  corpo.moveTo(em(-5.5, 10));
  corpo.lineTo(em(-3, 4.5));
  corpo.lineTo(em(0, 0));
  corpo.lineTo(em(3, 4.5));
  corpo.lineTo(em(5.5, 10));
  p.drawPath(corpo);
}

}  // namespace

QImage DesenharLampada(int lado, const QColor& cor, Simbolo simbolo) {
  QImage imagem = NovaImagem(lado, lado);
  QPainter p(&imagem);
  Preparar(p);
  // The radius is pulled in 0.6 pixel from the half side, which leaves room for part of the
  // outline's width.
  const qreal c = lado / 2.0;
  const qreal r = c - 0.6;
  // The glow's centre is moved up and to the left of the sphere, and its radius is 1.35 r, so the
  // dark end of the gradient falls on the lower right edge.
  QRadialGradient brilho(QPointF(c - r * 0.3, c - r * 0.35), r * 1.35);
  brilho.setColorAt(0, cor.lighter(145));
  brilho.setColorAt(0.55, cor);
  brilho.setColorAt(1, cor.darker(165));
  p.setPen(QPen(cor.darker(230), std::max(0.9, lado / 18.0)));
  p.setBrush(brilho);
  p.drawEllipse(QPointF(c, c), r, r);

  // A vertical white fade over the top of the sphere, going from nearly opaque to almost clear,
  // drawn as an ellipse 1.16 r wide.
  QLinearGradient reflexo(0, c - r * 0.85, 0, c - r * 0.1);
  reflexo.setColorAt(0, QColor(255, 255, 255, 210));
  reflexo.setColorAt(1, QColor(255, 255, 255, 15));
  p.setPen(Qt::NoPen);
  p.setBrush(reflexo);
  p.drawEllipse(QRectF(c - r * 0.58, c - r * 0.86, r * 1.16, r * 0.72));

  // The symbol's stroke width grows with the image (13% of lado) and its reach s is 42% of the
  // radius; Nenhum draws nothing.
  QPen traco(Qt::white, lado * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(traco);
  p.setBrush(Qt::NoBrush);
  const qreal s = r * 0.42;
  switch (simbolo) {
    case Simbolo::Nenhum:
      break;
    case Simbolo::Traco:
      p.drawLine(QPointF(c - s, c + r * 0.1), QPointF(c + s, c + r * 0.1));
      break;
    case Simbolo::Visto:
      p.drawPolyline(
          QPolygonF({{c - s, c + r * 0.08}, {c - s * 0.25, c + s * 0.8}, {c + s, c - s * 0.55}}));
      break;
    case Simbolo::Xis:
      p.drawLine(QPointF(c - s * 0.8, c - s * 0.7), QPointF(c + s * 0.8, c + s * 0.9));
      p.drawLine(QPointF(c + s * 0.8, c - s * 0.7), QPointF(c - s * 0.8, c + s * 0.9));
      break;
  }
  return imagem;
}

QImage Logotipo() {
  QImage imagem = NovaImagem(640, 360);
  QPainter p(&imagem);
  Preparar(p);

  const QString nome = QStringLiteral("Brivana");
  QFont fonte = Fonte(108, true);
  // A letter spacing of 96% packs the letters slightly tighter.
  fonte.setLetterSpacing(QFont::PercentageSpacing, 96);
  p.setFont(fonte);
  // The measured advance centres the word across the 640-pixel width; the baseline is at y 150.
  const qreal largura = QFontMetricsF(fonte).horizontalAdvance(nome);
  QLinearGradient tinta(0, 60, 0, 160);
  tinta.setColorAt(0, paleta::vinho);
  tinta.setColorAt(1, paleta::vermelhoEscuro);
  QPainterPath letras;
  // The word is drawn as a path with no pen, so only the top-to-bottom gradient fill shows.
  letras.addText(QPointF((640 - largura) / 2, 150), fonte, nome);
  p.setPen(Qt::NoPen);
  p.setBrush(tinta);
  p.drawPath(letras);

  // The force plate and the force it measured during one jump, with the jumper in the air.
  const qreal esquerda = 48, direita = 592, zero = 292, escala = 30;
  // The filled area closes the curve down to the zero line at both ends; its fade starts 3.1 body
  // weights above zero (y 199) and ends at the zero line.
  QPainterPath area = CaminhoDaCurva(esquerda, direita, zero, escala);
  area.lineTo(direita, zero);
  area.lineTo(esquerda, zero);
  area.closeSubpath();
  QLinearGradient sombra(0, zero - 3.1 * escala, 0, zero);
  sombra.setColorAt(0, VinhoTransparente(90));
  sombra.setColorAt(1, VinhoTransparente(10));
  p.setBrush(sombra);
  p.drawPath(area);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(paleta::vinho, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(CaminhoDaCurva(esquerda, direita, zero, escala));
  p.setPen(QPen(VinhoTransparente(120), 1.5, Qt::DashLine));
  // The dashed line marks one body weight (y 262), the level the curve starts and ends on when the
  // jumper stands still.
  p.drawLine(QPointF(esquerda, zero - escala), QPointF(direita, zero - escala));

  QLinearGradient placa(0, zero, 0, zero + 12);
  placa.setColorAt(0, QColor(150, 160, 175));
  placa.setColorAt(1, QColor(95, 105, 120));
  p.setPen(Qt::NoPen);
  p.setBrush(placa);
  // The plate runs 8 pixels past the curve at each end and starts just under the zero line.
  p.drawRoundedRect(QRectF(esquerda - 8, zero + 1, direita - esquerda + 16, 11), 4, 4);

  // 52.5% of the way across: 48 + 0.525 × 544 = 333.6, with the hips 56 pixels above the zero
  // line.
  const qreal voo = esquerda + 0.525 * (direita - esquerda);
  Saltador(p, QPointF(voo, zero - 56), 60, paleta::vermelhoEscuro);

  p.setFont(Fonte(21, false));
  p.setPen(QColor(105, 100, 100));
  p.drawText(QRectF(0, 318, 640, 36), Qt::AlignCenter,
             QStringLiteral("Saltos verticais em plataformas de força"));
  return imagem;
}

QImage LogotipoBarra() {
  QImage imagem = NovaImagem(156, 38);
  QPainter p(&imagem);
  Preparar(p);
  p.setPen(QPen(QColor(255, 225, 225), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // A small curve from x 5 to 42 with its zero at y 29 and 6 pixels per body weight; the name
  // starts at x 44, just past the curve.
  p.drawPath(CaminhoDaCurva(5, 42, 29, 6));
  const QString nome = QStringLiteral("Brivana");
  const QFont fonte = Fonte(24, true);
  p.setFont(fonte);
  p.setPen(Qt::white);
  p.drawText(QRectF(44, 0, 110, 38), Qt::AlignLeft | Qt::AlignVCenter, nome);
  return imagem;
}

QImage FaixaBarra() {
  QImage imagem = NovaImagem(53, 38);
  QPainter p(&imagem);
  Preparar(p);
  QLinearGradient fundo(0, 0, 53, 0);
  fundo.setColorAt(0, paleta::vinho);
  fundo.setColorAt(1, paleta::vermelhoEscuro);
  p.fillRect(imagem.rect(), fundo);
  p.setPen(Qt::NoPen);
  // Three slanted stripes at x 10, 24 and 38, each leaning 12 pixels to the right from bottom to
  // top and fainter than the last (alpha 46, 34, 22).
  for (int i = 0; i < 3; ++i) {
    const qreal x = 10 + i * 14;
    p.setBrush(QColor(255, 255, 255, 46 - i * 12));
    p.drawPolygon(QPolygonF({{x, 38}, {x + 6, 38}, {x + 18, 0}, {x + 12, 0}}));
  }
  return imagem;
}

QImage FundoProgresso() {
  QImage imagem = NovaImagem(212, 70);
  QPainter p(&imagem);
  Preparar(p);
  QLinearGradient creme(0, 0, 0, 70);
  creme.setColorAt(0, QColor(252, 247, 233));
  creme.setColorAt(1, QColor(242, 231, 207));
  p.fillRect(imagem.rect(), creme);
  // A 4-pixel band in the frame colour across the top edge.
  p.fillRect(QRectF(0, 0, 212, 4), paleta::vinho);
  p.setPen(QPen(VinhoTransparente(70), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  // The curve's zero is at y 67, near the bottom, so the peaks rise up into the backdrop.
  p.drawPath(CaminhoDaCurva(8, 204, 67, 4.6));
  p.setPen(QPen(QColor(200, 180, 150), 1));
  // The half-pixel offset lays the 1-pixel border on pixel centres, so it covers exactly the
  // outermost row and column of the 212 × 70 image.
  p.drawRect(QRectF(0.5, 0.5, 211, 69));
  return imagem;
}

QImage Moldura(ParteDaMoldura parte) {
  // The three parts are cut from one strip so that they join without a seam.
  const int canto = 20, centro = 8, altura = 28;
  // The strip is 20 + 8 + 20 = 48 pixels wide.
  QImage tira = NovaImagem(2 * canto + centro, altura);
  {
    QPainter p(&tira);
    Preparar(p);
    QLinearGradient fundo(0, 0, 0, altura);
    fundo.setColorAt(0, QColor(180, 85, 85));
    fundo.setColorAt(0.5, QColor(140, 40, 40));
    fundo.setColorAt(1, paleta::vermelhoEscuro);
    QPainterPath forma;
    // The rounded rectangle is 10 pixels taller than the strip and clipped to it, so only the two
    // top corners come out rounded.
    forma.addRoundedRect(QRectF(0, 0, tira.width(), altura + 10), 9, 9);
    p.setClipRect(tira.rect());
    p.setPen(Qt::NoPen);
    p.setBrush(fundo);
    p.drawPath(forma);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawLine(QPointF(8, 1.5), QPointF(tira.width() - 8, 1.5));
  }
  // Left is columns 0–19, centre 20–27, right 28–47.
  switch (parte) {
    case ParteDaMoldura::Esquerda:
      return tira.copy(0, 0, canto, altura);
    case ParteDaMoldura::Centro:
      return tira.copy(canto, 0, centro, altura);
    case ParteDaMoldura::Direita:
      return tira.copy(canto + centro, 0, canto, altura);
  }
  // Reached only for a value outside the three enumerators; returns a null image.
  return {};
}

}  // namespace desenho
