/*
 * Shows a finished picture in a fixed-size window and lets the user copy it to the clipboard or
 * save it as JPEG or bitmap. The constructor places every widget by hand, in pixels: the title
 * strip on top, then the button bar, then the image area over the rest. A caller sizes its picture
 * by tamanhoDaFigura() and hands it to definirFigura(), which keeps the copy that both buttons
 * use. Saving goes through Gravar, so a failed write leaves no partial file under the chosen name.
 */
#include "gui/reports/untVisuGrafico.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>

#include "gui/app/CorDaJanela.h"
#include "gui/app/FaixaDeMoldura.h"
#include "gui/app/ListasDeImagens.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/app/untImagens.h"

namespace {

// Side of each square button, and so also the height of the button bar.
constexpr int kBotao = 34;
// The title strip stands 3 pixels in from each side; strip and button bar take the top 61 rows.
constexpr int kRecuoDaFaixa = 3;
constexpr int kAlturaDaFaixa = 27;
constexpr int kAlturaDoTopo = kAlturaDaFaixa + kBotao;

// The dialog reports the chosen entry by index, 0 for JPG and 1 for bitmap, and btSalvarClick maps
// that index into kTipos.
const QString kFiltro = QStringLiteral("JPG (*.jpg);;Bitmap (*.bmp)");

// The extension written into the file name and the format name given to QImageWriter; for JPEG the
// two differ.
struct TipoDeArquivo {
  const char* extensao;
  const char* formato;
};
// In the order of the dialog's filter entries.
constexpr TipoDeArquivo kTipos[] = {{"jpg", "jpeg"}, {"bmp", "bmp"}};

// A flat square button of kBotao pixels a side, showing the given strip.
QPushButton* BotaoDeFigura(QWidget* pai, const char* nome, const QString& dica,
                           const QPixmap& tira) {
  auto* botao = NovoBotaoDeFigura(pai, nome, dica, tira, {kBotao, kBotao});
  botao->setFlat(true);
  return botao;
}

// The name with its last extension, if any, replaced by this one.
QString ComExtensao(const QString& caminho, const char* extensao) {
  const QFileInfo info(caminho);
  // Only the last suffix is swapped: "graf.png" with "jpg" gives "graf.jpg", "a.tar.gz" gives
  // "a.tar.jpg", and "graf" with no suffix gives "graf.jpg".
  const QString semExtensao =
      info.suffix().isEmpty() ? caminho : caminho.left(caminho.size() - info.suffix().size() - 1);
  return semExtensao + '.' + QString::fromLatin1(extensao);
}

// Written aside and renamed at the end, so a failed write leaves no half file under the name.
QString Gravar(const QImage& figura, const QString& caminho, const char* formato) {
  QSaveFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly)) return arquivo.errorString();
  QImageWriter escritor(&arquivo, formato);
  // Full quality, and the plain baseline encoding every program reads.
  escritor.setQuality(100);
  escritor.setProgressiveScanWrite(false);
  escritor.setOptimizedWrite(false);
  if (!escritor.write(figura)) {
    // Discards the pending file, so any file already under the name stays as it was.
    arquivo.cancelWriting();
    return escritor.errorString();
  }
  // The rename into place happens only here; its failure is also reported as text.
  if (!arquivo.commit()) return arquivo.errorString();
  return QString();
}

}  // namespace

TfrmVisuGrafico::TfrmVisuGrafico(OperacoesPrincipais& principal, const QSize& tamanho, QWidget* pai)
    : Dialogo(pai) {
  setObjectName("frmVisuGrafico");
  setWindowTitle(QStringLiteral("Gráfico"));
  setWindowFlag(Qt::Tool);
  PintarJanela(this);
  setFixedSize(tamanho);
  const int largura = tamanho.width();

  auto* faixa = new QLabel(this);
  faixa->setObjectName("imMoldura");
  // The strip picture is made exactly as wide as the label that shows it.
  faixa->setPixmap(FaixaDeMoldura(principal.imagens(), largura - 2 * kRecuoDaFaixa));
  faixa->setGeometry(kRecuoDaFaixa, 0, largura - 2 * kRecuoDaFaixa, kAlturaDaFaixa);
  lbGrafico = new QLabel(QStringLiteral("Gráfico"), this);
  lbGrafico->setObjectName("lbGrafico");
  lbGrafico->setAlignment(Qt::AlignCenter);
  QFont fonte = lbGrafico->font();
  fonte.setBold(true);
  lbGrafico->setFont(fonte);
  // Shares the strip's rectangle, so the bold title sits centred over the strip.
  lbGrafico->setGeometry(faixa->geometry());

  pnBarra = new QWidget(this);
  pnBarra->setObjectName("pnBarra");
  pnBarra->setGeometry(0, kAlturaDaFaixa, largura, kBotao);
  const auto figura32 = [&](TfrmImagens::Botao32x64 b) {
    return principal.listas().ImgListBtn32x64.value(static_cast<int>(b));
  };
  btAreaTransf = BotaoDeFigura(pnBarra, "btAreaTransf",
                               QStringLiteral("Exportar gráfico para Área de Transferência..."),
                               figura32(TfrmImagens::Botao32x64::AreaDeTransferencia));
  // The clipboard and save buttons sit at the left; the close button sits flush with the right
  // edge.
  btAreaTransf->move(0, 0);
  btSalvar = BotaoDeFigura(pnBarra, "btSalvar", QStringLiteral("Exportar gráfico para arquivo..."),
                           figura32(TfrmImagens::Botao32x64::Salvar));
  btSalvar->move(kBotao, 0);
  btFechar = BotaoDeFigura(pnBarra, "btFechar", QStringLiteral("Fechar Gráfico..."),
                           figura32(TfrmImagens::Botao32x64::Sair));
  btFechar->move(largura - kBotao, 0);

  // Drawn at its top left at scale 1 on white, never stretched.
  imGrafico = new QLabel(this);
  imGrafico->setObjectName("imGrafico");
  imGrafico->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette branco = imGrafico->palette();
  branco.setColor(QPalette::Window, Qt::white);
  imGrafico->setPalette(branco);
  imGrafico->setAutoFillBackground(true);
  // Everything below the top 61 rows belongs to the image; tamanhoDaFigura reports this size after
  // the layout.
  imGrafico->setGeometry(0, kAlturaDoTopo, largura, tamanho.height() - kAlturaDoTopo);

  connect(btAreaTransf, &QPushButton::clicked, this, &TfrmVisuGrafico::btAreaTransfClick);
  connect(btSalvar, &QPushButton::clicked, this, &TfrmVisuGrafico::btSalvarClick);
  connect(btFechar, &QPushButton::clicked, this, &QDialog::accept);
}

QSize TfrmVisuGrafico::tamanhoDaFigura() const {
  return imGrafico->size();
}

void TfrmVisuGrafico::definirFigura(const QImage& figura) {
  // RGB32 drops any alpha channel, and the clipboard and the file writer both take this stored
  // copy.
  figura_ = figura.convertToFormat(QImage::Format_RGB32);
  imGrafico->setPixmap(QPixmap::fromImage(figura_));
}

void TfrmVisuGrafico::btAreaTransfClick() {
  QApplication::clipboard()->setImage(figura_);
}

void TfrmVisuGrafico::btSalvarClick() {
  int escolhido = 0;
  // The last argument receives the index of the filter entry the user picked.
  const QString caminho = Dialogos().salvarArquivo(this, QStringLiteral("Exportar como"), QString(),
                                                   kFiltro, true, &escolhido);
  // An empty path means the dialog was cancelled.
  if (caminho.isEmpty()) return;
  // Any index other than 1 falls back to JPEG.
  const TipoDeArquivo& tipo = kTipos[escolhido == 1 ? 1 : 0];
  // The name is forced to match the chosen type: "grafico.bmp" saved with the JPG entry is written
  // as "grafico.jpg".
  const QString destino = ComExtensao(caminho, tipo.extensao);
  const QString erro = Gravar(figura_, destino, tipo.formato);
  // A successful save gives no message; only a failure reports the full native path and the error.
  if (!erro.isEmpty())
    Mensagem(this,
             QStringLiteral("Não foi possível gravar o arquivo %1:\n%2")
                 .arg(QDir::toNativeSeparators(destino), erro),
             QMessageBox::Critical);
}
