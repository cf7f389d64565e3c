/*
 * Shows every stored trial in an upper grid and the samples of the current trial in a lower grid,
 * split by a vertical splitter whose handle cannot squeeze the samples below a set height. Grid
 * clicks, key releases and scrolls all go through dbAvaliacoesCellClick, which reopens the samples
 * dataset only when the current trial changed. It reads the first rows at once and the rest from a
 * zero-delay timer through CompletarAmostras. Deletion first completes that read, then removes the
 * trial with a progress window, then rereads. The export, overlay and analysis buttons only emit
 * request signals, which ExecutarVisualizarAvaliacao lets a caller connect before the window runs.
 */
#include "gui/records/untConsulta.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "core/records/ConjuntoAmostras.h"
#include "core/records/ExclusaoDeAvaliacao.h"
#include "core/records/untDM.h"
#include "gui/app/CorDaJanela.h"
#include "gui/app/ExecutarJanela.h"
#include "gui/app/FaixaDeMoldura.h"
#include "gui/app/ListasDeImagens.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/app/untImagens.h"
#include "gui/app/untProgBar.h"
#include "gui/records/CabecalhoDuasLinhas.h"
#include "gui/records/GradeDeAvaliacoes.h"
#include "gui/records/GradeDeConjunto.h"

namespace {

// Samples read before the trial-change handler returns: several screens of the grid.
constexpr int kPrimeirasAmostras = 500;

// The trial number is read from the trials dataset under this field name, while the samples
// dataset receives it as a parameter under the other name.
const QString kAvaliacao = QStringLiteral("Avaliacao");
const QString kParametro = QStringLiteral("AVALIACAO");

// Logical section 0 is the trial number, hidden: every row of the grid has the same one.
QVector<CabecalhoDuasLinhas::Titulo> TitulosDasAmostras() {
  // The list holds 14 titles, so the samples grid has logical sections 0 to 13; the empty first
  // entry heads the hidden column.
  return {{},
          {QStringLiteral("Amostra"), {}},
          {QStringLiteral("Tempo"), {}},
          {QStringLiteral("Força 1"), QStringLiteral("(N)")},
          {QStringLiteral("Força 2"), QStringLiteral("(N)")},
          {QStringLiteral("Força 3"), QStringLiteral("(N)")},
          {QStringLiteral("Força 3"), QStringLiteral("(kgf)")},
          {QStringLiteral("Força Resultante"), QStringLiteral("(N)")},
          {QStringLiteral("Aceleração"), QStringLiteral("(m/s^2)")},
          {QStringLiteral("Velocidade"), QStringLiteral("(m/s)")},
          {QStringLiteral("Posição"), QStringLiteral("(m)")},
          {QStringLiteral("Posição"), QStringLiteral("(cm)")},
          {QStringLiteral("Potência"), QStringLiteral("(W)")},
          {QStringLiteral("Gravidade"), QStringLiteral("(g)")}};
}

// With 11 adjusted columns starting at 3, every column from 3 to 13 is adjusted, which reaches the
// last title in the list.
constexpr int kPrimeiraColunaAjustada = 3;  // Forca1N; SeqAmostra and Tempo keep their widths
constexpr int kColunasAjustadas = 11;
constexpr int kLarguraFixa = 161;
constexpr int kLarguraAmostraTempo = 64;

// The bars have a fixed height and no layout of their own; their buttons are placed by move or
// setGeometry, and the event filter moves the ones kept at the right.
QWidget* Barra(QWidget* pai, const char* nome, int altura) {
  auto* barra = new QWidget(pai);
  barra->setObjectName(nome);
  barra->setFixedHeight(altura);
  return barra;
}

// The strip's title label is named after the strip with "Texto" appended, for example
// "lbAmostragensTexto".
QWidget* Titulo(QWidget* pai, const TfrmImagens& imagens, const char* nome, const QString& texto) {
  const FaixaComTitulo f = NovaFaixaComTitulo(pai, imagens, 150, texto);
  f.faixa->setObjectName(nome);
  f.titulo->setObjectName(QByteArray(nome) + "Texto");
  return f.faixa;
}

// The button takes half the strip's width plus 4 and the strip's full height plus 4; a 64-wide,
// 32-high strip gives a 36 by 36 button.
QPushButton* BotaoDeFigura(QWidget* pai, const char* nome, const QString& dica,
                           const QPixmap& tira) {
  return NovoBotaoDeFigura(pai, nome, dica, tira, {tira.width() / 2 + 4, tira.height() + 4});
}

}  // namespace

// A function-local static, so one flag is shared by every browser for the whole process; showEvent
// clears it the first time it runs.
bool& TfrmConsulta::primeiraExibicao() {
  static bool primeira = true;
  return primeira;
}

TfrmConsulta::TfrmConsulta(OperacoesPrincipais& principal, TfrmDM& dm, QWidget* pai)
    : Dialogo(pai), principal_(principal), dm_(dm) {
  setObjectName("frmConsulta");
  setWindowTitle(QStringLiteral("Consultas"));
  PintarJanela(this);
  // As large as the main window's central panel (placed 8 from its left and 50 from its top,
  // 8 short of its right and bottom) plus 8.
  const QSize area = pai ? pai->size() : QApplication::primaryScreen()->availableSize();
  // Width loses 8 in all and height loses 50; a 1024 by 768 main window gives a 1016 by 718
  // browser.
  resize(area.width() - 16 + 8, area.height() - 58 + 8);

  const ListasDeImagens& listas = principal.listas();
  const auto figura32 = [&](TfrmImagens::Botao32x64 b) {
    return listas.ImgListBtn32x64.value(static_cast<int>(b));
  };

  // Children cannot collapse, so neither area can be dragged to zero; Splitter1Moved limits the
  // upper area further.
  Splitter1 = new QSplitter(Qt::Vertical, this);
  Splitter1->setObjectName("Splitter1");
  Splitter1->setChildrenCollapsible(false);
  auto* janela = new QVBoxLayout(this);
  janela->setContentsMargins(0, 0, 0, 0);
  janela->addWidget(Splitter1);

  pnAvaliacoes = new QWidget(Splitter1);
  pnAvaliacoes->setObjectName("pnAvaliacoes");
  pnAvaliacoes->setMinimumHeight(145);
  auto* barraTopo = Barra(pnAvaliacoes, "pnBarraAvaliacoes", 40);
  btExpExcel = BotaoDeFigura(barraTopo, "btExpExcel",
                             QStringLiteral("Exportar Avaliação para o Microsoft Excel..."),
                             figura32(TfrmImagens::Botao32x64::Excel));
  btExpExcel->move(2, 2);
  btExpResultados =
      NovoBotaoComGlifo(barraTopo, "btExpResultados", QStringLiteral("Exportar &Resultados"),
                        figura32(TfrmImagens::Botao32x64::ArquivoTexto));
  btExpResultados->setToolTip(QStringLiteral(
      "Exportar os resultados da análise dos saltos das Amostragens selecionadas..."));
  btExpResultados->setGeometry(40, 2, 180, 36);
  btFechar = BotaoDeFigura(barraTopo, "btFechar", QStringLiteral("Fechar Consulta..."),
                           figura32(TfrmImagens::Botao32x64::Sair));
  // Built on the trials dataset; the constructor's last line moves that dataset to its last row.
  dbAvaliacoes = new GradeDeAvaliacoes(dm_.qAvaliacoes(), pnAvaliacoes);
  dbAvaliacoes->setToolTip(
      QStringLiteral("Selecione a avaliação desejada para conferir os resultados"));
  auto* barraBase = Barra(pnAvaliacoes, "pnBaseAvaliacoes", 28);
  btExcluirAvaliacao = NovoBotaoComGlifo(
      barraBase, "btExcluirAvaliacao", QStringLiteral("&Excluir"),
      listas.ImgListBtn16x32.value(static_cast<int>(TfrmImagens::Botao16x32::Fechar)));
  btExcluirAvaliacao->setToolTip(QStringLiteral("Exclui a Amostragem selecionada..."));
  btExcluirAvaliacao->setFixedSize(75, 24);
  // Left disabled until dbAvaliacoesCellClick finds a selection or at least one trial.
  btExcluirAvaliacao->setEnabled(false);
  auto* avaliacoes = new QVBoxLayout(pnAvaliacoes);
  avaliacoes->setContentsMargins(0, 0, 0, 0);
  avaliacoes->setSpacing(0);
  avaliacoes->addWidget(
      Titulo(pnAvaliacoes, principal.imagens(), "lbAmostragens", QStringLiteral("Amostragens")));
  avaliacoes->addWidget(barraTopo);
  avaliacoes->addWidget(dbAvaliacoes, 1);
  avaliacoes->addWidget(barraBase);

  pnResultados = new QWidget(Splitter1);
  pnResultados->setObjectName("pnResultados");
  // The splitter rule, not the widgets' own minimum, decides how small this area gets.
  pnResultados->setMinimumHeight(1);
  auto* barraResultados = Barra(pnResultados, "pnBarraResultados", 40);
  btSobreporGrafico =
      NovoBotaoComGlifo(barraResultados, "btSobreporGrafico", QStringLiteral("&Sobrepor Gráficos"),
                        figura32(TfrmImagens::Botao32x64::ConfigGrafico));
  btSobreporGrafico->setToolTip(QStringLiteral("Clique para sobrepor os gráficos selecionados"));
  btSobreporGrafico->setGeometry(2, 2, 170, 36);
  btAnaliseSalto =
      NovoBotaoComGlifo(barraResultados, "btAnaliseSalto", QStringLiteral("&Análise do Salto"),
                        figura32(TfrmImagens::Botao32x64::ZoomMelhorAjuste));
  btAnaliseSalto->setToolTip(QStringLiteral("Clique para analisar os saltos desta Amostragem"));
  btAnaliseSalto->setGeometry(176, 2, 170, 36);
  // Every action button starts disabled; the first showEvent enables them through
  // dbAvaliacoesCellClick.
  for (QPushButton* b : {btExpExcel, btExpResultados, btSobreporGrafico, btAnaliseSalto})
    b->setEnabled(false);

  // The samples grid is bound to the samples dataset that dbAvaliacoesCellClick reopens for each
  // trial.
  dbResultados = new GradeDeConjunto(dm_.qAvaliacoesDados(), "dbResultados", pnResultados);
  auto* cabecalho = new CabecalhoDuasLinhas(TitulosDasAmostras(), dbResultados);
  dbResultados->setHorizontalHeader(cabecalho);
  // Fixed sections: the widths come only from ajustarColunasDasAmostras, not from the user or the
  // contents.
  cabecalho->setSectionResizeMode(QHeaderView::Fixed);
  dbResultados->setColumnHidden(0, true);
  dbResultados->setMinimumHeight(1);
  auto* resultados = new QVBoxLayout(pnResultados);
  resultados->setContentsMargins(0, 0, 0, 0);
  resultados->setSpacing(0);
  resultados->addWidget(
      Titulo(pnResultados, principal.imagens(), "lbResultados", QStringLiteral("Resultados")));
  resultados->addWidget(barraResultados);
  resultados->addWidget(dbResultados, 1);

  // The bars keep their buttons at a fixed distance from their right end.
  barraTopo->installEventFilter(this);
  barraBase->installEventFilter(this);
  // Only key releases are filtered on the samples grid, and they repaint its viewport.
  dbResultados->installEventFilter(this);

  connect(btFechar, &QPushButton::clicked, this, &QDialog::accept);
  connect(btExcluirAvaliacao, &QPushButton::clicked, this, &TfrmConsulta::btExcluirAvaliacaoClick);
  connect(btExpExcel, &QPushButton::clicked, this, &TfrmConsulta::exportarPedido);
  connect(btSobreporGrafico, &QPushButton::clicked, this, &TfrmConsulta::sobreporPedido);
  connect(btExpResultados, &QPushButton::clicked, this, &TfrmConsulta::exportarResultadosPedido);
  connect(btAnaliseSalto, &QPushButton::clicked, this, &TfrmConsulta::analisarPedido);
  // Mouse clicks, key releases and scrolls all run the same handler; it reads samples only when
  // the current trial changed, so frequent calls stay cheap.
  connect(dbAvaliacoes, &QTableView::clicked, this, &TfrmConsulta::dbAvaliacoesCellClick);
  connect(dbAvaliacoes, &GradeDeAvaliacoes::teclaSolta, this, &TfrmConsulta::dbAvaliacoesCellClick);
  connect(dbAvaliacoes, &GradeDeAvaliacoes::rolada, this, &TfrmConsulta::dbAvaliacoesCellClick);
  connect(dbAvaliacoes, &GradeDeAvaliacoes::excluirPedido, this,
          &TfrmConsulta::btExcluirAvaliacaoClick);
  // ENTER walks down the samples like the down arrow; at the last sample it stays there.
  connect(dbResultados, &GradeDeConjunto::alterarPedido, this, [this] {
    // The rest of the trial is read first, so the move to the next sample is not stopped by the
    // end of the first partial read.
    CompletarAmostras();
    dm_.qAvaliacoesDados().next();
  });
  connect(Splitter1, &QSplitter::splitterMoved, this, &TfrmConsulta::Splitter1Moved);

  // The newest trial becomes current before the window is shown; showEvent then loads its samples.
  dm_.qAvaliacoes().last();
}

TfrmConsulta::~TfrmConsulta() = default;

QList<qint64> TfrmConsulta::selecionadas() const {
  return dbAvaliacoes->selecionadas();
}

bool TfrmConsulta::algumaAvaliacao() const {
  // False both when the trials dataset is closed and when it has no rows; the handlers treat
  // either case as having no current trial.
  return dm_.qAvaliacoes().active() && !dm_.qAvaliacoes().isEmpty();
}

bool TfrmConsulta::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::Resize && objeto == btFechar->parentWidget()) {
    // Keeps the close button 34 from the bar's right end at every width.
    btFechar->move(btFechar->parentWidget()->width() - 34, 2);
  } else if (evento->type() == QEvent::Resize && objeto == btExcluirAvaliacao->parentWidget()) {
    // The 75-wide delete button stays 6 from the right end of the lower bar.
    btExcluirAvaliacao->move(btExcluirAvaliacao->parentWidget()->width() - 81, 2);
  } else if (evento->type() == QEvent::KeyRelease && objeto == dbResultados) {
    dbResultados->viewport()->update();
  }
  return Dialogo::eventFilter(objeto, evento);
}

void TfrmConsulta::ajustarColunasDasAmostras() {
  // The sample and time columns keep 64 each; the remaining width is shared by the eleven columns
  // that follow.
  dbResultados->setColumnWidth(1, kLarguraAmostraTempo);
  dbResultados->setColumnWidth(2, kLarguraAmostraTempo);
  // Rounded share after the fixed 161 is taken off; a grid 1200 wide gives (1200 − 161) / 11 =
  // 94.45, so 94 per column.
  const int largura = static_cast<int>(
      std::lround(double(dbResultados->width() - kLarguraFixa) / kColunasAjustadas));
  for (int c = kPrimeiraColunaAjustada; c < kPrimeiraColunaAjustada + kColunasAjustadas; ++c)
    dbResultados->setColumnWidth(c, largura);
}

void TfrmConsulta::showEvent(QShowEvent* evento) {
  Dialogo::showEvent(evento);
  // Runs after the base show so that the grid already has its final width when the columns are
  // sized.
  ajustarColunasDasAmostras();
  dbAvaliacoesCellClick();
  if (primeiraExibicao()) {
    primeiraExibicao() = false;
    // Only the first browser of the run marks the current trial as selected; browsers opened later
    // show the trial without selecting it.
    dbAvaliacoes->selecionarAtual();
  }
  dbAvaliacoes->setFocus(Qt::OtherFocusReason);
}

void TfrmConsulta::dbAvaliacoesCellClick() {
  const Conjunto& avaliacoes = dm_.qAvaliacoes();
  ConjuntoAmostras& amostras = dm_.qAvaliacoesDados();
  // A null value when there is no trial; the samples dataset is then opened with a null parameter.
  const QVariant atual = algumaAvaliacao() ? avaliacoes.valor(kAvaliacao) : QVariant();
  // Scrolls and wheel turns run this too, and a full trial costs a read of 144,000 rows: the
  // samples are read only when another trial became current. Nothing but the dataset itself
  // changes the rows of the trial it holds, so what it holds is never stale.
  if (!amostras.active() || amostras.parametro(kParametro) != atual) {
    // Closed and opened rather than refreshed: a refresh would look for the old trial's current
    // sample among the new rows.
    amostras.close();
    // The parameter is set while the dataset is closed, so the open that follows reads the new
    // trial's rows.
    amostras.definirParametro(kParametro, atual);
    // The first screens now, the rest of the trial as soon as they are painted.
    amostras.limitarProximaLeitura(kPrimeirasAmostras);
    // Queued before the open, but it only runs once control returns to the event loop, after the
    // first rows are in the grid.
    QTimer::singleShot(0, this, &TfrmConsulta::CompletarAmostras);
    if (!amostras.open()) {
      Mensagem(this,
               QStringLiteral("Não foi possível ler as amostras da Amostragem %1:\n%2")
                   .arg(atual.toLongLong())
                   .arg(amostras.ultimoErro()),
               QMessageBox::Critical);
    }
  }
  // Selection or a current trial is enough; with neither, all five action buttons are disabled,
  // the delete button included.
  const bool habilitar = dbAvaliacoes->temSelecao() || algumaAvaliacao();
  for (QPushButton* b :
       {btExpExcel, btExpResultados, btExcluirAvaliacao, btSobreporGrafico, btAnaliseSalto})
    b->setEnabled(habilitar);
}

void TfrmConsulta::CompletarAmostras() {
  ConjuntoAmostras& amostras = dm_.qAvaliacoesDados();
  // On failure the message names the trial from the dataset's own parameter, which is the trial
  // whose rows were being read.
  if (!amostras.completarLeitura())
    Mensagem(this,
             QStringLiteral("Não foi possível ler as amostras da Amostragem %1:\n%2")
                 .arg(amostras.parametro(kParametro).toLongLong())
                 .arg(amostras.ultimoErro()),
             QMessageBox::Critical);
}

void TfrmConsulta::Splitter1Moved() {
  // The upper area may take at most the window height minus 180; in a 700-high window that is 520.
  const int limite = height() - kAlturaDasAmostras;
  if (pnAvaliacoes->height() > limite) {
    const int total = Splitter1->height() - Splitter1->handleWidth();
    // The lower area gets whatever is left of the splitter once the handle is subtracted.
    Splitter1->setSizes({limite, total - limite});
  }
  dbResultados->viewport()->update();
}

void TfrmConsulta::btExcluirAvaliacaoClick() {
  // Nothing happens without a selection or a current trial; otherwise the current trial in the
  // dataset is the one deleted.
  if (!dbAvaliacoes->temSelecao() && !algumaAvaliacao()) return;
  const qint64 avaliacao = dm_.qAvaliacoes().inteiro(kAvaliacao);
  if (Mensagem(this, QStringLiteral("Deseja realmente Excluir a Amostragem %1?").arg(avaliacao),
               QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  // The whole trial is read before the delete, so recordCount gives the full sample count as the
  // progress range.
  CompletarAmostras();
  TfrmProgBar& progresso = principal_.frmProgBar();
  progresso.setWindowTitle(QStringLiteral("Excluindo..."));
  progresso.pbProgresso->setRange(0, dm_.qAvaliacoesDados().recordCount());
  progresso.pbProgresso->setValue(0);
  progresso.mostrarAgora();
  const ResultadoExclusao r = ExcluirAvaliacaoAtual(dm_, [&](qint64 excluidas, qint64 total) {
    // The deletion reports its own total, which replaces the range set above; both counts are
    // narrowed to int for the bar.
    progresso.pbProgresso->setMaximum(static_cast<int>(total));
    progresso.pbProgresso->setValue(static_cast<int>(excluidas));
    progresso.repintarSeAvancou();
  });
  // Runs before the progress window closes: the samples are reread for the trial that is now
  // current, and the buttons follow the new state.
  dbAvaliacoesCellClick();
  progresso.close();
  // The error is shown only after the progress window has closed.
  if (!r.ok) {
    Mensagem(
        this,
        QStringLiteral("Não foi possível excluir a Amostragem %1:\n%2").arg(avaliacao).arg(r.erro),
        QMessageBox::Critical);
  }
}

void ExecutarVisualizarAvaliacao(OperacoesPrincipais& principal, TfrmDM& dm, QWidget* pai,
                                 const LigarConsulta& ligar) {
  auto consulta = std::make_unique<TfrmConsulta>(principal, dm, pai);
  // The connector is optional; without it the request signals reach nothing.
  if (ligar) ligar(*consulta);
  ExecutarJanela(principal, std::move(consulta),
                 [&principal](QDialog&, int) { principal.MostrarLogotipo(); });
}
