/*
 * Runs the jump analysis window for one stored trial. ExecutarAnaliseSalto gathers the trial's
 * header and forces, reusing the data module's loaded samples when they match, then builds the
 * dialog, centres it and runs it modally. The constructor hands the chart the trial's forces once
 * and then calls analisar. analisar reruns the analysis with the chosen type and refills the jump
 * list, and mostrarSalto pushes one jump to the chart, the table, the type label and the notes
 * list. The table holds a pointer into resultado_, so it must let go before resultado_ is
 * replaced.
 */
#include "gui/analysis/untAnaliseSalto.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "core/analysis/AnaliseSaltos.h"
#include "core/records/ConjuntoAmostras.h"
#include "core/records/untDM.h"
#include "gui/analysis/GraficoAnalise.h"
#include "gui/analysis/ModeloMetricas.h"
#include "gui/app/CorDaJanela.h"
#include "gui/app/FaixaDeMoldura.h"
#include "gui/app/ListasDeImagens.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/app/untImagens.h"
#include "gui/reports/untVisuGrafico.h"

namespace {

// The type list's entries after "Automático", in its order.
constexpr TipoSalto kTipos[] = {TipoSalto::Contramovimento, TipoSalto::Agachado, TipoSalto::Queda};

// Starts with "Amostragem" and the trial number, then appends the name, date and exercise,
// skipping empty ones. For trial 12 with no name, this gives "Amostragem 12  ·  date  ·
// exercise".
QString linhaDaAmostragem(const CabecalhoResultados& c) {
  QStringList partes{QStringLiteral("Amostragem %1").arg(c.avaliacao)};
  for (const QString& p : {c.avaliado, c.data, c.exercicio})
    if (!p.isEmpty()) partes << p;
  return partes.join(QStringLiteral("  ·  "));
}

// The browser's current trial from what the data module already holds; read again from the
// file only when its samples are not the ones loaded.
bool AmostragemAtual(TfrmDM& dm, AmostragemGravada& saida, QString& erro) {
  const Conjunto& avaliacoes = dm.qAvaliacoes();
  ConjuntoAmostras& amostras = dm.qAvaliacoesDados();
  const qint64 avaliacao = avaliacoes.inteiro(QStringLiteral("Avaliacao"));
  // The loaded samples are reused only when their AVALIACAO parameter is the current trial and
  // reading them completes. Otherwise the whole trial, header included, is read from the
  // connection and its error text is passed back.
  if (amostras.parametro(QStringLiteral("AVALIACAO")).toLongLong() != avaliacao ||
      !amostras.completarLeitura()) {
    const Resultado r = lerAmostragemGravada(dm.conexao(), avaliacao, saida);
    erro = r.erro;
    return r.ok;
  }
  CabecalhoResultados& c = saida.cabecalho;
  c.avaliacao = avaliacao;
  c.avaliado = avaliacoes.texto(QStringLiteral("NomeAvaliado"));
  c.grupo = avaliacoes.texto(QStringLiteral("NomeGrupo"));
  c.temporada = avaliacoes.texto(QStringLiteral("Temporada"));
  c.data = avaliacoes.dataHora(QStringLiteral("Data")).toString(QStringLiteral("dd/MM/yyyy"));
  // A null weight leaves massaKg at whatever value saida already had.
  const QVariant massa = avaliacoes.valor(QStringLiteral("Peso"));
  if (massa.isValid()) c.massaKg = massa.toDouble();
  c.exercicio = avaliacoes.texto(QStringLiteral("Exercicio"));
  c.lateralP1 = avaliacoes.texto(QStringLiteral("LateralP1"));
  c.lateralP2 = avaliacoes.texto(QStringLiteral("LateralP2"));
  // Both force columns are copied sample by sample, so forca1N and forca2N always have the same
  // length.
  const int n = amostras.recordCount();
  saida.forca1N.resize(n);
  saida.forca2N.resize(n);
  for (int i = 0; i < n; ++i) {
    const RegistroAmostra a = amostras.amostra(i);
    saida.forca1N[i] = a.Forca1N;
    saida.forca2N[i] = a.Forca2N;
  }
  return true;
}

}  // namespace

TfrmAnaliseSalto::TfrmAnaliseSalto(OperacoesPrincipais& principal, AmostragemGravada amostragem,
                                   QWidget* pai)
    : Dialogo(pai), principal_(principal), amostragem_(std::move(amostragem)) {
  setObjectName("frmAnaliseSalto");
  setWindowTitle(QStringLiteral("Análise do Salto"));
  PintarJanela(this);
  // Inside the browser it is opened from, so it stays on a 1280 by 800 screen.
  const QSize area = pai ? pai->size() : QSize(1280, 800);
  // The window is at most 1240 by 700 and stays 32 px narrower and 40 px shorter than its parent.
  // A 1280 by 800 parent gives 1240 by 700; a 1000 by 600 parent gives 968 by 560.
  resize(std::min(1240, area.width() - 32), std::min(700, area.height() - 40));

  lbAmostragem = new QLabel(linhaDaAmostragem(amostragem_.cabecalho), this);
  lbAmostragem->setObjectName("lbAmostragem");
  cbSalto = new QComboBox(this);
  cbSalto->setObjectName("cbSalto");
  cbSalto->setMinimumWidth(130);
  cbTipo = new QComboBox(this);
  cbTipo->setObjectName("cbTipo");
  cbTipo->addItems({QStringLiteral("Automático"), QStringLiteral("Contramovimento (CMJ)"),
                    QStringLiteral("Agachamento (SJ)"), QStringLiteral("Queda (DJ)")});
  lbTipo = new QLabel(this);
  lbTipo->setObjectName("lbTipo");
  const ListasDeImagens& listas = principal.listas();
  btFechar = NovoBotaoComGlifo(
      this, "btFechar", QStringLiteral("&Fechar"),
      listas.ImgListBtn16x32.value(static_cast<int>(TfrmImagens::Botao16x32::Sair)));
  definirBotaoCancelar(btFechar);
  btExportarGrafico = NovoBotaoComGlifo(
      this, "btExportarGrafico", QStringLiteral("Exportar &Gráfico..."),
      listas.ImgListBtn16x32.value(static_cast<int>(TfrmImagens::Botao16x32::Visualizar)));

  auto* barra = new QHBoxLayout;
  barra->addWidget(new QLabel(QStringLiteral("Salto:"), this));
  barra->addWidget(cbSalto);
  barra->addSpacing(16);
  barra->addWidget(new QLabel(QStringLiteral("Tipo do salto:"), this));
  barra->addWidget(cbTipo);
  barra->addSpacing(16);
  barra->addWidget(lbTipo, 1);
  barra->addWidget(btExportarGrafico);
  barra->addWidget(btFechar);

  lbSemSalto = new QLabel(this);
  lbSemSalto->setObjectName("lbSemSalto");
  QFont destaque = lbSemSalto->font();
  destaque.setBold(true);
  lbSemSalto->setFont(destaque);

  grAnalise = new GraficoAnalise(this);
  // The chart's forces depend on the trial alone and are set once here. Changing the jump type
  // reruns the analysis but leaves the plotted forces as they are.
  EntradaAnalise forcas = entradaDaAmostragem(amostragem_);
  grAnalise->definirForcas(std::move(forcas.forcasN), forcas.lados, forcas.periodoS);
  modelo_ = new ModeloMetricas(this);
  tbMetricas = new QTableView(this);
  tbMetricas->setObjectName("tbMetricas");
  tbMetricas->setModel(modelo_);
  tbMetricas->verticalHeader()->hide();
  tbMetricas->setSelectionBehavior(QAbstractItemView::SelectRows);
  tbMetricas->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tbMetricas->setWordWrap(false);
  // Rows are six pixels taller than the font, so they stay compact with word wrap off.
  tbMetricas->verticalHeader()->setDefaultSectionSize(tbMetricas->fontMetrics().height() + 6);
  tbMetricas->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The metric's name takes what the numbers leave.
  tbMetricas->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  lsAvisos = new QListWidget(this);
  lsAvisos->setObjectName("lsAvisos");
  lsAvisos->setMaximumHeight(110);

  auto* lado = new QWidget(this);
  auto* colunaDireita = new QVBoxLayout(lado);
  colunaDireita->setContentsMargins(0, 0, 0, 0);
  colunaDireita->addWidget(tbMetricas, 1);
  colunaDireita->addWidget(new QLabel(QStringLiteral("Avisos:"), lado));
  colunaDireita->addWidget(lsAvisos);
  auto* divisor = new QSplitter(Qt::Horizontal, this);
  divisor->setObjectName("spAnalise");
  divisor->addWidget(grAnalise);
  divisor->addWidget(lado);
  divisor->setStretchFactor(0, 3);
  divisor->setStretchFactor(1, 2);
  // The splitter starts at 600 and 640 px; after a resize, extra space is shared 3 to 2 in favour
  // of the chart.
  divisor->setSizes({600, 640});

  auto* janela = new QVBoxLayout(this);
  janela->setContentsMargins(6, 0, 6, 6);
  QLabel* titulo =
      NovaFaixaComTitulo(this, principal.imagens(), 220, QStringLiteral("Análise do Salto")).faixa;
  titulo->setObjectName("lbTitulo");
  janela->addWidget(titulo);
  janela->addWidget(lbAmostragem);
  janela->addLayout(barra);
  janela->addWidget(lbSemSalto);
  janela->addWidget(divisor, 1);

  connect(btFechar, &QPushButton::clicked, this, &QDialog::accept);
  connect(btExportarGrafico, &QPushButton::clicked, this,
          &TfrmAnaliseSalto::btExportarGraficoClick);
  // The type list was filled before this connection, so no signal has fired yet; the first
  // analysis is started explicitly below.
  connect(cbTipo, &QComboBox::currentIndexChanged, this, &TfrmAnaliseSalto::analisar);
  connect(cbSalto, &QComboBox::currentIndexChanged, this, &TfrmAnaliseSalto::mostrarSalto);
  // The first analysis runs with "Automático", the type list's index 0.
  analisar();
}

TfrmAnaliseSalto::~TfrmAnaliseSalto() = default;

void TfrmAnaliseSalto::analisar() {
  const int escolhido = cbTipo->currentIndex();
  // Index 0 ("Automático") leaves the type to the analysis; index 2, for example, picks kTipos[1],
  // Agachado.
  const std::optional<TipoSalto> tipo =
      escolhido > 0 ? std::optional(kTipos[escolhido - 1]) : std::nullopt;
  // The jump shown now is remembered so that after a re-analysis the same number stays selected,
  // if that jump still exists.
  const int anterior = cbSalto->currentIndex();
  // The table shows the jump being replaced: it lets go of it first.
  modelo_->definir(nullptr, {});
  // Assigning here destroys the old jumps, which is why the table was emptied just before.
  resultado_ = analisarSaltos(entradaDaAmostragem(amostragem_, tipo));
  const int saltos = static_cast<int>(resultado_.saltos.size());
  {
    // Signals are blocked so that clearing and refilling the list do not call mostrarSalto
    // part-way through; a single explicit call follows.
    const QSignalBlocker bloqueio(cbSalto);
    cbSalto->clear();
    for (int i = 1; i <= saltos; ++i)
      cbSalto->addItem(QStringLiteral("Salto %1 de %2").arg(i).arg(saltos));
    // Going from three jumps with the third shown to two jumps falls back to the first. With no
    // jumps the list is empty and its current index stays -1.
    cbSalto->setCurrentIndex(anterior >= 0 && anterior < saltos ? anterior : 0);
  }
  cbSalto->setEnabled(saltos > 0);
  lbSemSalto->setVisible(saltos == 0);
  lbSemSalto->setText(saltos == 0 ? QStringLiteral("Nenhum salto encontrado nesta Amostragem.")
                                  : QString());
  // An index of -1 gives no jump, which clears the chart marks, the table and the type label.
  mostrarSalto(cbSalto->currentIndex());
}

void TfrmAnaliseSalto::mostrarSalto(int indice) {
  // Any index outside the jump list, such as -1 from an empty list, gives nullptr.
  const ResultadoSalto* salto =
      indice >= 0 && indice < int(resultado_.saltos.size()) ? &resultado_.saltos[indice] : nullptr;
  grAnalise->mostrarSalto(salto);
  modelo_->definir(salto, resultado_.lados);
  lbTipo->setText(salto ? QStringLiteral("Tipo: %1 (%2)")
                              .arg(nomeTipoSalto(salto->tipo), salto->tipoInformado
                                                                   ? QStringLiteral("escolhido")
                                                                   : QStringLiteral("automático"))
                        : QString());
  // The chosen jump's own notes come first, then the notes for the whole trial; "Nenhum aviso" is
  // shown only when both are empty.
  QStringList avisos = salto ? salto->avisos : QStringList();
  avisos += resultado_.avisos;
  lsAvisos->clear();
  lsAvisos->addItems(avisos.isEmpty() ? QStringList{QStringLiteral("Nenhum aviso")} : avisos);
}

void TfrmAnaliseSalto::btExportarGraficoClick() {
  // The picture window takes the size of the browser this window was opened from.
  const QSize tamanho = parentWidget() ? parentWidget()->size() : size();
  // The picture window is destroyed when this method returns, after exec() ends.
  auto visualizacao = std::make_unique<TfrmVisuGrafico>(principal_, tamanho, this);
  principal_.CentralizarJanela(visualizacao.get());
  // The chart is rendered at the size the picture window asks for, not at its size on screen.
  visualizacao->definirFigura(grAnalise->figura(visualizacao->tamanhoDaFigura()));
  visualizacao->exec();
}

void ExecutarAnaliseSalto(OperacoesPrincipais& principal, TfrmDM& dm, QWidget* pai) {
  // Nothing opens when the trials query is closed or has no current record.
  if (!dm.qAvaliacoes().active() || dm.qAvaliacoes().isEmpty()) return;
  AmostragemGravada amostragem;
  QString erro;
  // A failed read shows its error in a critical message box and the window is not opened.
  if (!AmostragemAtual(dm, amostragem, erro)) {
    Mensagem(pai, erro, QMessageBox::Critical);
    return;
  }
  // The window lives only for the modal run and is deleted on return.
  auto janela = std::make_unique<TfrmAnaliseSalto>(principal, std::move(amostragem), pai);
  principal.CentralizarJanela(janela.get());
  janela->exec();
}
