// The picture window: its layout, the clipboard, and the files it writes, read back byte by byte.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>

#include <unistd.h>

#include "gui/reports/untVisuGrafico.h"
#include "support/DialogosRoteirizados.h"
#include "support/PrincipalDeTeste.h"
#include "support/TesteDeJanela.h"

namespace {

// A picture with a recognisable pattern: white, a black frame, a red block in its upper left
// quarter.
QImage Figura(const QSize& tamanho) {
  // The frame sits on the outermost pixels, so (0,0) is black. The red block starts at (10,10), so
  // (12,12) is red and the centre stays white.
  QImage figura(tamanho, QImage::Format_RGB32);
  figura.fill(Qt::white);
  QPainter pintor(&figura);
  pintor.setPen(Qt::black);
  pintor.drawRect(figura.rect().adjusted(0, 0, -1, -1));
  pintor.fillRect(QRect(10, 10, tamanho.width() / 4, tamanho.height() / 4), QColor(230, 0, 0));
  return figura;
}

quint16 Grande16(const QByteArray& b, qsizetype i) {
  // Reads the two bytes at offset i as a big-endian 16-bit value, the order JPEG uses for lengths
  // and sizes.
  return qFromBigEndian<quint16>(b.constData() + i);
}

// What a JPEG file's markers say, walked segment by segment up to the start of the scan.
struct CabecalhoJpeg {
  bool soi = false;
  QList<quint8> quadros;  // the n of every SOFn
  int largura = 0;
  int altura = 0;
  QList<quint16> quantizacao;  // every entry of every table
  bool valido = false;
};

CabecalhoJpeg LerJpeg(const QByteArray& b) {
  CabecalhoJpeg c;
  // A JPEG must start with FF D8; without it the walk never runs and everything stays false.
  c.soi = b.size() > 2 && quint8(b[0]) == 0xFF && quint8(b[1]) == 0xD8;
  qsizetype i = 2;
  while (c.soi && i + 4 <= b.size()) {
    if (quint8(b[i]) != 0xFF) return c;
    const quint8 marcador = quint8(b[i + 1]);
    // The segment length counts its own two bytes, so the payload is length − 2 bytes starting at
    // i + 4. A 0x0043 segment at offset 2 has 65 payload bytes and the next marker at 71.
    const quint16 comprimento = Grande16(b, i + 2);
    const qsizetype dados = i + 4;
    // A byte that is not FF, or a segment running past the end, stops the walk with valido still
    // false.
    if (dados + comprimento - 2 > b.size()) return c;
    // C0 to CF are frame markers except C4, C8 and CC, which the JPEG standard gives to Huffman
    // tables, a reserved code and arithmetic-coding conditions.
    if (marcador >= 0xC0 && marcador <= 0xCF && marcador != 0xC4 && marcador != 0xC8 &&
        marcador != 0xCC) {
      c.quadros << quint8(marcador - 0xC0);
      // The frame header is one precision byte, then height, then width.
      c.altura = Grande16(b, dados + 1);
      c.largura = Grande16(b, dados + 3);
    } else if (marcador == 0xDB) {
      for (qsizetype t = dados; t < dados + comprimento - 2;) {
        // Each table opens with a byte whose high nibble picks 16-bit entries when nonzero; 64
        // entries follow. An 8-bit table thus takes 1 + 64 = 65 bytes.
        const bool dezesseis = (quint8(b[t]) >> 4) != 0;
        ++t;
        for (int k = 0; k < 64; ++k) {
          c.quantizacao << (dezesseis ? Grande16(b, t) : quint8(b[t]));
          t += dezesseis ? 2 : 1;
        }
      }
    } else if (marcador == 0xDA) {
      // Start of scan ends the headers; the compressed data follows and is not walked.
      c.valido = true;
      return c;
    }
    i = dados + comprimento - 2;
  }
  return c;
}

struct CabecalhoBmp {
  bool assinatura = false;
  qint32 largura = 0;
  qint32 altura = 0;  // negative for a top-down file
  quint32 tamanhoDeclarado = 0;
};

CabecalhoBmp LerBmp(const QByteArray& b) {
  CabecalhoBmp c;
  // Fewer than 26 bytes cannot hold the fields read below, so every field keeps its default.
  if (b.size() < 26) return c;
  c.assinatura = b.startsWith("BM");
  // Little-endian fields: the file size at offset 2, width at 18, height at 22.
  c.tamanhoDeclarado = qFromLittleEndian<quint32>(b.constData() + 2);
  c.largura = qFromLittleEndian<qint32>(b.constData() + 18);
  c.altura = qFromLittleEndian<qint32>(b.constData() + 22);
  return c;
}

}  // namespace

class TstVisuGrafico : public QObject {
  Q_OBJECT

  DialogosRoteirizados* dialogos_ = nullptr;
  std::unique_ptr<PrincipalDeTeste> p_;

  std::unique_ptr<TfrmVisuGrafico> Abrir(const QSize& tamanho = QSize(1272, 750)) {
    auto janela = std::make_unique<TfrmVisuGrafico>(*p_, tamanho, nullptr);
    janela->definirFigura(Figura(janela->tamanhoDaFigura()));
    janela->show();
    // Returns null when the window never shows, so each test checks the pointer before using it.
    if (!QTest::qWaitForWindowExposed(janela.get())) return nullptr;
    return janela;
  }

  static QStringList Arquivos(const QString& pasta) {
    // Hidden files are listed too, so any extra file written beside the expected one is caught.
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  }

 private slots:
  void init() {
    AmbienteDeTeste::novaCasa();
    dialogos_ = &DialogosRoteirizados::instalar();
    p_ = std::make_unique<PrincipalDeTeste>();
  }
  void cleanup() { p_.reset(); }

  void disposicao_data() {
    QTest::addColumn<QSize>("tamanho");
    QTest::newRow("consulta em 1280 x 800") << QSize(1272, 750);
    QTest::newRow("consulta pequena") << QSize(640, 420);
  }
  void disposicao() {
    QFETCH(QSize, tamanho);
    auto j = Abrir(tamanho);
    QVERIFY(j);
    QCOMPARE(j->windowTitle(), QString("Gráfico"));
    QVERIFY(j->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(j->size(), tamanho);
    const int largura = tamanho.width();
    const auto* moldura = j->findChild<QLabel*>("imMoldura");
    QVERIFY(moldura);
    // The title strip: 6 narrower than the window, its right end 3 from the right edge.
    QCOMPARE(moldura->width(), largura - 6);
    // With width − 6 and its right end 3 from the edge, the strip starts 3 from the left.
    QCOMPARE(moldura->geometry().right() + 1, largura - 3);
    QCOMPARE(j->lbGrafico->text(), QString("Gráfico"));
    QCOMPARE(j->lbGrafico->width(), largura - 6);
    QCOMPARE(j->pnBarra->width(), largura);
    // The close button takes the bar's last 34 pixels.
    QCOMPARE(j->btFechar->x(), j->pnBarra->width() - 34);
    for (QPushButton* b : {j->btAreaTransf, j->btSalvar, j->btFechar}) {
      QCOMPARE(b->size(), QSize(34, 34));
      QVERIFY(b->isFlat());
    }
    QCOMPARE(j->btAreaTransf->toolTip(), QString("Exportar gráfico para Área de Transferência..."));
    QCOMPARE(j->btSalvar->toolTip(), QString("Exportar gráfico para arquivo..."));
    QCOMPARE(j->btFechar->toolTip(), QString("Fechar Gráfico..."));
    // The image fills the width below the bar, the top 61 rows left to strip and bar.
    QCOMPARE(j->imGrafico->geometry(), QRect(0, 61, largura, tamanho.height() - 61));
    QCOMPARE(j->tamanhoDaFigura(), j->imGrafico->size());
    QVERIFY(j->imGrafico->geometry().top() >= j->pnBarra->geometry().bottom() + 1);
    Capturar(*j, QStringLiteral("visugrafico-%1x%2").arg(largura).arg(tamanho.height()));
  }

  void figuraSemReamostragem() {
    auto j = Abrir();
    QVERIFY(j);
    // Drawn at scale 1 from the top left: a pixel of the picture is the same pixel on screen.
    const QImage tela = j->imGrafico->grab().toImage();
    QCOMPARE(tela.size(), j->tamanhoDaFigura());
    QCOMPARE(QColor(tela.pixel(0, 0)), QColor(Qt::black));
    QCOMPARE(QColor(tela.pixel(12, 12)), QColor(230, 0, 0));
    QCOMPARE(QColor(tela.pixel(tela.width() / 2, tela.height() / 2)), QColor(Qt::white));
  }

  void areaDeTransferencia() {
    auto j = Abrir();
    QVERIFY(j);
    // Cleared first, so the image read back can only have come from the button.
    QApplication::clipboard()->clear();
    QTest::mouseClick(j->btAreaTransf, Qt::LeftButton);
    const QImage copiada = QApplication::clipboard()->image();
    QCOMPARE(copiada.size(), j->tamanhoDaFigura());
    QCOMPARE(QColor(copiada.pixel(12, 12)), QColor(230, 0, 0));
  }

  void salvar_data() {
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<int>("entrada");
    QTest::addColumn<QString>("gravado");
    // The filter chosen decides the extension: the typed one is replaced, or added when there is
    // none. Only the last suffix goes, so "salto.v2.jpg" becomes "salto.v2.bmp".
    QTest::newRow("png com JPG") << "grafico.png" << 0 << "grafico.jpg";
    QTest::newRow("jpg com Bitmap") << "grafico.jpg" << 1 << "grafico.bmp";
    QTest::newRow("sem extensão com JPG") << "grafico" << 0 << "grafico.jpg";
    QTest::newRow("pontos no nome com Bitmap") << "salto.v2.jpg" << 1 << "salto.v2.bmp";
  }
  void salvar() {
    QFETCH(QString, digitado);
    QFETCH(int, entrada);
    QFETCH(QString, gravado);
    QTemporaryDir pasta;
    auto j = Abrir();
    QVERIFY(j);
    // The scripted save dialog answers with the path typed and the filter index, 0 for JPG and 1
    // for Bitmap.
    dialogos_->responder(QVariantList{pasta.filePath(digitado), entrada});
    QTest::mouseClick(j->btSalvar, Qt::LeftButton);

    QCOMPARE(dialogos_->chamadas().size(), 1);
    const auto& chamada = dialogos_->chamadas().first();
    QCOMPARE(chamada.tipo, DialogosRoteirizados::Tipo::SalvarArquivo);
    QCOMPARE(chamada.titulo, QString("Exportar como"));
    QCOMPARE(chamada.filtro, QString("JPG (*.jpg);;Bitmap (*.bmp)"));
    // The dialog was asked to confirm before overwriting an existing file.
    QVERIFY(chamada.perguntarSeExiste);
    QCOMPARE(Arquivos(pasta.path()), QStringList{gravado});

    QFile arquivo(pasta.filePath(gravado));
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    const QSize tamanho = j->tamanhoDaFigura();
    if (entrada == 0) {
      const CabecalhoJpeg c = LerJpeg(bytes);
      QVERIFY(c.soi);
      QVERIFY(c.valido);
      // Baseline: one frame, SOF0.
      QCOMPARE(c.quadros, QList<quint8>{0});
      QCOMPARE(QSize(c.largura, c.altura), tamanho);
      // Quality 100 divides by 1 everywhere.
      QVERIFY(!c.quantizacao.isEmpty());
      QCOMPARE(c.quantizacao.count(1), c.quantizacao.size());
      // A JPEG ends with the end-of-image marker FF D9.
      QVERIFY(bytes.endsWith("\xFF\xD9"));
    } else {
      const CabecalhoBmp c = LerBmp(bytes);
      QVERIFY(c.assinatura);
      // The size field in the header must equal the bytes actually written.
      QCOMPARE(c.tamanhoDeclarado, quint32(bytes.size()));
      // The height's sign is ignored, since both bottom-up and top-down files are accepted.
      QCOMPARE(QSize(c.largura, std::abs(c.altura)), tamanho);
      // Lossless: the picture comes back whole.
      QCOMPARE(QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32), j->figura());
    }
    QVERIFY(j->isVisible());
    QVERIFY(dialogos_->mensagens().isEmpty());
  }

  void salvarCancelado() {
    QTemporaryDir pasta;
    auto j = Abrir();
    QVERIFY(j);
    // An empty answer stands for a cancelled dialog: nothing is written and no message shown.
    dialogos_->responder(QString());
    QTest::mouseClick(j->btSalvar, Qt::LeftButton);
    QVERIFY(Arquivos(pasta.path()).isEmpty());
    QVERIFY(dialogos_->mensagens().isEmpty());
  }

  void falhaAoGravar_data() {
    QTest::addColumn<bool>("somenteLeitura");
    QTest::newRow("pasta somente leitura") << true;
    QTest::newRow("pasta que é um arquivo") << false;
  }
  void falhaAoGravar() {
    QFETCH(bool, somenteLeitura);
    // Root ignores folder permissions, so that row could not fail to write and is skipped.
    if (somenteLeitura && geteuid() == 0) QSKIP("root writes into a read-only folder");
    QTemporaryDir raiz;
    QString pasta = raiz.filePath("destino");
    if (somenteLeitura) {
      QVERIFY(QDir().mkpath(pasta));
      // Read and enter but no write, so creating a file inside fails.
      QVERIFY(QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else {
      // Here "destino" is a plain file, so a path beneath it cannot be created.
      QFile arquivo(pasta);
      QVERIFY(arquivo.open(QIODevice::WriteOnly));
    }
    auto j = Abrir();
    QVERIFY(j);
    dialogos_->responder(QVariantList{pasta + "/grafico.png", 0});
    QTest::mouseClick(j->btSalvar, Qt::LeftButton);
    const auto mensagens = dialogos_->mensagens();
    QCOMPARE(mensagens.size(), 1);
    QCOMPARE(mensagens[0].titulo, QString("Brivana"));
    QCOMPARE(mensagens[0].icone, QMessageBox::Critical);
    // The error names the file that was attempted, already renamed to .jpg.
    QVERIFY(mensagens[0].texto.contains("grafico.jpg"));
    // The reason, not only the name: the text goes on after the name's line.
    QVERIFY(mensagens[0].texto.section('\n', 1).trimmed().size() > 0);
    QVERIFY(j->isVisible());
    QVERIFY(!QFile::exists(pasta + "/grafico.jpg"));
    if (somenteLeitura) {
      QVERIFY(Arquivos(pasta).isEmpty());
      // Write permission is restored so the temporary folder can remove itself.
      QVERIFY(QFile::setPermissions(
          pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
  }

  void fecharEncerraAExibicaoModal_data() {
    QTest::addColumn<bool>("peloBotao");
    QTest::newRow("btFechar") << true;
    QTest::newRow("caixa de fechar") << false;
  }
  void fecharEncerraAExibicaoModal() {
    QFETCH(bool, peloBotao);
    TfrmVisuGrafico j(*p_, QSize(800, 600), nullptr);
    j.definirFigura(Figura(j.tamanhoDaFigura()));
    bool aberta = false;
    NaJanela<TfrmVisuGrafico>([&](TfrmVisuGrafico& janela) {
      aberta = true;
      if (peloBotao)
        QTest::mouseClick(janela.btFechar, Qt::LeftButton);
      else
        janela.close();
    });
    // If the close did not end exec, this timer ends it after 5 s with −1, so the test fails
    // instead of hanging.
    QTimer::singleShot(5000, &j, [&j] { j.done(-1); });
    const int resultado = j.exec();
    QVERIFY(aberta);
    // A result other than −1 shows the close itself ended the modal run.
    QVERIFY(resultado != -1);
    QVERIFY(!j.isVisible());
  }
};

BRIVANA_GUI_TEST_MAIN(TstVisuGrafico)
#include "tst_visugrafico.moc"
