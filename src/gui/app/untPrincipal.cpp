/*
 * Builds and runs the program's main window: the constructor opens the database, reads the
 * settings, creates the commands, menus, toolbar and central area, then wires the collection
 * command and the progress window. The command members are created first, and every later step
 * (menu, toolbar buttons, icons, enabling) works through those same QAction pointers. A timer
 * polls MonitorDePlataformas and paints the two platform panels; it starts on the first show and
 * slows from 100 ms to 3000 ms once ports are found. Layout is manual: each resize of the central
 * form recomputes the toolbar spacer and the centre geometry. Other windows reach this one through
 * the OperacoesPrincipais overrides defined here.
 */
#include "gui/app/untPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

#include <tuple>

#include "core/records/untDM.h"
#include "core/settings/ArquivoConfiguracao.h"
#include "core/settings/untTiposFuncoes.h"
#include "gui/analysis/ComandoExportarResultados.h"
#include "gui/analysis/untAnaliseSalto.h"
#include "gui/app/CentrarSobre.h"
#include "gui/app/CorDaJanela.h"
#include "gui/app/ExecutarJanela.h"
#include "gui/app/PainelPlataforma.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/app/untImagens.h"
#include "gui/app/untProgBar.h"
#include "gui/backup/untBackup.h"
#include "gui/calibration/untCalibracao.h"
#include "gui/device/untConfCOM.h"
#include "gui/records/untCadAvaliados.h"
#include "gui/records/untCadGrupos.h"
#include "gui/records/untCadLaboratorio.h"
#include "gui/records/untConsulta.h"
#include "gui/reports/ExportacaoExcel.h"
#include "gui/reports/untSobreporGrafico.h"
#include "gui/trial/ComandoNovaAvaliacao.h"
#include "gui/trial/GraficoAmostragem.h"
#include "gui/trial/Sons.h"

namespace {

const QColor kCorFundo(96, 0, 0);
const QColor kCorTextoColeta(128, 0, 0);

// Width of the toolbar's fixed part right of the spacer, as designed: the status panels, the
// logo, the separators and the band all fit in it.
constexpr int kLarguraFixaDireita = 445;
constexpr int kLarguraSeparador = 8;
constexpr int kSeparadoresDireita = 3;
constexpr int kLarguraLogoBarra = 156;
// With the values above: 445 − 2·90 − 156 − 2·3·8 = 445 − 180 − 156 − 48 = 61 px, the fixed width
// given to the band picture.
constexpr int kLarguraFaixa =
    kLarguraFixaDireita - 2 * 90 - kLarguraLogoBarra - 2 * kSeparadoresDireita * kLarguraSeparador;

// Takes the palette by value, so the caller's palette is untouched and the changed copy is
// returned for setPalette.
QPalette PaletaCom(QPalette paleta, QPalette::ColorRole papel, const QColor& cor) {
  paleta.setColor(papel, cor);
  return paleta;
}

// A sunken vertical line of fixed width kLarguraSeparador, parented so that Qt ownership disposes
// of it with the toolbar.
QWidget* Separador(QWidget* pai) {
  auto* separador = new QFrame(pai);
  separador->setFrameShape(QFrame::VLine);
  separador->setFrameShadow(QFrame::Sunken);
  separador->setFixedSize(kLarguraSeparador, 34);
  return separador;
}

}  // namespace

TfrmPrincipal::TfrmPrincipal(QWidget* pai) : QMainWindow(pai) {
  setObjectName("frmPrincipal");

  // The folder set must exist before anything else: the database, the configuration file and the
  // sounds all take their paths from it.
  pastas_ = MontarPastas(QCoreApplication::applicationDirPath());
  std::ignore = CriarPastaDeConfiguracao(pastas_);  // a missing folder surfaces as a database error
  // Runs before the rest of start-up so that dm_ is set afterwards even when opening failed; the
  // later code dereferences it without a check.
  IniciarBanco();

  imagens_ = std::make_unique<TfrmImagens>();
  faceDeBotao_ = QApplication::palette().color(QPalette::Button);
  setPalette(PaletaCom(palette(), QPalette::Window, kCorJanela));
  // The icon lists depend on the current button face colour; faceDeBotao_ is kept so that
  // changeEvent can tell when they must be rebuilt.
  listas_ = ::MontarImagens(*imagens_, faceDeBotao_);

  // Order matters: the menu, toolbar and icon steps all read the QAction members that
  // CriarComandos fills, and CriarCentro must run before the collection command below takes
  // lbTeste and G1.
  CriarComandos();
  CriarMenu();
  CriarBarra();
  CriarCentro();
  AplicarImagensNosBotoes();
  setMinimumSize(812, 560);

  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

  const QString versao = VersaoDoPrograma();
  setWindowTitle(TituloComVersao(QString::fromLatin1(kTituloPrograma), versao));

  ArquivoConfiguracao configuracao(pastas_.arquivoConfiguracao);
  // An unreadable file keeps its keys: every write to it is refused until it can be read again.
  if (configuracao.leituraFalhou())
    Mensagem(this,
             configuracao.erro() +
                 QStringLiteral("\nAs configurações não serão gravadas enquanto ele não puder ser "
                                "lido."),
             QMessageBox::Critical);
  // Records the running version on every start; the result is ignored because a refused write was
  // already reported above.
  std::ignore = configuracao.gravarTexto(QStringLiteral("Versão"), versao);
  // parametros_ must be filled before the monitor is built from it.
  LerParametrosInicio(configuracao, &parametros_);

  monitor_ = std::make_unique<MonitorDePlataformas>(parametros_, pastas_.arquivoConfiguracao);
  tmSensor = new QTimer(this);
  tmSensor->setObjectName("tmSensor");
  // Fast polling while the platforms are being looked for; tmSensorTimer slows it once ports are
  // found. Nothing starts the timer here: showEvent does, on the first show.
  tmSensor->setInterval(100);
  connect(tmSensor, &QTimer::timeout, this, &TfrmPrincipal::tmSensorTimer);

  sons_ = new Sons(QCoreApplication::applicationDirPath(), this);
  // Needs the monitor, the sounds, lbTeste and G1 to exist already; it receives this window as its
  // operations interface, so it can switch commands and views during a collection.
  novaAvaliacao_ = new ComandoNovaAvaliacao(
      {*this, *dm_, *monitor_, pastas_, *lbTeste, *G1, *sons_, this}, this);
  connect(NovaAvaliacao, &QAction::triggered, novaAvaliacao_, &ComandoNovaAvaliacao::NovaAvaliacao);
  // From the set-up to the end of the collection no command may run, the laboratory included:
  // its window would switch the commands and the status monitor back on mid-stream.
  connect(novaAvaliacao_, &ComandoNovaAvaliacao::amostragemEmCurso, CadLaboratorio,
          [this](bool emCurso) { CadLaboratorio->setEnabled(!emCurso); });
  // After a collection the command calls this with an export model; that export uses the same
  // folder set and data module as the manual export.
  novaAvaliacao_->definirExportacaoAutomatica([this](const QString& modelo) {
    ExportarUltimaAmostragem({*this, *dm_, pastas_}, modelo, this);
  });

  // Start in the idle view: logo shown, collection text and chart hidden.
  MostrarLogotipo();

  // Centred each time it is shown: the main window is not at its final place yet at start-up.
  frmProgBar_ = new TfrmProgBar(
      *imagens_, [this](QWidget* janela) { CentralizarJanela(janela); }, this);
}

TfrmPrincipal::~TfrmPrincipal() {
  // Shut-down order: platform 1's link, platform 2's, the database, the pictures, the progress
  // window.
  monitor_.reset();
  // Encerrar runs before dm_ is destroyed so that a failed disconnection can still be reported;
  // the message has no parent because this window is being torn down.
  if (dm_->Encerrar().falhaNaDesconexao)
    Mensagem(nullptr, QStringLiteral("Erro ao desativar sessão do banco de dados!"),
             QMessageBox::Critical);
  dm_.reset();
  imagens_.reset();
  // Deleting the child explicitly removes it from this window's children, so QObject's own cleanup
  // does not delete it a second time.
  delete frmProgBar_;
}

void TfrmPrincipal::IniciarBanco() {
  dm_ = std::make_unique<TfrmDM>(pastas_.bancoDeDados);
  // Database open: nothing to report.
  if (dm_->bancoDisponivel()) return;
  const ResultadoBanco& abertura = dm_->resultadoAbertura();
  // A connection failure gets its own message first, and when the database is locked the data
  // module's detail text replaces the generic one. The fatal message after it is shown for every
  // failure.
  if (abertura.falhaNaConexao)
    Mensagem(this,
             abertura.bloqueado ? abertura.detalhe
                                : QStringLiteral("Erro ao ativar sessão do banco de dados!"),
             QMessageBox::Critical);
  Mensagem(
      this,
      QStringLiteral("Ocorreu um erro ao acessar o Banco de Dados!\nO programa será encerrado."),
      QMessageBox::Critical);
  encerrar_ = true;  // the remaining start-up still runs; the program entry then ends the run
}

void TfrmPrincipal::CriarComandos() {
  // One row per command: the member to fill through a pointer-to-member, its object name, caption,
  // tip and shortcut.
  struct Definicao {
    QAction* TfrmPrincipal::*acao;
    const char* nome;
    QString legenda;
    QString dica;
    QKeySequence atalho;
  };
  const Definicao definicoes[] = {
      {&TfrmPrincipal::CadAvaliados, "CadAvaliados", "&Avaliados", "Cadastro de Avaliados",
       QKeySequence("Ctrl+Shift+A")},
      {&TfrmPrincipal::CadGrupos, "CadGrupos", "&Grupos", "Cadastro de Grupos",
       QKeySequence("Ctrl+Shift+G")},
      {&TfrmPrincipal::CadProtocolos, "CadProtocolos", "&Protocolos", "Cadastro de Protocolos",
       QKeySequence("Ctrl+Shift+P")},
      {&TfrmPrincipal::CadLaboratorio, "CadLaboratorio", "&Laboratório", QString(),
       QKeySequence("Ctrl+Shift+L")},
      {&TfrmPrincipal::NovaAvaliacao, "NovaAvaliacao", "&Nova", "Nova Amostragem",
       QKeySequence("Ctrl+Alt+N")},
      {&TfrmPrincipal::VisualizarAvaliacao, "VisualizarAvaliacao", "&Visualizar",
       "Visualizar Amostragens", QKeySequence("Ctrl+Alt+V")},
      {&TfrmPrincipal::Comunicacao, "Comunicacao", "&Comunicação", "Configurar Comunicação",
       QKeySequence("Ctrl+Alt+C")},
      {&TfrmPrincipal::Parametros, "Parametros", "&Parâmetros", "Parâmetros do Sistema",
       QKeySequence("Ctrl+Alt+P")},
      {&TfrmPrincipal::ConfigGrafico, "ConfigGrafico", "&Gráfico", "Configuração do Gráfico",
       QKeySequence("Ctrl+Alt+G")},
      {&TfrmPrincipal::Backup, "Backup", "&Backup", "Backup do Sistema",
       QKeySequence("Ctrl+Alt+B")},
      {&TfrmPrincipal::Fechar, "Fechar", "&Fechar", "Finalizar o Sistema", QKeySequence("Ctrl+F")},
      {&TfrmPrincipal::Sobre, "Sobre", QString(), QString(), QKeySequence()},
  };
  for (const Definicao& d : definicoes) {
    auto* acao = new QAction(d.legenda, this);
    acao->setObjectName(d.nome);
    acao->setToolTip(d.dica);
    acao->setStatusTip(d.dica);
    acao->setShortcut(d.atalho);
    // Application-wide shortcuts fire while any window of the program is active, not only the main
    // one.
    acao->setShortcutContext(Qt::ApplicationShortcut);
    acao->setIconVisibleInMenu(false);
    // Stores the new action in the member named by the row; the first row, for example, fills
    // CadAvaliados.
    this->*d.acao = acao;
    addAction(acao);  // shortcuts of commands that sit on no menu still belong to the window
  }
  // Only these commands are connected here; NovaAvaliacao is connected in the constructor once the
  // collection command exists.
  connect(Fechar, &QAction::triggered, this, &TfrmPrincipal::FecharExecute);
  connect(Comunicacao, &QAction::triggered, this, &TfrmPrincipal::ComunicacaoExecute);
  connect(Parametros, &QAction::triggered, this, &TfrmPrincipal::ParametrosExecute);
  connect(CadAvaliados, &QAction::triggered, this, &TfrmPrincipal::CadAvaliadosExecute);
  connect(CadGrupos, &QAction::triggered, this, &TfrmPrincipal::CadGruposExecute);
  connect(CadLaboratorio, &QAction::triggered, this, &TfrmPrincipal::CadLaboratorioExecute);
  connect(VisualizarAvaliacao, &QAction::triggered, this, [this] {
    // The trial browser is handed to AtenderConsulta, so its export, overlay, analysis and results
    // requests reach the matching commands.
    ExecutarVisualizarAvaliacao(*this, *dm_, this, [this](TfrmConsulta& c) { AtenderConsulta(c); });
  });
  connect(Backup, &QAction::triggered, this,
          [this] { ExecutarBackup(*this, *dm_, parametros_, pastas_, this); });
}

void TfrmPrincipal::AtenderConsulta(TfrmConsulta& consulta) {
  // Each connection uses the browser as its context object, so it is dropped when the browser is
  // destroyed and the captured reference is never used after that.
  connect(&consulta, &TfrmConsulta::exportarPedido, &consulta, [this, &consulta] {
    ExportarParaExcel({*this, *dm_, pastas_}, consulta);
  });
  connect(&consulta, &TfrmConsulta::sobreporPedido, &consulta, [this, &consulta] {
    ExecutarSobreporGrafico(*this, *dm_, pastas_.arquivoConfiguracao, consulta);
  });
  connect(&consulta, &TfrmConsulta::analisarPedido, &consulta,
          [this, &consulta] { ExecutarAnaliseSalto(*this, *dm_, &consulta); });
  connect(&consulta, &TfrmConsulta::exportarResultadosPedido, &consulta, [this, &consulta] {
    ExportarResultados(*this, *dm_, pastas_.dados, consulta.selecionadas(), &consulta);
  });
}

void TfrmPrincipal::CriarMenu() {
  QMenu* cadastros = menuBar()->addMenu(QStringLiteral("&Cadastros"));
  cadastros->setObjectName("mnCadastros");
  cadastros->addActions({CadAvaliados, CadGrupos, CadLaboratorio});
  cadastros->addSeparator();
  cadastros->addAction(Fechar);

  QMenu* amostragens = menuBar()->addMenu(QStringLiteral("&Amostragens"));
  amostragens->setObjectName("mnAmostragens");
  amostragens->addActions({NovaAvaliacao, VisualizarAvaliacao});

  QMenu* configuracoes = menuBar()->addMenu(QStringLiteral("C&onfigurações"));
  configuracoes->setObjectName("mnConfiguracoes");
  // The chart settings command has no window: its entry and button stay hidden.
  configuracoes->addActions({Comunicacao, Parametros});
  configuracoes->addSeparator();
  configuracoes->addAction(Backup);
  configuracoes->addSeparator();

  QMenu* ajuda = menuBar()->addMenu(QStringLiteral("Aj&uda"));
  ajuda->setObjectName("mnAjuda");
  // The help menu is created, but its entry is hidden.
  ajuda->menuAction()->setVisible(false);
}

void TfrmPrincipal::CriarBarra() {
  pnForm_ = new QWidget(this);
  pnForm_->setObjectName("pnForm");
  pnForm_->setAutoFillBackground(true);
  pnForm_->setPalette(PaletaCom(pnForm_->palette(), QPalette::Window, kCorFundo));
  // The form has no layout; its resizes are caught by eventFilter and handled by AjustarTamanhos.
  pnForm_->installEventFilter(this);
  setCentralWidget(pnForm_);

  pnBarra = new QWidget(pnForm_);
  pnBarra->setObjectName("pnBarra");
  auto* linha = new QHBoxLayout(pnBarra);
  linha->setContentsMargins(0, 2, 0, 2);
  linha->setSpacing(0);

  // Every command button has the same fixed size, and setDefaultAction makes it follow its
  // action's icon, tip and enabled state.
  const auto botao = [&](const char* nome, QAction* acao) {
    auto* b = new QToolButton(pnBarra);
    b->setObjectName(nome);
    b->setDefaultAction(acao);
    b->setAutoRaise(true);
    b->setFixedSize(kLarguraBotao, 38);
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    linha->addWidget(b);
    return b;
  };
  botao("btCadAvaliados", CadAvaliados);
  botao("btCadGrupos", CadGrupos);
  linha->addWidget(Separador(pnBarra));
  botao("btNovaAvaliacao", NovaAvaliacao);
  botao("btVisualizarAvaliacao", VisualizarAvaliacao);
  linha->addWidget(Separador(pnBarra));
  botao("btComunicacao", Comunicacao);
  botao("btParametros", Parametros);
  // Created so that its slot in the row exists, then hidden.
  botao("btConfigGrafico", ConfigGrafico)->hide();
  botao("btBackup", Backup);
  linha->addWidget(Separador(pnBarra));
  botao("btClose", Fechar);

  // Spacer label whose width AjustarTamanhos sets, pushing the status panels, the logo and the
  // band to the right edge.
  lbBarraEspaco = new QLabel(pnBarra);
  lbBarraEspaco->setObjectName("lbBarraEspaco");
  linha->addWidget(lbBarraEspaco);

  // Panels are numbered 1 and 2 but stored at indices 0 and 1; a separator precedes each one and
  // another follows the last.
  for (int n = 1; n <= 2; ++n) {
    linha->addWidget(Separador(pnBarra));
    pnSensor[n - 1] = new PainelPlataforma(n, *imagens_, pnBarra);
    linha->addWidget(pnSensor[n - 1]);
  }
  linha->addWidget(Separador(pnBarra));

  auto* logo = new QLabel(pnBarra);
  logo->setObjectName("imLogoBarra");
  logo->setPixmap(QPixmap::fromImage(imagens_->logotipoBarra()));
  logo->setFixedSize(kLarguraLogoBarra, 38);
  linha->addWidget(logo);

  auto* faixa = new QLabel(pnBarra);
  faixa->setObjectName("imFaixaBarra");
  faixa->setPixmap(QPixmap::fromImage(imagens_->faixaBarra()));
  faixa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  faixa->setFixedSize(kLarguraFaixa, 38);
  linha->addWidget(faixa);
}

void TfrmPrincipal::CriarCentro() {
  pnCentro = new QWidget(pnForm_);
  pnCentro->setObjectName("pnCentro");
  pnCentro->setAutoFillBackground(true);
  pnCentro->setPalette(PaletaCom(pnCentro->palette(), QPalette::Window, Qt::white));

  imLogo = new QLabel(pnCentro);
  imLogo->setObjectName("imLogo");
  imLogo->setAlignment(Qt::AlignCenter);

  lbTeste = new QLabel(pnCentro);
  lbTeste->setObjectName("lbTeste");
  lbTeste->setAlignment(Qt::AlignCenter);
  lbTeste->setWordWrap(true);
  lbTeste->setAutoFillBackground(true);
  QPalette cores = lbTeste->palette();
  cores.setColor(QPalette::Window, kCorTextoColeta);
  cores.setColor(QPalette::WindowText, Qt::white);
  lbTeste->setPalette(cores);
  QFont fonte(QStringLiteral("Arial"));
  fonte.setPixelSize(47);
  fonte.setBold(true);
  lbTeste->setFont(fonte);
  lbTeste->hide();

  G1 = new GraficoAmostragem(pnCentro);
  G1->setObjectName("G1");
  G1->hide();
}

void TfrmPrincipal::AplicarImagensNosBotoes() {
  const std::pair<QAction*, int> imagens[] = {
      {CadAvaliados, TfrmImagens::CadAvaliados},
      {CadGrupos, TfrmImagens::CadGrupos},
      {CadProtocolos, TfrmImagens::CadProtocolos},
      {NovaAvaliacao, TfrmImagens::NovaAvaliacao},
      {VisualizarAvaliacao, TfrmImagens::VisualizarAvaliacao},
      {Comunicacao, TfrmImagens::Comunicacao},
      {Parametros, TfrmImagens::Parametros},
      {ConfigGrafico, TfrmImagens::ConfigGrafico},
      {Backup, TfrmImagens::Backup},
      {Fechar, TfrmImagens::Fechar}};
  // posicao indexes both lists, and at() asserts that it is in range. Each icon gets a normal and
  // a disabled image, so buttons grey out with their action.
  for (const auto& [acao, posicao] : imagens) {
    QIcon icone;
    icone.addPixmap(listas_.ImgListEnabled.at(posicao), QIcon::Normal);
    icone.addPixmap(listas_.ImgListDisabled.at(posicao), QIcon::Disabled);
    acao->setIcon(icone);
  }
}

void TfrmPrincipal::HabilitarComandos(bool habilitar) {
  // The laboratory command keeps its state: it stays usable during a collection.
  for (QAction* acao : {CadAvaliados, CadGrupos, CadProtocolos, NovaAvaliacao, VisualizarAvaliacao,
                        Comunicacao, Parametros, ConfigGrafico, Backup, Fechar, Sobre})
    acao->setEnabled(habilitar);
}

void TfrmPrincipal::MonitorarPlataformas(bool monitorar) {
  // Restores the fast interval on every call, so that resumed monitoring looks for ports again
  // quickly.
  tmSensor->setInterval(100);
  if (monitorar) {
    tmSensor->start();
    return;
  }
  tmSensor->stop();
  // Stopping greys the lamps of active platforms only; inactive ones keep what they showed.
  for (int n = 1; n <= 2; ++n)
    if (parametros_.plataforma(n).Ativa) MostrarEstadoPlataforma(n, EstadoLampada::Cinza);
}

// numero must be 1 or 2; it is used as index numero − 1 without a check.
void TfrmPrincipal::MostrarEstadoPlataforma(int numero, EstadoLampada estado) {
  pnSensor[numero - 1]->mostrarLampada(estado);
}

EstadoLampada TfrmPrincipal::EstadoPlataforma(int numero) const {
  return pnSensor[numero - 1]->estado();
}

void TfrmPrincipal::LocalizarPlataformas() {
  monitor_->LocalizarPlataformas();
}

void TfrmPrincipal::tmSensorTimer() {
  // No result means there is nothing to update on this tick.
  const std::optional<ResultadoVerificacao> r = monitor_->Verificar();
  if (!r) return;
  // Once ports are found, polling drops from every 100 ms to every 3000 ms until
  // MonitorarPlataformas resets it.
  if (r->portasEncontradas) tmSensor->setInterval(3000);
  for (int n = 1; n <= 2; ++n) {
    // A port label is set only when the result carries one, while the lamp is set on every tick
    // for both platforms.
    if (r->rotulo[n - 1]) pnSensor[n - 1]->lbCOM->setText(*r->rotulo[n - 1]);
    MostrarEstadoPlataforma(n, r->lampada[n - 1]);
  }
}

void TfrmPrincipal::ParametrosExecute() {
  ExecutarJanela(
      *this, std::make_unique<TfrmCalibracao>(*this, *monitor_, this), [this](QDialog&, int) {
        const ArquivoConfiguracao conf(pastas_.arquivoConfiguracao);
        for (int n = 1; n <= 2; ++n)
          parametros_.plataforma(n).Ativa = conf.lerBooleano(ChavePlataforma("Ativa", n));
      });
}

void TfrmPrincipal::ComunicacaoExecute() {
  // Both links are closed before the port window opens.
  monitor_->fecharLink(1);
  monitor_->fecharLink(2);
  ExecutarJanela(*this, std::make_unique<TfrmConfCOM>(*this, *monitor_, this),
                 [this](QDialog& janela, int r) {
                   // The ports in memory change only when the window is accepted.
                   if (r != QDialog::Accepted) return;
                   const auto& conf = static_cast<TfrmConfCOM&>(janela);
                   parametros_.plataforma(1).HardCOM = conf.portaDispositivo1();
                   parametros_.plataforma(2).HardCOM = conf.portaDispositivo2();
                 });
  // Written after the window either way; when it was not accepted, this stores the values already
  // in memory.
  std::ignore = ArquivoConfiguracao(pastas_.arquivoConfiguracao)
                    .gravar({{"HardP1COM", parametros_.plataforma(1).HardCOM},
                             {"HardP2COM", parametros_.plataforma(2).HardCOM}});
}

void TfrmPrincipal::CadAvaliadosExecute() {
  ExecutarJanela(*this, std::make_unique<TfrmCadAvaliados>(*this, *dm_, this));
}

void TfrmPrincipal::CadGruposExecute() {
  ExecutarJanela(*this, std::make_unique<TfrmCadGrupos>(*this, *dm_, this));
}

void TfrmPrincipal::CadLaboratorioExecute() {
  ExecutarCadLaboratorio(*this, *dm_, pastas_.configuracao, this);
}

void TfrmPrincipal::CentralizarJanela(QWidget* janela) const {
  // Delegates to CentrarSobre with this window's frame and the toolbar height.
  CentrarSobre(janela, frameGeometry(), kAlturaBarra);
}

void TfrmPrincipal::MostrarGrafico() {
  // The collection text lbTeste is left as it is; MostrarLogotipo is what hides it.
  G1->show();
  imLogo->hide();
}

void TfrmPrincipal::MostrarLogotipo() {
  lbTeste->hide();
  G1->hide();
  imLogo->show();
}

void TfrmPrincipal::MontarImagens() {
  // Rebuilds the icon lists with the current button face colour and reapplies them; changeEvent
  // calls this when that colour changes.
  listas_ = ::MontarImagens(*imagens_, faceDeBotao_);
  AplicarImagensNosBotoes();
}

void TfrmPrincipal::LerParametrosPlataformas() {
  ::LerParametrosPlataformas(ArquivoConfiguracao(pastas_.arquivoConfiguracao), &parametros_);
}

void TfrmPrincipal::FecharExecute() {
  // A refused write must not keep the program open: the reminder is only advice.
  std::ignore = ArquivoConfiguracao(pastas_.arquivoConfiguracao)
                    .gravarInteiro(QStringLiteral("BackupCont"), parametros_.BackupCont);
  // Below 10 collections saved since the last backup the window just closes: 9 closes at once,
  // while 10 asks first.
  if (parametros_.BackupCont < 10) {
    close();
    return;
  }
  const QString texto = QStringLiteral(
                            "Foram salvas %1 novas Amostragens desde o último Backup!\n"
                            "Aconselhamos que sejam feitos backups regulares da Base "
                            "de Dados.\nDeseja realizar um novo Backup agora?")
                            .arg(parametros_.BackupCont);
  if (Mensagem(this, texto, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No,
               QStringLiteral("Atenção")) == QMessageBox::Yes)
    Backup->trigger();
  else
    close();
}

void TfrmPrincipal::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  // Monitoring starts on the first show only; later show events leave the timer as it is.
  if (jaExibida_) return;
  jaExibida_ = true;
  MonitorarPlataformas(true);
}

void TfrmPrincipal::closeEvent(QCloseEvent* evento) {
  // Closing is refused while a command's window or a collection has the commands switched off.
  if (Fechar->isEnabled())
    evento->accept();
  else
    evento->ignore();
}

void TfrmPrincipal::changeEvent(QEvent* evento) {
  QMainWindow::changeEvent(evento);
  if (evento->type() != QEvent::PaletteChange && evento->type() != QEvent::ApplicationPaletteChange)
    return;
  const QColor face = QApplication::palette().color(QPalette::Button);
  // Palette events that leave the button colour unchanged do not rebuild the icons.
  if (face == faceDeBotao_) return;
  faceDeBotao_ = face;
  MontarImagens();
}

bool TfrmPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == pnForm_ && evento->type() == QEvent::Resize) AjustarTamanhos();
  // Never consumes the event, so the form still handles its own resize.
  return QMainWindow::eventFilter(objeto, evento);
}

void TfrmPrincipal::AjustarTamanhos() {
  const QSize cliente = pnForm_->size();
  // The toolbar spans the full width at the fixed height kAlturaBarra.
  pnBarra->setGeometry(0, 0, cliente.width(), kAlturaBarra);
  // The spacer takes what is left after eight 39 px buttons (312 px) and the 445 px fixed part: a
  // 1000 px wide form gives 1000 − 757 = 243 px, and anything narrower than 757 px gives 0.
  lbBarraEspaco->setFixedWidth(
      std::max(0, pnBarra->width() - (kLarguraBotao * 8 + kLarguraFixaDireita)));
  // The centre panel sits 8 px in from each side, starts 50 px down (the 42 px bar plus 8) and
  // leaves 8 px at the bottom; logo, collection text and chart are stacked over the whole of it.
  pnCentro->setGeometry(8, 50, cliente.width() - 16, cliente.height() - 58);
  const QRect area(QPoint(0, 0), pnCentro->size());
  imLogo->setGeometry(area);
  lbTeste->setGeometry(area);
  G1->setGeometry(area);
  // The logo is rescaled only after its label has its new size.
  AjustarLogotipo();
}

void TfrmPrincipal::AjustarLogotipo() {
  // Proportional: a logo larger than the panel shrinks to fit, a smaller one keeps its size.
  const QImage& logo = imagens_->logotipo();
  const QSize area = imLogo->size();
  const QPixmap figura = QPixmap::fromImage(logo);
  // For example, a 400×300 logo in a 300×300 area becomes 300×225, while in a 500×400 area it
  // stays 400×300.
  if (logo.width() <= area.width() && logo.height() <= area.height())
    imLogo->setPixmap(figura);
  else
    imLogo->setPixmap(figura.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
