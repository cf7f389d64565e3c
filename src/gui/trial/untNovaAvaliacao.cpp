/*
 * The new-trial dialog builds its controls and layout and fills the evaluated, group, evaluator
 * and template lists from the datasets. It keeps the evaluated code, name and nickname lists, and
 * the group code, name and season lists, in step whichever one the user picks in, writing the
 * chosen group code through the caller's reference. It checks whether the spreadsheet engine
 * starts and is recent enough before enabling automatic export, and validates the fields before
 * accepting. The user's choices can be read out with escolhas and put back with restaurar. The
 * engine is quit and released whenever the dialog closes.
 */
#include "gui/trial/untNovaAvaliacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <optional>

#include "core/device/MonitorDePlataformas.h"
#include "core/records/Conjunto.h"
#include "core/records/untDM.h"
#include "core/reports/ExportacaoAmostragem.h"
#include "core/reports/ModelosPlanilha.h"
#include "core/reports/MotorPlanilhas.h"
#include "core/settings/ArquivoConfiguracao.h"
#include "core/trial/Idade.h"
#include "gui/app/CorDaJanela.h"
#include "gui/app/FaixaDeMoldura.h"
#include "gui/app/FiltroNumerico.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/calibration/untCalibracao.h"
#include "gui/records/CamposDeDialogo.h"
#include "gui/records/untNovoAvaliado.h"
#include "gui/records/untNovoAvaliador.h"
#include "gui/records/untNovoGrupo.h"
#include "gui/trial/ListasDeEscolha.h"
#include "gui/trial/NovoRegistro.h"

namespace {

// The group name whose season list is emptied rather than filled; the comparison is
// case-sensitive.
const QString kIndividual = QStringLiteral("INDIVIDUAL");

// A mass as typed, with the decimal comma; nothing when it is no number.
std::optional<double> LerPeso(const QString& texto) {
  double valor = 0;
  if (!TextoParaDecimal(texto, &valor)) return std::nullopt;
  return valor;
}

// True only for a whole number above 0: "", "0", "-3" and "2,5" all give false.
bool Positivo(const QString& texto) {
  bool numero = false;
  const int valor = texto.toInt(&numero);
  return numero && valor > 0;
}

// A buddy lets the label's shortcut move focus to its control.
QLabel* Rotulo(const QString& texto, QWidget* pai, QWidget* parceiro = nullptr) {
  auto* rotulo = new QLabel(texto, pai);
  if (parceiro) rotulo->setBuddy(parceiro);
  return rotulo;
}

}  // namespace

using namespace ListasDeEscolha;

TfrmNovaAvaliacao::TfrmNovaAvaliacao(OperacoesPrincipais& principal, TfrmDM& dm,
                                     MonitorDePlataformas& monitor, const Pastas& pastas,
                                     std::int32_t& grupoSelecionado, QWidget* pai,
                                     VersaoDoMotor versaoDoMotor)
    : Dialogo(pai),
      principal_(principal),
      dm_(dm),
      monitor_(monitor),
      pastas_(pastas),
      grupoSelecionado_(grupoSelecionado) {
  setObjectName("frmNovaAvaliacao");
  setWindowTitle(QStringLiteral("Nova Avaliação"));
  PintarJanela(this);
  // Controls must exist before the layout places them. They must also exist before VerificarMotor
  // sets tooltips on the export controls and before the lists are filled.
  CriarControles();
  MontarLayout();

  // When a version function is given, it answers in place of the engine's own query, though the
  // engine is still created.
  VerificarMotor(versaoDoMotor);
  PreencherAvaliados();
  PreencherGrupos();
  PreencherAvaliadores();
  PreencherModelos();

  // Every trial belongs to a group; without a choice it is the individual one, code 0.
  Selecionar(cpGrupo, QStringLiteral("0"));
  // The name list is matched to whatever name the row with code 0 holds.
  const int individual = LinhaDoCodigo(dm_.qGrupos(), QStringLiteral("Grupo"), "0");
  Selecionar(cpGrupoNome, dm_.qGrupos().valorNaLinha(individual, "Nome").toString());
  // Written through the caller's reference, so the caller sees group 0 until the user picks
  // another.
  grupoSelecionado_ = 0;
}

TfrmNovaAvaliacao::~TfrmNovaAvaliacao() = default;

void TfrmNovaAvaliacao::CriarControles() {
  // Read-only boxes are also disabled, so they take no focus and Tab passes over them.
  const auto texto = [this](const char* nome, bool somenteLeitura) {
    auto* caixa = new QLineEdit(this);
    caixa->setObjectName(nome);
    if (somenteLeitura) {
      caixa->setReadOnly(true);
      caixa->setEnabled(false);
    }
    return caixa;
  };
  const auto lista = [this](const char* nome) {
    auto* c = new QComboBox(this);
    c->setObjectName(nome);
    // Not editable, so only listed entries can be chosen, and index -1 means nothing is chosen,
    // which btIniciarClick tests.
    c->setEditable(false);
    return c;
  };
  const auto botao = [this](const char* nome, const QString& rotulo, const QString& dica) {
    auto* b = new QPushButton(rotulo, this);
    b->setObjectName(nome);
    b->setToolTip(dica);
    return b;
  };
  const auto marca = [this](const char* nome, const QString& rotulo, bool marcada) {
    auto* c = new QCheckBox(rotulo, this);
    c->setObjectName(nome);
    c->setChecked(marcada);
    return c;
  };
  const auto giro = [this](const char* nome, int minimo, int maximo) {
    auto* s = new QSpinBox(this);
    s->setObjectName(nome);
    s->setRange(minimo, maximo);
    // The spin boxes start at their minimum and stay disabled until their check box is ticked,
    // through the toggled connections below.
    s->setValue(minimo);
    s->setEnabled(false);
    return s;
  };

  // Created in the order of the focus chain.
  cpAvaliacao = texto("cpAvaliacao", true);
  cpData = texto("cpData", true);
  cpAvaliador = lista("cpAvaliador");
  btNovoAvaliador = botao("btNovoAvaliador", QStringLiteral("+"), QStringLiteral("Novo Avaliador"));
  cpAvaliado = lista("cpAvaliado");
  btNovoAvaliado = botao("btNovoAvaliado", QStringLiteral("+"), QStringLiteral("Novo Avaliado"));
  cpNome = lista("cpNome");
  cpApelido = lista("cpApelido");
  cpSexo = texto("cpSexo", true);
  cpIdade = texto("cpIdade", true);
  cpPeso = texto("cpPeso", false);
  AceitarSoNumeros(cpPeso);
  // The filter formats or rejects the mass when focus leaves the box, in eventFilter and
  // cpPesoExit.
  cpPeso->installEventFilter(this);
  cpUtilizarMC = marca("cpUtilizarMC", QStringLiteral("Utilizar MC informada"), false);
  cpSinalSonoroMC =
      marca("cpSinalSonoroMC", QStringLiteral("Sinal sonoro após cálculo da MC"), true);
  cpGrupo = lista("cpGrupo");
  btNovoGrupo = botao("btNovoGrupo", QStringLiteral("+"), QStringLiteral("Novo Grupo"));
  cpGrupoNome = lista("cpGrupoNome");
  cpTemporada = lista("cpTemporada");
  cpExercicio = texto("cpExercicio", false);
  CamposDeDialogo::ForcarMaiusculas(cpExercicio);
  cpObs = new QPlainTextEdit(this);
  cpObs->setObjectName("cpObs");
  // Tab leaves the notes instead of inserting a tab character.
  cpObs->setTabChangesFocus(true);
  cpObs->setFixedHeight(64);
  cpObs->installEventFilter(this);
  cbDuracaoTotal = marca("cbDuracaoTotal", QStringLiteral("Duração Total da Avaliação:"), false);
  cpDuracaoTotal = giro("cpDuracaoTotal", 3, 240);
  cbTempoRegressivo =
      marca("cbTempoRegressivo", QStringLiteral("Tempo Regressivo:                  (s)"), false);
  cpTempoRegressivo = giro("cpTempoRegressivo", 1, 60);
  cpSinalSonoroTempoRegressivo =
      marca("cpSinalSonoroTempoRegressivo", QStringLiteral("Sinal sonoro"), true);

  pnExportarAutoExcel = new QFrame(this);
  pnExportarAutoExcel->setObjectName("pnExportarAutoExcel");
  pnExportarAutoExcel->setFrameShape(QFrame::StyledPanel);
  // Created first, so that it lies behind the panel's controls and shows its hint around them.
  lbFundoExportar = new QLabel(pnExportarAutoExcel);
  lbFundoExportar->setObjectName("lbFundoExportar");
  cpExportarAutoExcel =
      new QCheckBox(QStringLiteral("Exportar automaticamente para Excel após coleta de dados"),
                    pnExportarAutoExcel);
  cpExportarAutoExcel->setObjectName("cpExportarAutoExcel");
  lbModelo = new QLabel(QStringLiteral("Modelo"), pnExportarAutoExcel);
  lbModelo->setObjectName("lbModelo");
  cpPlanilhaModelo = new QComboBox(pnExportarAutoExcel);
  cpPlanilhaModelo->setObjectName("cpPlanilhaModelo");
  lbModelo->setBuddy(cpPlanilhaModelo);

  cpManterDados = marca("cpManterDados", QStringLiteral("Manter dados"), false);
  btParametros =
      botao("btParametros", QStringLiteral("&Parâmetros"), QStringLiteral("Parâmetros do Sistema"));
  btIniciar = botao("btIniciar", QStringLiteral("&Iniciar Avaliação"), QString());
  btCancelar = botao("btCancelar", QStringLiteral("C&ancelar"), QString());
  definirBotaoCancelar(btCancelar);

  // Keeps the three "+" buttons narrow beside their lists.
  for (QPushButton* novo : {btNovoAvaliador, btNovoAvaliado, btNovoGrupo}) novo->setFixedWidth(28);

  // activated fires only on a user's choice, not on setCurrentIndex. The Selecionar calls inside
  // the handlers therefore never set off one another.
  connect(cpAvaliado, &QComboBox::activated, this, &TfrmNovaAvaliacao::cpAvaliadoChange);
  connect(cpNome, &QComboBox::activated, this, &TfrmNovaAvaliacao::cpNomeChange);
  connect(cpApelido, &QComboBox::activated, this, &TfrmNovaAvaliacao::cpApelidoChange);
  connect(cpGrupo, &QComboBox::activated, this, &TfrmNovaAvaliacao::cpGrupoChange);
  connect(cpGrupoNome, &QComboBox::activated, this, &TfrmNovaAvaliacao::cpGrupoNomeChange);
  connect(cpTemporada, &QComboBox::activated, this, &TfrmNovaAvaliacao::cpTemporadaChange);
  connect(cbDuracaoTotal, &QCheckBox::toggled, cpDuracaoTotal, &QWidget::setEnabled);
  connect(cbTempoRegressivo, &QCheckBox::toggled, cpTempoRegressivo, &QWidget::setEnabled);
  connect(btNovoAvaliador, &QPushButton::clicked, this, &TfrmNovaAvaliacao::btNovoAvaliadorClick);
  connect(btNovoAvaliado, &QPushButton::clicked, this, &TfrmNovaAvaliacao::btNovoAvaliadoClick);
  connect(btNovoGrupo, &QPushButton::clicked, this, &TfrmNovaAvaliacao::btNovoGrupoClick);
  connect(btParametros, &QPushButton::clicked, this, &TfrmNovaAvaliacao::btParametrosClick);
  connect(btIniciar, &QPushButton::clicked, this, &TfrmNovaAvaliacao::btIniciarClick);
  // Cancel rejects, which passes through done and so quits the engine.
  connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmNovaAvaliacao::MontarLayout() {
  auto* grade = new QGridLayout;
  int linha = 0;
  // Puts a label at coluna and its field at coluna + 1, spanning largura columns. linha is
  // captured by reference, so each ++linha moves the later pairs down.
  const auto par = [&](int coluna, const QString& texto, QWidget* campo, int largura = 1) {
    grade->addWidget(Rotulo(texto, this, campo), linha, coluna);
    grade->addWidget(campo, linha, coluna + 1, 1, largura);
  };
  par(0, QStringLiteral("Amostragem"), cpAvaliacao);
  par(3, QStringLiteral("Data"), cpData);
  ++linha;
  par(0, QStringLiteral("Avaliador"), cpAvaliador, 4);
  grade->addWidget(btNovoAvaliador, linha, 5);
  ++linha;
  par(0, QStringLiteral("Avaliado"), cpAvaliado);
  grade->addWidget(btNovoAvaliado, linha, 2);
  par(3, QStringLiteral("Nome"), cpNome, 3);
  ++linha;
  par(0, QStringLiteral("Apelido"), cpApelido);
  par(3, QStringLiteral("Sexo"), cpSexo);
  par(5, QStringLiteral("Idade"), cpIdade);
  ++linha;
  par(0, QStringLiteral("MC (Kg)"), cpPeso);
  grade->addWidget(cpUtilizarMC, linha, 3, 1, 2);
  grade->addWidget(cpSinalSonoroMC, linha, 5, 1, 2);
  ++linha;
  par(0, QStringLiteral("Grupo"), cpGrupo);
  grade->addWidget(btNovoGrupo, linha, 2);
  par(3, QStringLiteral("Nome"), cpGrupoNome);
  par(5, QStringLiteral("Temporada"), cpTemporada);
  ++linha;
  par(0, QStringLiteral("Exercício"), cpExercicio, 6);
  ++linha;
  par(0, QStringLiteral("Observações"), cpObs, 6);
  ++linha;
  grade->addWidget(cbDuracaoTotal, linha, 0, 1, 2);
  grade->addWidget(cpDuracaoTotal, linha, 2);
  grade->addWidget(Rotulo(QStringLiteral("(s)"), this, cpDuracaoTotal), linha, 3);
  ++linha;
  grade->addWidget(cbTempoRegressivo, linha, 0, 1, 2);
  grade->addWidget(cpTempoRegressivo, linha, 2);
  grade->addWidget(cpSinalSonoroTempoRegressivo, linha, 3, 1, 2);

  auto* painel = new QGridLayout(pnExportarAutoExcel);
  // The background label spans both rows and columns of the panel, with the check box on top of
  // its first row.
  painel->addWidget(lbFundoExportar, 0, 0, 2, 2);
  painel->addWidget(cpExportarAutoExcel, 0, 0, 1, 2);
  painel->addWidget(lbModelo, 1, 0);
  painel->addWidget(cpPlanilhaModelo, 1, 1);
  painel->setColumnStretch(1, 1);

  auto* botoes = new QHBoxLayout;
  botoes->addWidget(cpManterDados);
  botoes->addWidget(btParametros);
  botoes->addStretch();
  botoes->addWidget(btIniciar);
  botoes->addWidget(btCancelar);

  auto* imFundo = new QLabel(this);
  imFundo->setObjectName("imFundo");
  imFundo->setPixmap(FaixaDeMoldura(principal_.imagens(), 560));
  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(imFundo);
  coluna->addLayout(grade);
  coluna->addWidget(pnExportarAutoExcel);
  coluna->addLayout(botoes);
}

void TfrmNovaAvaliacao::VerificarMotor(const VersaoDoMotor& versaoDoMotor) {
  // The engine is created before the version is known and released again if no version is found.
  motor_ = std::make_unique<MotorPlanilhas>();
  const std::optional<QString> versao =
      versaoDoMotor ? versaoDoMotor() : std::optional<QString>(motor_->versao());
  QString dica;
  // Without a version the engine is dropped, so ModeloSemEntradaDeDados rejects every template and
  // done has nothing to quit.
  if (!versao) {
    motor_.reset();
    estadoMotor_ = kMotorIndisponivel;
    dica = QStringLiteral(
        "Não foi possível iniciar o Excel! Verifique se o mesmo está instalado corretamente");
  } else {
    // When neither failure applies, estadoMotor_ keeps the value it already had. The export
    // controls are enabled only when that value is kMotorUtilizavel.
    if (!VersaoSuportada(*versao)) {
      estadoMotor_ = kMotorAntigo;
      dica = QStringLiteral("Versão do Excel não suportada! Utilize o Excel 2007 ou superior.");
    }
  }
  // The background label is in this list but not in the disabling one, so its tooltip can explain
  // why the other controls are greyed. An empty dica clears every tooltip.
  for (QWidget* w : std::initializer_list<QWidget*>{cpExportarAutoExcel, lbModelo, cpPlanilhaModelo,
                                                    lbFundoExportar})
    w->setToolTip(dica);
  for (QWidget* w :
       std::initializer_list<QWidget*>{cpExportarAutoExcel, lbModelo, cpPlanilhaModelo})
    w->setEnabled(estadoMotor_ == kMotorUtilizavel);
}

// Codes keep the dataset order while names and nicknames are sorted, and empty nicknames are
// skipped. The lists' indexes therefore do not line up, and every selection between them goes by
// text.
void TfrmNovaAvaliacao::PreencherAvaliados() {
  const Conjunto& avaliados = dm_.qAvaliados();
  QStringList codigos, nomes, apelidos;
  for (int linha = 0; linha < avaliados.recordCount(); ++linha) {
    codigos << avaliados.valorNaLinha(linha, "Avaliado").toString();
    nomes << avaliados.valorNaLinha(linha, "Nome").toString();
    const QString apelido = avaliados.valorNaLinha(linha, "Apelido").toString();
    if (!apelido.isEmpty()) apelidos << apelido;
  }
  PreencherEmOrdem(cpAvaliado, codigos);
  PreencherOrdenado(cpNome, nomes);
  PreencherOrdenado(cpApelido, apelidos);
}

void TfrmNovaAvaliacao::PreencherGrupos() {
  const Conjunto& grupos = dm_.qGrupos();
  QStringList codigos, nomes;
  for (int linha = 0; linha < grupos.recordCount(); ++linha) {
    codigos << grupos.valorNaLinha(linha, "Grupo").toString();
    nomes << grupos.valorNaLinha(linha, "Nome").toString();
  }
  PreencherEmOrdem(cpGrupo, codigos);
  PreencherOrdenado(cpGrupoNome, nomes);
}

void TfrmNovaAvaliacao::PreencherAvaliadores() {
  const Conjunto& avaliadores = dm_.qAvaliadores();
  // The leading empty entry lets the evaluator stay blank; as an empty text it sorts first.
  QStringList nomes{QString()};
  for (int linha = 0; linha < avaliadores.recordCount(); ++linha)
    nomes << avaliadores.valorNaLinha(linha, "Nome").toString();
  PreencherOrdenado(cpAvaliador, nomes);
}

void TfrmNovaAvaliacao::PreencherModelos() {
  cpPlanilhaModelo->clear();
  // The blank workbook sits at index 0. btIniciarClick relies on this to skip the template check
  // for it.
  cpPlanilhaModelo->addItem(kPastaDeTrabalhoEmBranco);
  // Template names are later appended to the templates folder to form a path, in
  // ModeloSemEntradaDeDados.
  cpPlanilhaModelo->addItems(ListarModelos(pastas_.modelos));
  cpPlanilhaModelo->setCurrentIndex(0);
}

void TfrmNovaAvaliacao::definirNumero(int avaliacao) {
  cpAvaliacao->setText(QString::number(avaliacao));
}

void TfrmNovaAvaliacao::definirData(const QDate& data) {
  // Day, month and four-digit year, separated by slashes.
  cpData->setText(data.toString(QStringLiteral("dd/MM/yyyy")));
}

void TfrmNovaAvaliacao::showEvent(QShowEvent* evento) {
  Dialogo::showEvent(evento);
  // Focus goes to the evaluator each time the window is shown.
  cpAvaliador->setFocus(Qt::OtherFocusReason);
}

bool TfrmNovaAvaliacao::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == cpPeso && evento->type() == QEvent::FocusOut) {
    // Only a move to another control of this window leaves the box, not a window switch.
    const auto razao = static_cast<QFocusEvent*>(evento)->reason();
    if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) cpPesoExit();
  } else if (objeto == cpObs && evento->type() == QEvent::KeyPress) {
    // The note takes no line breaks: ENTER moves on, as everywhere in the window.
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      focusNextChild();
      // Returning true consumes the key, so no line break reaches the note.
      return true;
    }
  }
  return Dialogo::eventFilter(objeto, evento);
}

void TfrmNovaAvaliacao::done(int resultado) {
  // done runs on accept, reject and any other close, so the engine is quit on every path.
  if (motor_) {
    motor_->sair();
    motor_.reset();
  }
  Dialogo::done(resultado);
}

// The list the user picked in is left untouched and the others are set to the chosen row. An empty
// nickname matches no entry, since empty ones were skipped, so that list is cleared.
void TfrmNovaAvaliacao::MostrarAvaliado(int linha, const QComboBox* escolhida) {
  const Conjunto& avaliados = dm_.qAvaliados();
  if (escolhida != cpAvaliado)
    Selecionar(cpAvaliado, avaliados.valorNaLinha(linha, "Avaliado").toString());
  if (escolhida != cpNome) Selecionar(cpNome, avaliados.valorNaLinha(linha, "Nome").toString());
  if (escolhida != cpApelido)
    Selecionar(cpApelido, avaliados.valorNaLinha(linha, "Apelido").toString());
  // The age is counted from the stored birth date to today.
  const QDate nascimento = avaliados.valorNaLinha(linha, "Nascimento").toDateTime().date();
  cpIdade->setText(QString::number(IdadeDoAvaliado(nascimento, QDate::currentDate())));
  // Any value but "F", including an empty one, shows MASCULINO.
  cpSexo->setText(avaliados.valorNaLinha(linha, "Sexo").toString() == QLatin1String("F")
                      ? QStringLiteral("FEMININO")
                      : QStringLiteral("MASCULINO"));
}

void TfrmNovaAvaliacao::cpAvaliadoChange() {
  if (cpAvaliado->currentText().isEmpty()) return;
  const int linha = LinhaDoCodigo(dm_.qAvaliados(), "Avaliado", cpAvaliado->currentText());
  if (linha >= 0) MostrarAvaliado(linha, cpAvaliado);
}

void TfrmNovaAvaliacao::cpNomeChange() {
  if (cpNome->currentText().isEmpty()) return;
  const int linha = LinhaDoTexto(dm_.qAvaliados(), "Nome", cpNome->currentText());
  if (linha >= 0) MostrarAvaliado(linha, cpNome);
}

void TfrmNovaAvaliacao::cpApelidoChange() {
  if (cpApelido->currentText().isEmpty()) return;
  const int linha = LinhaDoTexto(dm_.qAvaliados(), "Apelido", cpApelido->currentText());
  if (linha >= 0) MostrarAvaliado(linha, cpApelido);
}

void TfrmNovaAvaliacao::cpGrupoChange() {
  if (cpGrupo->currentText().isEmpty()) return;
  const Conjunto& grupos = dm_.qGrupos();
  const int linha = LinhaDoCodigo(grupos, "Grupo", cpGrupo->currentText());
  if (linha < 0) return;
  // Written through to the caller before the name and seasons follow.
  grupoSelecionado_ = grupos.valorNaLinha(linha, "Grupo").toInt();
  Selecionar(cpGrupoNome, grupos.valorNaLinha(linha, "Nome").toString());
  PreencherTemporadas();
}

void TfrmNovaAvaliacao::cpGrupoNomeChange() {
  const QString nome = cpGrupoNome->currentText();
  if (nome.isEmpty()) return;
  const Conjunto& grupos = dm_.qGrupos();
  const int linha = LinhaDoTexto(grupos, "Nome", nome);
  if (linha < 0) return;
  grupoSelecionado_ = grupos.valorNaLinha(linha, "Grupo").toInt();
  // INDIVIDUAL has no seasons to offer, so its list is emptied.
  if (nome == kIndividual)
    cpTemporada->clear();
  else
    PreencherTemporadas();
  // The code list follows the first row with this name, whichever season the group has.
  Selecionar(cpGrupo, grupos.valorNaLinha(linha, "Grupo").toString());
}

void TfrmNovaAvaliacao::cpTemporadaChange() {
  // Nothing is done until both a group code and a season are chosen.
  if (cpGrupo->currentText().isEmpty() || cpTemporada->currentIndex() < 0) return;
  // Groups that share a name differ by season: the season picks the trial's group, while the
  // code list keeps showing the first of them.
  const Conjunto& grupos = dm_.qGrupos();
  const QString nome = cpGrupoNome->currentText();
  const QString temporada = cpTemporada->currentText();
  // Name and season are compared exactly, unlike LinhaDoTexto, which ignores case.
  const int linha = PrimeiraLinha(grupos, [&](int l) {
    return grupos.valorNaLinha(l, "Nome").toString() == nome &&
           grupos.valorNaLinha(l, "Temporada").toString() == temporada;
  });
  if (linha >= 0) grupoSelecionado_ = grupos.valorNaLinha(linha, "Grupo").toInt();
}

void TfrmNovaAvaliacao::PreencherTemporadas() {
  const Conjunto& grupos = dm_.qGrupos();
  const QString nome = cpGrupoNome->currentText();
  QStringList temporadas;
  for (int linha = 0; linha < grupos.recordCount(); ++linha)
    if (grupos.valorNaLinha(linha, "Nome").toString() == nome)
      temporadas << grupos.valorNaLinha(linha, "Temporada").toString();
  PreencherOrdenado(cpTemporada, temporadas);
  // Preselects the season of the group now chosen, which both callers set just before calling
  // this.
  const int atual = LinhaDoCodigo(grupos, "Grupo", QString::number(grupoSelecionado_));
  if (atual >= 0) Selecionar(cpTemporada, grupos.valorNaLinha(atual, "Temporada").toString());
}

void TfrmNovaAvaliacao::cpPesoExit() {
  // Guards against running again while the message box and the refocus move focus.
  if (conferindoPeso_) return;
  const QString texto = cpPeso->text();
  if (texto.isEmpty()) {
    cpPeso->setText(QStringLiteral("0,0"));
    return;
  }
  // Text that is no number, or a negative value, reads as -1 and is rejected.
  const double peso = LerPeso(texto).value_or(-1);
  if (peso >= 0) {
    // One decimal with a comma: "72,46" reads as 72.46, "%6.1f" gives "  72.5", and trimming and
    // the comma give "72,5".
    cpPeso->setText(QString::asprintf("%6.1f", peso).trimmed().replace(u'.', u','));
    return;
  }
  conferindoPeso_ = true;
  Mensagem(this, QStringLiteral("O Peso informado não é válido!"), QMessageBox::Critical);
  cpPeso->setFocus(Qt::OtherFocusReason);
  conferindoPeso_ = false;
}

void TfrmNovaAvaliacao::btNovoAvaliadorClick() {
  Conjunto& avaliadores = dm_.qAvaliadores();
  TfrmNovoAvaliador dialogo(avaliadores, this);
  principal_.CentralizarJanela(&dialogo);
  dialogo.setWindowTitle(QStringLiteral("Novo Avaliador"));
  dialogo.btInserir->setText(QStringLiteral("&Inserir"));
  // On success the evaluator list is refilled and the new name is selected by looking the key up
  // in the reloaded dataset.
  const std::optional<qint64> chave =
      RegistrarNovo(dialogo, avaliadores, QStringLiteral("Avaliador"));
  if (!chave) return;
  PreencherAvaliadores();
  const int linha = LinhaDoCodigo(avaliadores, "Avaliador", QString::number(*chave));
  if (linha >= 0) Selecionar(cpAvaliador, avaliadores.valorNaLinha(linha, "Nome").toString());
}

void TfrmNovaAvaliacao::btNovoAvaliadoClick() {
  Conjunto& avaliados = dm_.qAvaliados();
  TfrmNovoAvaliado dialogo(avaliados, this);
  principal_.CentralizarJanela(&dialogo);
  dialogo.setWindowTitle(QStringLiteral("Novo Avaliado"));
  dialogo.btInserir->setText(QStringLiteral("&Inserir"));
  // Birth date and sex start blank, so the user must fill them.
  dialogo.cpNascimento->clear();
  dialogo.cpSexo->setCurrentIndex(-1);
  const std::optional<qint64> chave = RegistrarNovo(dialogo, avaliados, QStringLiteral("Avaliado"));
  if (!chave) return;
  PreencherAvaliados();
  Selecionar(cpAvaliado, QString::number(*chave));
  // Selecting by code emits no activated signal, so the handler is called directly to fill name,
  // nickname, age and sex.
  cpAvaliadoChange();
}

void TfrmNovaAvaliacao::btNovoGrupoClick() {
  Conjunto& grupos = dm_.qGrupos();
  TfrmNovoGrupo dialogo(grupos, this);
  principal_.CentralizarJanela(&dialogo);
  dialogo.setWindowTitle(QStringLiteral("Novo Grupo"));
  dialogo.btInserir->setText(QStringLiteral("&Inserir"));
  const std::optional<qint64> chave = RegistrarNovo(dialogo, grupos, QStringLiteral("Grupo"));
  if (!chave) return;
  PreencherGrupos();
  Selecionar(cpGrupo, QString::number(*chave));
  // The handler is called directly for the same reason, filling the group name, seasons and chosen
  // code.
  cpGrupoChange();
}

void TfrmNovaAvaliacao::btParametrosClick() {
  // Monitoring is paused while calibration runs and resumed once the window has closed.
  principal_.MonitorarPlataformas(false);
  {
    TfrmCalibracao calibracao(principal_, monitor_, this);
    principal_.CentralizarJanela(&calibracao);
    calibracao.exec();
    // The calibration window may have switched platforms on or off in the settings file.
    const ArquivoConfiguracao conf(pastas_.arquivoConfiguracao);
    for (int n = 1; n <= 2; ++n)
      monitor_.parametros().plataforma(n).Ativa = conf.lerBooleano(ChavePlataforma("Ativa", n));
  }
  principal_.MonitorarPlataformas(true);
}

bool TfrmNovaAvaliacao::ModeloSemEntradaDeDados() {
  // Without the engine no template can be searched, so none can be trusted.
  if (!motor_) return true;
  // The path is the templates folder followed by the chosen template's name.
  return !LocalizarEntradaDeDados(*motor_, pastas_.modelos + cpPlanilhaModelo->currentText())
              .encontrada;
}

void TfrmNovaAvaliacao::btIniciarClick() {
  // Each refusal shows its message and returns focus to the offending control; return recusar(...)
  // ends the click there.
  const auto recusar = [this](const char* texto, QWidget* foco,
                              QMessageBox::Icon icone = QMessageBox::Warning) {
    Mensagem(this, QString::fromUtf8(texto), icone);
    foco->setFocus(Qt::OtherFocusReason);
  };
  if (cpAvaliado->currentIndex() < 0) return recusar("O Avaliado deve ser informado!", cpAvaliado);
  if (cpGrupo->currentIndex() < 0) return recusar("O Grupo deve ser informado!", cpGrupo);
  // An empty or non-numeric mass fails here, while "0,0", the default set on leaving the box,
  // passes.
  if (LerPeso(cpPeso->text()).value_or(-1) < 0)
    return recusar("O Peso deve ser  informado.", cpPeso);
  // cleanText is the spin box's number without prefix or suffix.
  if (cbTempoRegressivo->isChecked() && !Positivo(cpTempoRegressivo->cleanText()))
    return recusar("O Tempo Regressivo deve ser  informado.", cpTempoRegressivo);
  if (cbDuracaoTotal->isChecked() && !Positivo(cpDuracaoTotal->cleanText()))
    return recusar("A Duração Total deve ser  informada.", cpDuracaoTotal);
  if (cpExportarAutoExcel->isChecked()) {
    if (cpPlanilhaModelo->count() == 0)
      return recusar("A Planilha Modelo deve ser informada!", cpPlanilhaModelo);
    // The blank workbook needs no template, so nothing is opened for it.
    if (cpPlanilhaModelo->currentIndex() > 0 && ModeloSemEntradaDeDados())
      return recusar(
          "Não foi possível encontrar a planilha Entrada de dados no Modelo selecionado para "
          "exportação para o Excel! Verifique o Modelo selecionado ou selecione outro Modelo.",
          cpPlanilhaModelo, QMessageBox::Critical);
  }
  // accept passes through done, which quits the engine.
  accept();
}

void TfrmNovaAvaliacao::restaurar(const EscolhasAmostragem& e) {
  Selecionar(cpAvaliador, e.Avaliador);
  // The evaluated person is selected and its handler called first, so name, nickname, age and sex
  // follow before the other fields.
  Selecionar(cpAvaliado, e.Avaliado);
  cpAvaliadoChange();
  cpPeso->setText(e.Peso);
  cpUtilizarMC->setChecked(e.UtilizarMC);
  cpSinalSonoroMC->setChecked(e.SinalSonoroMC);
  // The group handler sets the chosen code, the name and the seasons from the restored code.
  Selecionar(cpGrupo, e.Grupo);
  cpGrupoChange();
  cpExercicio->setText(e.Exercicio);
  cpObs->setPlainText(e.Obs);
  cbDuracaoTotal->setChecked(e.DuracaoTotal);
  cpDuracaoTotal->setValue(e.DuracaoTotalTempo);
  // toggled fires only on a change of state, so enabling is set explicitly to match the restored
  // box.
  cpDuracaoTotal->setEnabled(e.DuracaoTotal);
  cbTempoRegressivo->setChecked(e.TempoRegressivo);
  cpTempoRegressivo->setValue(e.TempoRegressivoTempo);
  cpTempoRegressivo->setEnabled(e.TempoRegressivo);
  cpSinalSonoroTempoRegressivo->setChecked(e.SinalSonoroTempoRegressivo);
  cpExportarAutoExcel->setChecked(e.ExportarAutoExcel);
  // A stored index outside the current list, such as when templates were removed since, keeps the
  // present choice.
  if (e.PlanilhaModelo >= 0 && e.PlanilhaModelo < cpPlanilhaModelo->count())
    cpPlanilhaModelo->setCurrentIndex(e.PlanilhaModelo);
}

// Lists are saved by text and restored by text through Selecionar; only the template is saved by
// index.
EscolhasAmostragem TfrmNovaAvaliacao::escolhas() const {
  EscolhasAmostragem e;
  e.Avaliador = cpAvaliador->currentText();
  e.Avaliado = cpAvaliado->currentText();
  e.Peso = cpPeso->text();
  e.UtilizarMC = cpUtilizarMC->isChecked();
  e.SinalSonoroMC = cpSinalSonoroMC->isChecked();
  e.Grupo = cpGrupo->currentText();
  e.Exercicio = cpExercicio->text();
  e.Obs = cpObs->toPlainText();
  e.DuracaoTotal = cbDuracaoTotal->isChecked();
  e.DuracaoTotalTempo = cpDuracaoTotal->value();
  e.TempoRegressivo = cbTempoRegressivo->isChecked();
  e.TempoRegressivoTempo = cpTempoRegressivo->value();
  e.SinalSonoroTempoRegressivo = cpSinalSonoroTempoRegressivo->isChecked();
  e.ExportarAutoExcel = cpExportarAutoExcel->isChecked();
  e.PlanilhaModelo = cpPlanilhaModelo->currentIndex();
  return e;
}

QString TfrmNovaAvaliacao::textoSexo() const {
  return cpSexo->text();
}

QString TfrmNovaAvaliacao::textoIdade() const {
  return cpIdade->text();
}

QString TfrmNovaAvaliacao::planilhaModelo() const {
  return cpPlanilhaModelo->currentText();
}

bool TfrmNovaAvaliacao::manterDados() const {
  return cpManterDados->isChecked();
}
