/*
 * Lets the user tick which of eleven sample quantities to overlay, then draws them on a chart and
 * shows a picture of it. The ticks are loaded from the configuration file when the dialog is built
 * and saved again when Gerar Gráfico is pressed. Generating reads every sample of the current
 * trial once under the progress window and fills an off-screen chart sized for the view window. It
 * then renders that chart to an image and shows the image modally, and the dialog accepts itself
 * afterwards. Series index s ties together kQuantidades[s], caixas_[s] and bit s of
 * SeriesEscolhidas.
 */
#include "gui/reports/untSobreporGrafico.h"

#include <QCheckBox>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

#include "core/records/ConjuntoAmostras.h"
#include "core/records/FormatoExibicao.h"
#include "core/records/untDM.h"
#include "core/reports/LateralDoTexto.h"
#include "core/settings/ArquivoConfiguracao.h"
#include "gui/app/CorDaJanela.h"
#include "gui/app/FaixaDeMoldura.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/app/untProgBar.h"
#include "gui/records/untConsulta.h"
#include "gui/reports/untVisuGrafico.h"

namespace {

// One chart series: the object name of its checkbox, its label, its configuration key and the
// sample field it plots.
struct Quantidade {
  const char* caixa;
  const char* legenda;
  const char16_t* chave;
  // A pointer to a member, read from a sample as a.*coluna.
  double RegistroAmostra::*coluna;
};

// In series order: the first six stand in the left column, the other five in the right one.
constexpr std::array<Quantidade, GraficoAmostragem::kSeries> kQuantidades{{
    {"cpForca1N", "Força 1 (N)", u"GraficoForca1N", &RegistroAmostra::Forca1N},
    {"cpForca2N", "Força 2 (N)", u"GraficoForca2N", &RegistroAmostra::Forca2N},
    {"cpForca3N", "Força 3 (N)", u"GraficoForca3N", &RegistroAmostra::Forca3N},
    {"cpForca3kgf", "Força 3 (kgf)", u"GraficoForca3kgf", &RegistroAmostra::ForcaKGF},
    {"cpForcaResultante", "Força Resultante (N)", u"GraficoForcaResultante",
     &RegistroAmostra::ForcaResultante},
    {"cpAceleracao", "Aceleração (m/s^2)", u"GraficoAceleracao", &RegistroAmostra::Aceleracao},
    {"cpVelocidade", "Velocidade (m/s)", u"GraficoVelocidade", &RegistroAmostra::Velocidade},
    {"cpPosicaoM", "Posição (m)", u"GraficoPosicaoM", &RegistroAmostra::PosicaoM},
    {"cpPosicaoCM", "Posição (cm)", u"GraficoPosicaoCM", &RegistroAmostra::PosicaoCM},
    {"cpPotenciaW", "Potência (W)", u"GraficoPotencia", &RegistroAmostra::PotenciaW},
    {"cpGravidade", "Gravidade (g)", u"GraficoGravidade", &RegistroAmostra::Gravidade},
}};
// Series 0–5 fill rows 0–5 of column 0, and series 6–10 fill rows 0–4 of column 1.
constexpr int kNaColunaEsquerda = 6;
// The progress bar moves in steps a person can follow, not once per sample.
constexpr int kPassosDoProgresso = 50;

QString TextoDaData(const QDateTime& data) {
  return FormatarParaExibicao(data, TipoCampo::DataHora, QString());
}

}  // namespace

// Reads the trials dataset's current row in the field order of CabecalhoDaSobreposicao: trial
// number, subject name, date, then the two sides.
CabecalhoDaSobreposicao LerCabecalhoDaSobreposicao(const Conjunto& avaliacoes) {
  return {
      avaliacoes.inteiro(QStringLiteral("Avaliacao")),
      avaliacoes.texto(QStringLiteral("NomeAvaliado")), avaliacoes.dataHora(QStringLiteral("Data")),
      avaliacoes.texto(QStringLiteral("LateralP1")), avaliacoes.texto(QStringLiteral("LateralP2"))};
}

// Reads the samples in a single pass, collecting values only for the chosen series; a series that
// is not chosen is handed an empty vector. It then rebuilds the chart inside one Lote, setting
// each series' legend visibility, the two force titles and the chart title.
void PreencherSobreposicao(GraficoAmostragem& grafico, const CabecalhoDaSobreposicao& cabecalho,
                           const ConjuntoAmostras& amostras, SeriesEscolhidas escolhidas,
                           const std::function<void(int lidas)>& progresso) {
  const int linhas = amostras.recordCount();
  std::array<std::shared_ptr<std::vector<double>>, GraficoAmostragem::kSeries> valores;
  for (int s = 0; s < GraficoAmostragem::kSeries; ++s) {
    valores[s] = std::make_shared<std::vector<double>>();
    // Only chosen series reserve room, since only they receive values.
    if (escolhidas.test(s)) valores[s]->reserve(linhas);
  }
  // Sample i of a trial is stored at Tempo i/600 s, which is where the chart puts its i-th value.
  const int passo = std::max(1, linhas / kPassosDoProgresso);
  for (int linha = 0; linha < linhas; ++linha) {
    const RegistroAmostra a = amostras.amostra(linha);
    for (int s = 0; s < GraficoAmostragem::kSeries; ++s)
      if (escolhidas.test(s)) valores[s]->push_back(a.*kQuantidades[s].coluna);
    if (progresso && (linha + 1) % passo == 0) progresso(linha + 1);
  }
  // A final report with the full count covers a total that is not a multiple of the step, such as
  // 1210 rows, whose last periodic report is at 1200.
  if (progresso) progresso(linhas);

  // The Lote is held until the function returns, so every chart change below happens within it.
  GraficoAmostragem::Lote lote(grafico);
  grafico.limpar();
  for (int s = 0; s < GraficoAmostragem::kSeries; ++s) {
    grafico.mostrarNaLegenda(s, escolhidas.test(s));
    grafico.definirAmostras(s, std::move(valores[s]), false);
  }
  // The two force series carry in their titles the sides read from LateralP1 and LateralP2.
  grafico.definirTituloSerie(
      0, QStringLiteral("Força 1 / %1 (N)").arg(LateralDoTexto(cabecalho.lateralP1)));
  grafico.definirTituloSerie(
      1, QStringLiteral("Força 2 / %1 (N)").arg(LateralDoTexto(cabecalho.lateralP2)));
  // The two-argument arg fills %2 and %3 in one pass, so a '%' followed by a digit inside the
  // subject's name is not taken for a placeholder.
  grafico.definirTitulo(QStringLiteral("Gráfico - Amostragem %1 - %2 - %3")
                            .arg(cabecalho.avaliacao)
                            .arg(cabecalho.avaliado, TextoDaData(cabecalho.data)));
}

std::unique_ptr<GraficoAmostragem> NovoGraficoForaDaTela(const QSize& tamanho) {
  auto grafico = std::make_unique<GraficoAmostragem>();
  // With this attribute, show() lays the widget out without putting a window on screen.
  grafico->setAttribute(Qt::WA_DontShowOnScreen);
  grafico->setFrameShape(QFrame::NoFrame);
  grafico->resize(tamanho);
  // Shown off screen so that it is laid out at this size as a visible chart would be.
  grafico->show();
  return grafico;
}

// Renders the chart onto a white image of the chart widget's size.
QImage FotografarGrafico(GraficoAmostragem& grafico) {
  // Legend entries that came or went are spaced before the picture is taken, not at the next
  // turn of the event loop.
  grafico.chart()->legend()->layout()->activate();
  grafico.chart()->layout()->activate();
  QImage figura(grafico.size(), QImage::Format_RGB32);
  figura.fill(Qt::white);
  QPainter pintor(&figura);
  // The QWidget qualification picks the widget's own render over the overload the chart view class
  // declares.
  grafico.QWidget::render(&pintor, QPoint(1, 0));
  return figura;
}

// Builds the dialog with each checkbox starting in the state saved in arquivoConfiguracao. The
// size of the browser is kept for the view window that generating opens.
TfrmSobreporGrafico::TfrmSobreporGrafico(OperacoesPrincipais& principal, TfrmDM& dm,
                                         QString arquivoConfiguracao,
                                         const QSize& tamanhoDaConsulta, QWidget* pai)
    : Dialogo(pai),
      principal_(principal),
      dm_(dm),
      arquivoConfiguracao_(std::move(arquivoConfiguracao)),
      tamanhoDaConsulta_(tamanhoDaConsulta) {
  setObjectName("frmSobreporGrafico");
  setWindowTitle(QStringLiteral("Sobrepor Gráficos"));
  // A tool window, not a normal top-level window.
  setWindowFlag(Qt::Tool);
  PintarJanela(this);

  const FaixaComTitulo faixa =
      NovaFaixaComTitulo(this, principal.imagens(), 380, QStringLiteral("Gráficos"));
  QLabel* moldura = faixa.faixa;
  moldura->setObjectName("imMoldura");
  moldura->setFixedWidth(380);
  faixa.titulo->setObjectName("lbGraficos");

  const ArquivoConfiguracao conf(arquivoConfiguracao_);
  auto* grade = new QGridLayout;
  grade->setHorizontalSpacing(24);
  for (int s = 0; s < GraficoAmostragem::kSeries; ++s) {
    const Quantidade& q = kQuantidades[s];
    auto* caixa = new QCheckBox(QString::fromUtf8(q.legenda), this);
    caixa->setObjectName(q.caixa);
    caixa->setChecked(conf.lerBooleano(QString::fromUtf16(q.chave)));
    const bool esquerda = s < kNaColunaEsquerda;
    // For example, s = 7 (Posição in m) goes to row 1, column 1.
    grade->addWidget(caixa, esquerda ? s : s - kNaColunaEsquerda, esquerda ? 0 : 1);
    // caixas_ is indexed by series, and escolhidas and gravarEscolhas read it in that order.
    caixas_[s] = caixa;
  }
  cpForca1N = caixas_[0];
  cpForca2N = caixas_[1];
  cpForca3N = caixas_[2];
  cpForca3kgf = caixas_[3];
  cpForcaResultante = caixas_[4];
  cpAceleracao = caixas_[5];
  cpVelocidade = caixas_[6];
  cpPosicaoM = caixas_[7];
  cpPosicaoCM = caixas_[8];
  cpPotenciaW = caixas_[9];
  cpGravidade = caixas_[10];

  btGerarGrafico = new QPushButton(QStringLiteral("Gerar Gráfico..."), this);
  btGerarGrafico->setObjectName("btGerarGrafico");
  btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  btCancelar->setObjectName("btCancelar");
  definirBotaoCancelar(btCancelar);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(btGerarGrafico);
  botoes->addWidget(btCancelar);

  auto* coluna = new QVBoxLayout(this);
  coluna->setContentsMargins(9, 9, 9, 9);
  coluna->addWidget(moldura);
  coluna->addSpacing(6);
  coluna->addLayout(grade);
  coluna->addSpacing(6);
  coluna->addLayout(botoes);
  // The dialog is fixed at the size its layout asks for and cannot be resized.
  coluna->setSizeConstraint(QLayout::SetFixedSize);

  connect(btGerarGrafico, &QPushButton::clicked, this, &TfrmSobreporGrafico::btGerarGraficoClick);
  connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmSobreporGrafico::~TfrmSobreporGrafico() = default;

// Bit s is set exactly when checkbox s is ticked.
SeriesEscolhidas TfrmSobreporGrafico::escolhidas() const {
  SeriesEscolhidas escolhidas;
  for (int s = 0; s < GraficoAmostragem::kSeries; ++s) escolhidas[s] = caixas_[s]->isChecked();
  return escolhidas;
}

// Writes all eleven keys at once. A failed write only warns, and the chart is still generated.
void TfrmSobreporGrafico::gravarEscolhas() {
  ArquivoConfiguracao::Valores valores;
  for (int s = 0; s < GraficoAmostragem::kSeries; ++s)
    valores.append(
        {QString::fromUtf16(kQuantidades[s].chave), BooleanoParaTexto(caixas_[s]->isChecked())});
  ArquivoConfiguracao conf(arquivoConfiguracao_);
  if (!conf.gravar(valores))
    Mensagem(
        this,
        QStringLiteral("Não foi possível guardar os gráficos escolhidos:\n%1").arg(conf.erro()),
        QMessageBox::Warning);
}

void TfrmSobreporGrafico::preencherComProgresso() {
  ConjuntoAmostras& amostras = dm_.qAvaliacoesDados();
  // Loads the rest of the samples first. If that fails, the user is told and the chart is built
  // from whatever rows were read.
  if (!amostras.completarLeitura())
    Mensagem(
        this,
        QStringLiteral("Não foi possível ler todas as amostras:\n%1").arg(amostras.ultimoErro()),
        QMessageBox::Critical);
  TfrmProgBar& progresso = principal_.frmProgBar();
  progresso.setWindowTitle(QStringLiteral("Gerando gráfico..."));
  // The bar's maximum is the last sample's SeqAmostra, or 0 when there are no samples.
  const int ultima =
      amostras.isEmpty()
          ? 0
          : static_cast<int>(amostras.amostra(amostras.recordCount() - 1).SeqAmostra);
  // Keeping the maximum at least 1 stops an empty trial from giving a 0–0 range, which
  // QProgressBar shows as a busy indicator.
  progresso.pbProgresso->setRange(0, std::max(ultima, 1));
  progresso.pbProgresso->setValue(0);
  progresso.mostrarAgora();
  PreencherSobreposicao(*grafico_, LerCabecalhoDaSobreposicao(dm_.qAvaliacoes()), amostras,
                        escolhidas(), [&progresso](int lidas) {
                          progresso.pbProgresso->setValue(lidas);
                          progresso.repintarSeAvancou();
                        });
  progresso.close();
}

// The steps run in order: save the choices, create the view, size the off-screen chart to the
// view's figure, fill it, then show its picture modally. The chart stays in grafico_ after the
// view closes.
void TfrmSobreporGrafico::btGerarGraficoClick() {
  gravarEscolhas();
  auto visualizacao = std::make_unique<TfrmVisuGrafico>(principal_, tamanhoDaConsulta_, this);
  grafico_ = NovoGraficoForaDaTela(visualizacao->tamanhoDaFigura());
  preencherComProgresso();
  principal_.CentralizarJanela(visualizacao.get());
  visualizacao->definirFigura(FotografarGrafico(*grafico_));
  visualizacao->exec();
  // The view is destroyed before this dialog accepts.
  visualizacao.reset();
  accept();
}

// The dialog is a child of the browser and is given the browser's size. It is destroyed when exec
// returns and janela goes out of scope.
void ExecutarSobreporGrafico(OperacoesPrincipais& principal, TfrmDM& dm,
                             const QString& arquivoConfiguracao, TfrmConsulta& consulta) {
  auto janela = std::make_unique<TfrmSobreporGrafico>(principal, dm, arquivoConfiguracao,
                                                      consulta.size(), &consulta);
  principal.CentralizarJanela(janela.get());
  janela->exec();
}
