/*
 * Checks the pictures TfrmImagens provides, both the lists MontarImagens assembles for a given
 * button-face colour and the single images it hands out (button strips, lamps, sensors, logos,
 * frames). A single TfrmImagens made in initTestCase serves every test, and several `_data`
 * functions call it too, so it has to exist before any of them runs; QtTest runs initTestCase
 * before every `_data` function. Each test reads pixels directly, checking sizes, the background
 * or transparency of corners, hues and grey levels, and that pictures at different positions
 * differ.
 */
#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <memory>

#include "gui/app/ListasDeImagens.h"
#include "gui/app/untImagens.h"
#include "support/AmbienteDeTeste.h"

namespace {

using T = TfrmImagens;

// Turns a list name from the data table into the matching ListasDeImagens member through a
// pointer-to-member table; a name not in the table stops the run with qFatal, so a misspelt row
// fails instead of testing the wrong list.
const QList<QPixmap>& Lista(const ListasDeImagens& listas, const QString& nome) {
  static const QList<std::pair<QString, QList<QPixmap> ListasDeImagens::*>> membros{
      {"ImgListEnabled", &ListasDeImagens::ImgListEnabled},
      {"ImgListDisabled", &ListasDeImagens::ImgListDisabled},
      {"ImgListBtn32x64", &ListasDeImagens::ImgListBtn32x64},
      {"ImgListBtn22x44", &ListasDeImagens::ImgListBtn22x44},
      {"ImgListBtn16x32", &ListasDeImagens::ImgListBtn16x32},
      {"ImgListBtn12x24", &ListasDeImagens::ImgListBtn12x24},
      {"ImgListIcon48x48", &ListasDeImagens::ImgListIcon48x48}};
  for (const auto& [n, membro] : membros) {
    if (n == nome) {
      return listas.*membro;
    }
  }
  qFatal("unknown list");
}

// A pixel counts as grey when its channels differ by at most 1, which allows for rounding:
// (100,101,100) is grey, (100,103,100) is not.
bool Cinzento(QRgb c) {
  return qAbs(qRed(c) - qGreen(c)) <= 1 && qAbs(qGreen(c) - qBlue(c)) <= 1;
}

// Mean brightness of the pixels that differ from the background.
double BrilhoDoDesenho(const QImage& imagem, QRgb fundo) {
  double soma = 0;
  int n = 0;
  for (int y = 0; y < imagem.height(); ++y) {
    for (int x = 0; x < imagem.width(); ++x) {
      const QRgb c = imagem.pixel(x, y);
      if (c != fundo) {
        soma += qGray(c);
        ++n;
      }
    }
  }
  // Returns 0 when every pixel equals the background, which avoids dividing by zero.
  return n ? soma / n : 0;
}

}  // namespace

class Tst : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { imagens_ = std::make_unique<TfrmImagens>(); }

  void listas_data();
  void listas();
  void icones48TemBrancoTransparente();
  void desabilitadosSaoCinzentosEMaisClaros();
  void tirasTemGlifoNormalEGlifoCinzento();
  void lampadas_data();
  void lampadas();
  void figurasGrandes_data();
  void figurasGrandes();

 private:
  std::unique_ptr<TfrmImagens> imagens_;
};

void Tst::listas_data() {
  QTest::addColumn<QColor>("face");
  QTest::addColumn<QString>("lista");
  QTest::addColumn<int>("quantidade");
  QTest::addColumn<QSize>("tamanho");
  QTest::addColumn<QList<int>>("brancos");
  QTest::addColumn<bool>("brancoTransparente");

  // Every row appears once for each of two face colours, so a background fixed to one colour fails
  // on the other row.
  for (const QColor& face : {QColor(212, 208, 200), QColor(185, 205, 240)}) {
    const QString cor = face.name();
    auto linha = [&](const char* lista, int n, QSize tamanho, QList<int> brancos,
                     bool transparente) {
      // The row name joins the list name with the colour's #rrggbb name, which keeps the fourteen
      // rows distinct.
      QTest::addRow("%s %s", lista, qPrintable(cor))
          << face << QString(lista) << n << tamanho << brancos << transparente;
    };
    linha("ImgListEnabled", 10, {32, 32}, {}, false);
    linha("ImgListDisabled", 10, {32, 32}, {}, false);
    linha("ImgListBtn32x64", 13, {64, 32}, {}, false);
    // The only 22x44 entry, index 0, has a white background rather than the face.
    linha("ImgListBtn22x44", 1, {44, 22}, {0}, false);
    // In the 16x32 list only these three positions use white; the other sixteen use the face
    // colour.
    linha("ImgListBtn16x32", 19, {32, 16},
          {int(T::Botao16x32::ExecutarBranco), int(T::Botao16x32::OkBranco),
           int(T::Botao16x32::CancelarBranco)},
          false);
    linha("ImgListBtn12x24", 2, {24, 12}, {}, false);
    linha("ImgListIcon48x48", 2, {48, 48}, {}, true);
  }
}

// Count, size, background of each entry and distinct pictures at distinct positions: the
// other windows pick their pictures by position.
void Tst::listas() {
  QFETCH(QColor, face);
  QFETCH(QString, lista);
  QFETCH(int, quantidade);
  QFETCH(QSize, tamanho);
  QFETCH(QList<int>, brancos);
  QFETCH(bool, brancoTransparente);

  // The lists are rebuilt for each row with that row's face colour.
  const ListasDeImagens listas = MontarImagens(*imagens_, face);
  const QList<QPixmap>& entradas = Lista(listas, lista);
  QCOMPARE(entradas.size(), quantidade);

  QList<QImage> vistas;
  for (int i = 0; i < entradas.size(); ++i) {
    const QImage imagem = entradas.at(i).toImage();
    QCOMPARE(imagem.size(), tamanho);
    // The top-left pixel is taken as the entry's background.
    const QRgb canto = imagem.pixel(0, 0);
    if (brancoTransparente) {
      QCOMPARE(qAlpha(canto), 0);
    } else {
      const QColor esperado = brancos.contains(i) ? QColor(Qt::white) : face;
      QCOMPARE(QColor::fromRgba(canto), esperado);
    }
    // Each picture is compared with every earlier one, so two equal entries at different positions
    // fail with both indices in the message.
    for (int j = 0; j < vistas.size(); ++j) {
      QVERIFY2(imagem != vistas.at(j), qPrintable(QString("%1 == %2").arg(i).arg(j)));
    }
    vistas.append(imagem);
  }
}

// White is the transparent colour of the workbook icons; the drawing itself stays opaque.
void Tst::icones48TemBrancoTransparente() {
  const ListasDeImagens listas = MontarImagens(*imagens_, QColor(212, 208, 200));
  for (const QPixmap& icone : listas.ImgListIcon48x48) {
    const QImage imagem = icone.toImage().convertToFormat(QImage::Format_ARGB32);
    int transparentes = 0;
    int opacos = 0;
    for (int y = 0; y < imagem.height(); ++y) {
      for (int x = 0; x < imagem.width(); ++x) {
        const QRgb c = imagem.pixel(x, y);
        // After conversion to ARGB32 no pixel may be opaque white, because white must have become
        // transparent.
        QVERIFY(c != qRgb(255, 255, 255));
        transparentes += qAlpha(c) == 0;
        opacos += qAlpha(c) == 255;
      }
    }
    // With 2304 pixels, more than 230 must be fully transparent and more than 768 fully opaque.
    QVERIFY(transparentes > 48 * 48 / 10);
    QVERIFY(opacos > 48 * 48 / 3);
  }
}

void Tst::desabilitadosSaoCinzentosEMaisClaros() {
  // A neutral face makes the background pixels of the disabled pictures pass the grey check too.
  const QColor face(200, 200, 200);
  const ListasDeImagens listas = MontarImagens(*imagens_, face);
  // Indexing the disabled list by the enabled one's positions assumes both are the same length;
  // the table gives 10 for each.
  for (int i = 0; i < listas.ImgListEnabled.size(); ++i) {
    const QImage normal = listas.ImgListEnabled.at(i).toImage();
    const QImage cinzento = listas.ImgListDisabled.at(i).toImage();
    bool normalTemCor = false;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        QVERIFY2(Cinzento(cinzento.pixel(x, y)), qPrintable(QString::number(i)));
        normalTemCor = normalTemCor || !Cinzento(normal.pixel(x, y));
      }
    }
    QVERIFY2(normalTemCor, qPrintable(QString::number(i)));
    // Brightness is averaged over drawing pixels only, so the large shared background does not
    // hide the difference.
    QVERIFY(BrilhoDoDesenho(cinzento, face.rgb()) > BrilhoDoDesenho(normal, face.rgb()));
  }
}

// Two-glyph bitmaps: the right half is the left glyph (same outline), greyed.
void Tst::tirasTemGlifoNormalEGlifoCinzento() {
  QList<QImage> tiras;
  // Every strip of all four sizes is gathered by casting each index below the size's count to its
  // enum.
  for (int i = 0; i < T::kBotoes32x64; ++i) tiras << imagens_->botao(T::Botao32x64(i));
  for (int i = 0; i < T::kBotoes22x44; ++i) tiras << imagens_->botao(T::Botao22x44(i));
  for (int i = 0; i < T::kBotoes16x32; ++i) tiras << imagens_->botao(T::Botao16x32(i));
  for (int i = 0; i < T::kBotoes12x24; ++i) tiras << imagens_->botao(T::Botao12x24(i));
  for (const QImage& tira : tiras) {
    const QImage imagem = tira.convertToFormat(QImage::Format_ARGB32);
    const int meio = imagem.width() / 2;
    // A strip is twice as wide as it is high: two square glyphs side by side.
    QCOMPARE(meio, imagem.height());
    // The halves must differ, otherwise a strip whose right half repeats the left one unchanged
    // would pass.
    QVERIFY(imagem.copy(0, 0, meio, meio) != imagem.copy(meio, 0, meio, meio));
    for (int y = 0; y < imagem.height(); ++y) {
      for (int x = 0; x < meio; ++x) {
        const QRgb esquerda = imagem.pixel(x, y);
        const QRgb direita = imagem.pixel(meio + x, y);
        // Equal alpha at each pixel is how "same outline" is checked.
        QCOMPARE(qAlpha(direita), qAlpha(esquerda));
        QVERIFY(Cinzento(direita));
      }
    }
  }
}

void Tst::lampadas_data() {
  QTest::addColumn<QImage>("imagem");
  QTest::addColumn<int>("lado");
  QTest::addColumn<int>("matiz");  // -1: grey
  QTest::addColumn<bool>("escura");

  // Hues are in degrees: green 120, yellow 50, red 0.
  QTest::newRow("verde") << imagens_->lampada(T::Verde) << 16 << 120 << false;
  QTest::newRow("amarelo") << imagens_->lampada(T::Amarelo) << 16 << 50 << false;
  QTest::newRow("vermelho") << imagens_->lampada(T::Vermelho) << 16 << 0 << false;
  QTest::newRow("cinza") << imagens_->lampada(T::Cinza) << 16 << -1 << false;
  QTest::newRow("preto") << imagens_->lampada(T::Preto) << 16 << -1 << true;
  QTest::newRow("sensor desativado")
      << imagens_->sensor(T::Sensor::Desativado) << 24 << -1 << false;
  QTest::newRow("sensor ok") << imagens_->sensor(T::Sensor::Ok) << 24 << 120 << false;
  QTest::newRow("sensor nao encontrado")
      << imagens_->sensor(T::Sensor::NaoEncontrado) << 24 << 0 << false;
}

// Round lamps: transparent corners, and the colour their name promises below the highlight.
void Tst::lampadas() {
  QFETCH(QImage, imagem);
  QFETCH(int, lado);
  QFETCH(int, matiz);
  QFETCH(bool, escura);

  QCOMPARE(imagem.size(), QSize(lado, lado));
  QCOMPARE(qAlpha(imagem.pixel(0, 0)), 0);
  QCOMPARE(qAlpha(imagem.pixel(lado - 1, lado - 1)), 0);
  // The sampled point is (4,12) for the 16-pixel lamps and (6,18) for the 24-pixel sensors.
  const QColor cor = QColor::fromRgba(imagem.pixel(lado / 4, lado * 3 / 4));
  QCOMPARE(cor.alpha(), 255);
  if (matiz < 0) {
    QVERIFY(cor.hsvSaturation() < 30);
    // Only the black lamp has a value below 110; the grey ones must be at least that bright.
    QCOMPARE(cor.value() < 110, escura);
  } else {
    // The hue distance wraps at 360, so a red sampled at 350 counts as 10 away from 0 and passes
    // the 25-degree limit.
    const int diferenca = qAbs(cor.hsvHue() - matiz);
    QVERIFY2(qMin(diferenca, 360 - diferenca) < 25, qPrintable(QString::number(cor.hsvHue())));
    QVERIFY(cor.hsvSaturation() > 120);
  }
}

void Tst::figurasGrandes_data() {
  QTest::addColumn<QImage>("imagem");
  QTest::addColumn<QSize>("tamanho");
  QTest::addColumn<QPoint>("cantoTransparente");  // null: an opaque picture

  // A default QPoint is (0,0) and isNull, and it marks an opaque picture; that is why the
  // transparent corners given below are (0,1) or (19,1), never (0,0).
  const QPoint opaca;
  QTest::newRow("logotipo") << imagens_->logotipo() << QSize(640, 360) << QPoint(0, 1);
  QTest::newRow("logotipo da barra") << imagens_->logotipoBarra() << QSize(156, 38) << QPoint(0, 1);
  QTest::newRow("faixa da barra") << imagens_->faixaBarra() << QSize(53, 38) << opaca;
  QTest::newRow("fundo do progresso") << imagens_->fundoProgresso() << QSize(212, 70) << opaca;
  QTest::newRow("moldura esquerda") << imagens_->molduraEsquerda() << QSize(20, 28) << QPoint(0, 1);
  QTest::newRow("moldura centro") << imagens_->molduraCentro() << QSize(8, 28) << opaca;
  QTest::newRow("moldura direita") << imagens_->molduraDireita() << QSize(20, 28) << QPoint(19, 1);
}

// Sizes the windows lay out around; opaque pictures have no hole, the others a transparent
// corner and a drawing.
void Tst::figurasGrandes() {
  QFETCH(QImage, imagem);
  QFETCH(QSize, tamanho);
  QFETCH(QPoint, cantoTransparente);

  QCOMPARE(imagem.size(), tamanho);
  // Even the opaque pictures must carry an alpha channel.
  QVERIFY(imagem.hasAlphaChannel());
  int opacos = 0;
  for (int y = 0; y < imagem.height(); ++y) {
    for (int x = 0; x < imagem.width(); ++x) {
      opacos += qAlpha(imagem.pixel(x, y)) == 255;
    }
  }
  if (cantoTransparente.isNull()) {
    // An opaque picture needs every pixel at alpha 255, for example 212 × 70 = 14840 for the
    // progress background.
    QCOMPARE(opacos, tamanho.width() * tamanho.height());
  } else {
    QCOMPARE(qAlpha(imagem.pixel(cantoTransparente)), 0);
    QVERIFY(opacos > 0);
  }
}

int main(int argc, char** argv) {
  // The test home is set up before the QApplication object is built.
  AmbienteDeTeste::novaCasa();
  QApplication app(argc, argv);
  Tst t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_imagens.moc"
