// The main window: start-up, commands, closing rules, layout and the shared window operations.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLocalSocket>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include "gui/trial/GraficoAmostragem.h"
#include "gui/trial/untNovaAvaliacao.h"

#include <memory>

#include <sqlite3.h>

#include "ProcessoSimulador.h"
#include "core/settings/ArquivoConfiguracao.h"
#include "core/settings/untTiposFuncoes.h"
#include "gui/app/ExecutarJanela.h"
#include "gui/app/ExecutarPrograma.h"
#include "gui/app/InstanciaUnica.h"
#include "gui/app/PainelPlataforma.h"
#include "gui/app/Traducoes.h"
#include "gui/app/untImagens.h"
#include "gui/app/untPrincipal.h"
#include "gui/app/untProgBar.h"
#include "gui/backup/untBackup.h"
#include "support/DialogosRoteirizados.h"
#include "support/TesteDeJanela.h"

namespace {

// The commands that HabilitarComandos switches together. CadLaboratorio is left out because it
// keeps its own state, as comandosDesligamELigam checks, so adding an action here makes that test
// expect it to follow the switch too.
QList<QAction*> ComandosDesligaveis(TfrmPrincipal& p) {
  return {p.CadAvaliados, p.CadGrupos,  p.CadProtocolos, p.NovaAvaliacao, p.VisualizarAvaliacao,
          p.Comunicacao,  p.Parametros, p.ConfigGrafico, p.Backup,        p.Fechar,
          p.Sobre};
}

}  // namespace

// Each slot builds its own TfrmPrincipal in a fresh home folder, and message boxes go through the
// scripted dialogs, so no case waits on a person.
class TstPrincipal : public QObject {
  Q_OBJECT

  DialogosRoteirizados* dialogos_ = nullptr;

 private slots:
  // Runs before every test function and every data row. novaCasa gives each one an empty home, and
  // the installed DialogosRoteirizados lets the messages a case raises be read back and answered
  // through dialogos_.
  void init() {
    AmbienteDeTeste::novaCasa();
    dialogos_ = &DialogosRoteirizados::instalar();
  }

  // A first start in an empty account must create the settings folder, the database and a settings
  // file, raise no message, and show the logo with the test label, the chart and the progress
  // window hidden.
  void primeiraExecucaoNumaContaLimpa() {
    QVERIFY(!QDir(AmbienteDeTeste::pastaConfiguracao()).exists());
    TfrmPrincipal p;
    QVERIFY(!p.encerramentoSolicitado());
    QVERIFY(dialogos_->chamadas().isEmpty());
    QVERIFY(QFile::exists(AmbienteDeTeste::pastaConfiguracao() + "brivana.db"));

    QFile conf(AmbienteDeTeste::arquivoConfiguracao());
    QVERIFY(conf.open(QIODevice::ReadOnly));
    // The exact text pins the file down: one section and one key, so no other default is written
    // on a first start.
    QCOMPARE(QString::fromUtf8(conf.readAll()),
             QString("[Parametros]\nVersão=%1\n").arg(VersaoDoPrograma()));

    QCOMPARE(p.windowTitle(), QString("Brivana [Versão: %1]").arg(VersaoDoPrograma()));
    // Checks the locale the program sets: a comma as decimal point and day/month/year short dates,
    // so 7 March 2026 prints as 07/03/2026.
    QCOMPARE(QLocale().decimalPoint(), QString(","));
    QCOMPARE(QLocale().toString(QDate(2026, 3, 7), QLocale::ShortFormat), QString("07/03/2026"));

    QCOMPARE(p.parametros().plataforma(1).Ativa, true);
    QCOMPARE(p.parametros().plataforma(2).Ativa, false);
    // Lateral stays empty until LerParametrosPlataformas runs. That call derives it from Ativa,
    // giving "Única" for the active platform 1 and "Inativa" for the inactive platform 2 in this
    // default set.
    QVERIFY(p.parametros().plataforma(1).Lateral.isEmpty());
    p.LerParametrosPlataformas();
    QCOMPARE(p.parametros().plataforma(1).Lateral, QString("Única"));
    QCOMPARE(p.parametros().plataforma(2).Lateral, QString("Inativa"));
    QCOMPARE(p.parametros().plataforma(1).IDC, 1.0);
    QCOMPARE(p.parametros().plataforma(2).IDC, 1.0);
    QCOMPARE(p.parametros().plataforma(1).SemPeso, 0.0);

    QVERIFY(p.imLogo->isVisibleTo(&p));
    QVERIFY(!p.lbTeste->isVisibleTo(&p));
    QVERIFY(!p.G1->isVisibleTo(&p));
    QVERIFY(!p.frmProgBar().isVisible());
  }

  void inicioLeOsParametrosDoArquivo() {
    QDir().mkpath(AmbienteDeTeste::pastaConfiguracao());
    ArquivoConfiguracao conf(AmbienteDeTeste::arquivoConfiguracao());
    // "7" for P2Ativa is read as active, the comma in "1,5" is accepted as decimal mark, and the
    // stale "0.9" version must not survive start-up.
    QVERIFY(conf.gravar({{"P2Ativa", "7"},
                         {"IDCP1", "2.5"},
                         {"TaraP2", "1,5"},
                         {"HardP1COM", "ttyUSB0"},
                         {"BackupCont", "12"},
                         {"Versão", "0.9"}}));
    TfrmPrincipal p;
    QCOMPARE(p.parametros().plataforma(2).Ativa, true);
    QCOMPARE(p.parametros().plataforma(1).IDC, 1.0);  // written with a point: the default
    QCOMPARE(p.parametros().plataforma(2).Tara, 1.5);
    QCOMPARE(p.parametros().plataforma(1).HardCOM, QString("ttyUSB0"));
    QCOMPARE(int(p.parametros().BackupCont), 12);
    QCOMPARE(ArquivoConfiguracao(AmbienteDeTeste::arquivoConfiguracao()).lerTexto("Versão", ""),
             VersaoDoPrograma());
  }

  // Three ways the database can be unusable: 4096 bytes of 'x', a folder at its path, and a real
  // SQLite file lacking tables. Only the folder row fails to open the session, so only it adds a
  // first message before the common closing notice.
  void bancoInacessivelEncerraOPrograma_data() {
    QTest::addColumn<QByteArray>("sql");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("pasta");
    QTest::addColumn<bool>("erroDeSessao");  // the file could not be opened at all
    QTest::newRow("arquivo que nao e banco")
        << QByteArray() << QByteArray(4096, 'x') << false << false;
    QTest::newRow("caminho e uma pasta") << QByteArray() << QByteArray() << true << true;
    QTest::newRow("falta uma tabela")
        << QByteArray("CREATE TABLE AVALIADOS (Avaliado INTEGER PRIMARY KEY, Nome TEXT);")
        << QByteArray() << false << false;
  }
  void bancoInacessivelEncerraOPrograma() {
    QFETCH(QByteArray, sql);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, pasta);
    QFETCH(bool, erroDeSessao);
    const QString banco = AmbienteDeTeste::pastaConfiguracao() + "brivana.db";
    QDir().mkpath(AmbienteDeTeste::pastaConfiguracao());
    // Exactly one broken database is built per row: the folder when pasta is set, otherwise the
    // SQL script if one is given, otherwise the raw bytes.
    if (pasta) {
      QDir().mkpath(banco);
    } else if (!sql.isEmpty()) {
      sqlite3* db = nullptr;
      // sqlite3_open creates the file and the CREATE statement runs before closing, so the file on
      // disk is a valid database with one table.
      QCOMPARE(sqlite3_open(banco.toUtf8().constData(), &db), SQLITE_OK);
      QCOMPARE(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(db);
    } else {
      QFile f(banco);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(bytes);
    }

    TfrmPrincipal p;
    // The constructor returns with the end of the program only requested, which leaves the
    // recorded messages to be checked here.
    QVERIFY(p.encerramentoSolicitado());
    const auto mensagens = dialogos_->mensagens();
    // Two messages for the session error row and one otherwise; in every row the last is the
    // closing notice with an Ok button only.
    QCOMPARE(mensagens.size(), erroDeSessao ? 2 : 1);
    if (erroDeSessao) {
      QCOMPARE(mensagens.first().texto, QString("Erro ao ativar sessão do banco de dados!"));
      QCOMPARE(mensagens.first().titulo, QString("Brivana"));
      QCOMPARE(mensagens.first().icone, QMessageBox::Critical);
    }
    const auto& ultima = mensagens.last();
    QCOMPARE(ultima.titulo, QString("Brivana"));
    QCOMPARE(ultima.texto, QString("Ocorreu um erro ao acessar o Banco de Dados!\n"
                                   "O programa será encerrado."));
    QCOMPARE(ultima.icone, QMessageBox::Critical);
    QCOMPARE(ultima.botoes, QMessageBox::StandardButtons(QMessageBox::Ok));
  }

  // Each row gives an action's objectName, menu text with its accelerator marked by '&', status
  // tip and shortcut. The laboratory's tip is empty.
  void comandos_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<QString>("dica");
    QTest::addColumn<QString>("atalho");
    QTest::newRow("avaliados") << "CadAvaliados"
                               << "&Avaliados"
                               << "Cadastro de Avaliados"
                               << "Ctrl+Shift+A";
    QTest::newRow("grupos") << "CadGrupos"
                            << "&Grupos"
                            << "Cadastro de Grupos"
                            << "Ctrl+Shift+G";
    QTest::newRow("protocolos") << "CadProtocolos"
                                << "&Protocolos"
                                << "Cadastro de Protocolos"
                                << "Ctrl+Shift+P";
    QTest::newRow("laboratorio") << "CadLaboratorio"
                                 << "&Laboratório"
                                 << ""
                                 << "Ctrl+Shift+L";
    QTest::newRow("nova") << "NovaAvaliacao"
                          << "&Nova"
                          << "Nova Amostragem"
                          << "Ctrl+Alt+N";
    QTest::newRow("visualizar") << "VisualizarAvaliacao"
                                << "&Visualizar"
                                << "Visualizar Amostragens"
                                << "Ctrl+Alt+V";
    QTest::newRow("comunicacao") << "Comunicacao"
                                 << "&Comunicação"
                                 << "Configurar Comunicação"
                                 << "Ctrl+Alt+C";
    QTest::newRow("parametros") << "Parametros"
                                << "&Parâmetros"
                                << "Parâmetros do Sistema"
                                << "Ctrl+Alt+P";
    QTest::newRow("grafico") << "ConfigGrafico"
                             << "&Gráfico"
                             << "Configuração do Gráfico"
                             << "Ctrl+Alt+G";
    QTest::newRow("backup") << "Backup"
                            << "&Backup"
                            << "Backup do Sistema"
                            << "Ctrl+Alt+B";
    QTest::newRow("fechar") << "Fechar"
                            << "&Fechar"
                            << "Finalizar o Sistema"
                            << "Ctrl+F";
  }
  void comandos() {
    QFETCH(QString, nome);
    QFETCH(QString, legenda);
    QFETCH(QString, dica);
    QFETCH(QString, atalho);
    TfrmPrincipal p;
    auto* acao = p.findChild<QAction*>(nome);
    QVERIFY(acao);
    QCOMPARE(acao->text(), legenda);
    QCOMPARE(acao->statusTip(), dica);
    // With an empty tip the tool tip is left unchecked, since QAction then reports a default built
    // from the text.
    if (!dica.isEmpty()) QCOMPARE(acao->toolTip(), dica);
    QCOMPARE(acao->shortcut(), QKeySequence(atalho));
  }

  // Toolbar buttons are compared as direct children of pnBarra in child order. Protocols and
  // laboratory have no button here, and the chart set-up button exists but is hidden.
  void barraNaOrdemComImagens() {
    TfrmPrincipal p;
    const QStringList esperados = {"btCadAvaliados",        "btCadGrupos",   "btNovaAvaliacao",
                                   "btVisualizarAvaliacao", "btComunicacao", "btParametros",
                                   "btConfigGrafico",       "btBackup",      "btClose"};
    QStringList nomes;
    for (QToolButton* b : p.pnBarra->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
      nomes << b->objectName();
    QCOMPARE(nomes, esperados);
    QVERIFY(!p.findChild<QToolButton*>("btConfigGrafico")->isVisibleTo(&p));
    auto* nova = p.findChild<QToolButton*>("btNovaAvaliacao");
    // Both icon states are compared at 32 by 32 against the enabled and disabled image lists at
    // the NovaAvaliacao index, so each state's pixmap must come from its matching list.
    QCOMPARE(nova->icon().pixmap(32, 32, QIcon::Normal).toImage(),
             p.listas().ImgListEnabled.at(TfrmImagens::NovaAvaliacao).toImage());
    QCOMPARE(nova->icon().pixmap(32, 32, QIcon::Disabled).toImage(),
             p.listas().ImgListDisabled.at(TfrmImagens::NovaAvaliacao).toImage());
  }

  // Each of the two panels is 90 by 38, carries its number in its label, shows "COM" and a grey
  // lamp before any monitoring, and owns five lamp labels named by colour, e.g. imSensorP2Amarelo.
  void paineisDasPlataformas() {
    TfrmPrincipal p;
    for (int n = 1; n <= 2; ++n) {
      auto* painel = p.findChild<PainelPlataforma*>(QString("pnSensor%1").arg(n));
      QVERIFY(painel);
      QCOMPARE(painel->size(), QSize(90, 38));
      QCOMPARE(painel->findChild<QLabel*>(QString("lbSensor%1").arg(n))->text(),
               QString("PLATAFORMA %1").arg(n));
      QCOMPARE(p.findChild<QLabel*>(QString("lbP%1COM").arg(n))->text(), QString("COM"));
      QCOMPARE(painel->estado(), EstadoLampada::Cinza);
      for (const char* cor : {"Verde", "Amarelo", "Vermelho", "Cinza", "Preto"})
        QVERIFY(p.findChild<QLabel*>(QString("imSensorP%1%2").arg(n).arg(cor)));
    }
  }

  // HabilitarComandos(false) turns off each listed action and the close button while
  // CadLaboratorio stays on. HabilitarComandos(true) restores the list but never touches
  // CadLaboratorio, which keeps whatever state was set.
  void comandosDesligamELigam() {
    TfrmPrincipal p;
    p.HabilitarComandos(false);
    for (QAction* a : ComandosDesligaveis(p))
      QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    QVERIFY(p.CadLaboratorio->isEnabled());  // stays usable during a collection
    QVERIFY(!p.findChild<QToolButton*>("btClose")->isEnabled());
    p.HabilitarComandos(true);
    for (QAction* a : ComandosDesligaveis(p)) QVERIFY(a->isEnabled());

    p.CadLaboratorio->setEnabled(false);  // and keeps whatever state it has
    p.HabilitarComandos(true);
    QVERIFY(!p.CadLaboratorio->isEnabled());
  }

  // ExecutarJanela runs a dialog over the main window: while it is open the commands except the
  // laboratory are off and the sensor timer is stopped; after it closes, the callback gets the
  // result and both come back.
  void janelaDeComandoDesligaOsComandos() {
    TfrmPrincipal p;
    p.show();
    QVERIFY(p.tmSensor->isActive());
    bool desligadosDurante = false;
    bool monitorDesligadoDurante = false;
    bool aoFecharRodou = false;
    auto janela = std::make_unique<QDialog>();
    janela->resize(300, 200);
    QDialog* observada = janela.get();
    // The timer fires inside the dialog's own event loop, so these reads see the state during the
    // window. p.close is expected to be refused, which the later isVisible check confirms.
    QTimer::singleShot(0, observada, [&] {
      desligadosDurante =
          !p.NovaAvaliacao->isEnabled() && !p.Fechar->isEnabled() && p.CadLaboratorio->isEnabled();
      monitorDesligadoDurante = !p.tmSensor->isActive();
      p.close();  // refused while the window is open
      observada->accept();
    });
    ExecutarJanela(p, std::move(janela), [&](QDialog&, int resultado) {
      aoFecharRodou = resultado == QDialog::Accepted;
    });
    QVERIFY(desligadosDurante);
    QVERIFY(monitorDesligadoDurante);
    QVERIFY(aoFecharRodou);
    QVERIFY(p.isVisible());
    QVERIFY(p.NovaAvaliacao->isEnabled());
    QVERIFY(p.tmSensor->isActive());
  }

  // Closing is refused while the commands are off and allowed again once they are back on.
  void fecharRecusadoComComandosDesligados() {
    TfrmPrincipal p;
    p.show();
    p.HabilitarComandos(false);
    QVERIFY(!p.close());
    QVERIFY(p.isVisible());
    p.HabilitarComandos(true);
    QVERIFY(p.close());
    QVERIFY(!p.isVisible());
  }

  // Rows cover the backup reminder: a counter of 9 closes without asking; at 10 or 255 a Yes/No
  // warning appears, No closes, and Yes keeps the window open and triggers the Backup action. 255
  // is the top of the uint8_t counter.
  void fecharELembreteDeBackup_data() {
    QTest::addColumn<int>("contador");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("pergunta");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<bool>("backup");
    QTest::newRow("9 fecha sem perguntar")
        << 9 << int(QMessageBox::NoButton) << false << true << false;
    QTest::newRow("10 e nao fecha") << 10 << int(QMessageBox::No) << true << true << false;
    QTest::newRow("10 e sim abre o backup") << 10 << int(QMessageBox::Yes) << true << false << true;
    QTest::newRow("255 e sim") << 255 << int(QMessageBox::Yes) << true << false << true;
  }
  void fecharELembreteDeBackup() {
    QFETCH(int, contador);
    QFETCH(int, resposta);
    QFETCH(bool, pergunta);
    QFETCH(bool, fecha);
    QFETCH(bool, backup);
    TfrmPrincipal p;
    p.show();
    // The counter is set in memory only; the check after Fechar reads it from the file, so running
    // Fechar must write BackupCont in every row, asked or not.
    p.parametros().BackupCont = std::uint8_t(contador);
    QSignalSpy backupPedido(p.Backup, &QAction::triggered);
    // Only rows with an answer script one; the NoButton row expects no message box at all.
    if (resposta != QMessageBox::NoButton) dialogos_->responder(resposta);
    bool janelaDeBackup = false;
    // The callback rejects the backup window once it opens, so Fechar->trigger can return.
    if (backup)
      NaJanela<TfrmBackup>([&](TfrmBackup& j) {
        janelaDeBackup = true;
        j.reject();
      });

    p.Fechar->trigger();

    QCOMPARE(
        ArquivoConfiguracao(AmbienteDeTeste::arquivoConfiguracao()).lerInteiro("BackupCont", -1),
        contador);
    QCOMPARE(dialogos_->mensagens().size(), pergunta ? 1 : 0);
    if (pergunta) {
      const auto m = dialogos_->mensagens().first();
      QCOMPARE(m.titulo, QString("Atenção"));
      QCOMPARE(m.icone, QMessageBox::Warning);
      QCOMPARE(m.botoes, QMessageBox::Yes | QMessageBox::No);
      QCOMPARE(m.texto,
               QString("Foram salvas %1 novas Amostragens desde o último Backup!\n"
                       "Aconselhamos que sejam feitos backups regulares da Base de Dados.\n"
                       "Deseja realizar um novo Backup agora?")
                   .arg(contador));
    }
    QCOMPARE(p.isVisible(), !fecha);
    // Yes must both trigger the Backup action once and open TfrmBackup; No and the silent row do
    // neither.
    QCOMPARE(backupPedido.count(), backup ? 1 : 0);
    QCOMPARE(janelaDeBackup, backup);
  }

  // tmSensor is idle until the first show, which starts it at 100 ms; after
  // MonitorarPlataformas(false), a later hide and show leave it stopped.
  void primeiraExibicaoLigaOMonitor() {
    TfrmPrincipal p;
    QVERIFY(!p.tmSensor->isActive());
    QCOMPARE(p.tmSensor->interval(), 100);
    p.show();
    QVERIFY(p.tmSensor->isActive());
    p.MonitorarPlataformas(false);
    p.hide();
    p.show();  // only the first showing starts it
    QVERIFY(!p.tmSensor->isActive());
  }

  // At 1280 by 800 the spacer label takes the bar width less the fixed parts. pnCentro keeps 8
  // pixels at left, right and bottom of the central widget and 50 at the top, e.g. height h gives
  // 50 + (h - 58) + 8 = h. Shrinking to the minimum size, 812 by 560, keeps those margins.
  void redimensionamento() {
    TfrmPrincipal p;
    p.resize(1280, 800);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QWidget* form = p.centralWidget();
    QCOMPARE(p.lbBarraEspaco->width(), p.pnBarra->width() - (39 * 8 + 445));
    QCOMPARE(p.pnCentro->geometry(), QRect(8, 50, form->width() - 16, form->height() - 58));
    // The fixed parts and the spacer fill the bar exactly: the band ends at the right edge.
    QCOMPARE(p.findChild<QLabel*>("imFaixaBarra")->geometry().right(), p.pnBarra->width() - 1);
    QCOMPARE(p.imLogo->geometry(), QRect(QPoint(0, 0), p.pnCentro->size()));

    p.resize(812, 560);
    // qWait(0) lets the resize events be handled before the geometry is read.
    QTest::qWait(0);
    QCOMPARE(p.pnCentro->geometry(), QRect(8, 50, form->width() - 16, form->height() - 58));
    QCOMPARE(p.minimumSize(), QSize(812, 560));
  }

  // MostrarGrafico hides only the logo and leaves lbTeste as it was; MostrarLogotipo hides both
  // the chart and lbTeste.
  void logotipoEGrafico() {
    TfrmPrincipal p;
    p.lbTeste->show();
    p.MostrarGrafico();
    QVERIFY(p.G1->isVisibleTo(&p));
    QVERIFY(!p.imLogo->isVisibleTo(&p));
    QVERIFY(p.lbTeste->isVisibleTo(&p));  // the chart covers the text; only the logo goes
    p.MostrarLogotipo();
    QVERIFY(p.imLogo->isVisibleTo(&p));
    QVERIFY(!p.G1->isVisibleTo(&p));
    QVERIFY(!p.lbTeste->isVisibleTo(&p));
  }

  // Odd sizes test the rounding of halves: nearbyint under the default rounding mode sends 150.5
  // to 150 and 100.5 to 100, so the 301 by 201 dialog is moved by 150 and 100 from the shifted
  // centre and keeps its size.
  void centralizarJanela() {
    TfrmPrincipal p;
    p.setGeometry(100, 30, 1001, 700);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QDialog janela;
    janela.resize(301, 201);
    p.CentralizarJanela(&janela);
    const QRect f = p.frameGeometry();
    const auto metade = [](int v) { return int(std::nearbyint(v / 2.0)); };
    QCOMPARE(janela.pos(), QPoint(f.left() + metade(f.width()) - metade(301),
                                  f.top() + 42 + metade(f.height()) - metade(201)));
    QCOMPARE(janela.size(), QSize(301, 201));
  }

  // The progress window the main window owns has its title, a bar at 15,23 sized 180 by 24, stays
  // on top and has no close button.
  void janelaDeProgresso() {
    TfrmPrincipal p;
    TfrmProgBar* progresso = &p.frmProgBar();
    QCOMPARE(progresso->windowTitle(), QString("Gerando gráfico..."));
    QCOMPARE(progresso->pbProgresso->geometry(), QRect(15, 23, 180, 24));
    QVERIFY(progresso->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(progresso->windowFlags() & Qt::WindowCloseButtonHint));
  }

  // Changing the application palette rebuilds the image lists: the first image's corner pixel
  // takes the new Button colour. The original palette is restored before the checks, so a failing
  // check does not leave it changed for later cases.
  void mudancaDeCoresRefazAsImagens() {
    TfrmPrincipal p;
    const QImage antes = p.listas().ImgListEnabled.at(0).toImage();
    const QPalette original = QApplication::palette();
    QPalette outra = original;
    outra.setColor(QPalette::Button, QColor(12, 200, 34));
    QApplication::setPalette(outra);
    QCoreApplication::processEvents();
    const QImage depois = p.listas().ImgListEnabled.at(0).toImage();
    QApplication::setPalette(original);
    QVERIFY(antes != depois);
    QCOMPARE(depois.pixelColor(0, 0), QColor(12, 200, 34));
  }

  // After InstalarTraducoesQt, Qt's standard Yes and No buttons read in Portuguese.
  void traducoesDoQt() {
    QVERIFY(InstalarTraducoesQt());
    QMessageBox caixa(QMessageBox::Question, "Brivana", "?", QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(caixa.button(QMessageBox::Yes)->text(), QString("&Sim"));
    QCOMPARE(caixa.button(QMessageBox::No)->text(), QString("&Não"));
  }

  // With one simulated device, platform 1 reaches green within 10 seconds and shows the
  // simulator's port, while platform 2 is black and labelled INATIVA. Once a port is seen the
  // timer slows from 100 to 3000 ms; pausing turns the active lamp grey and restores 100 ms.
  void monitorMostraLampadasEPortas() {
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--dispositivos", "1"}));
    TfrmPrincipal p;  // platform 1 active, platform 2 inactive: the defaults
    p.show();
    QTRY_COMPARE_WITH_TIMEOUT(p.EstadoPlataforma(1), EstadoLampada::Verde, 10000);
    QCOMPARE(p.EstadoPlataforma(2), EstadoLampada::Preto);
    QCOMPARE(p.findChild<QLabel*>("lbP1COM")->text(), sim.porta(1));
    QCOMPARE(p.findChild<QLabel*>("lbP2COM")->text(), QString("INATIVA"));
    QCOMPARE(p.tmSensor->interval(), 3000);  // a port was seen
    p.MonitorarPlataformas(false);
    QCOMPARE(p.EstadoPlataforma(1), EstadoLampada::Cinza);  // paused
    QCOMPARE(p.EstadoPlataforma(2), EstadoLampada::Preto);  // inactive keeps its lamp
    QCOMPARE(p.tmSensor->interval(), 100);
  }

  // A second InstanciaUnica on the same folder reports OutraEmExecucao, and the first emits
  // ativacaoPedida, which may arrive before or after adquirir returns; hence the count-or-wait
  // check.
  void instanciaUnica() {
    QDir().mkpath(AmbienteDeTeste::pastaConfiguracao());
    InstanciaUnica primeira(AmbienteDeTeste::pastaConfiguracao());
    QCOMPARE(primeira.adquirir(), InstanciaUnica::Resultado::Unica);
    QSignalSpy pedidos(&primeira, &InstanciaUnica::ativacaoPedida);
    InstanciaUnica segunda(AmbienteDeTeste::pastaConfiguracao());
    QCOMPARE(segunda.adquirir(), InstanciaUnica::Resultado::OutraEmExecucao);
    QVERIFY(pedidos.count() == 1 || pedidos.wait(2000));
  }

  // A settings folder that cannot be made or written ends the start-up with a message naming it
  // and a failure status, never silently.
  void pastaDeConfiguracaoInacessivel_data() {
    QTest::addColumn<QString>("caso");
    QTest::newRow("pai e um arquivo") << "pai";
    QTest::newRow("trava impossivel") << "trava";
  }
  // "pai" puts a file where the settings root should be, so no folder can be made under it;
  // "trava" puts a folder on the lock file's name. Either way ExecutarPrograma returns 1 with one
  // critical message naming the folder under raiz.
  void pastaDeConfiguracaoInacessivel() {
    QFETCH(QString, caso);
    const QString raiz = AmbienteDeTeste::casa() + "/inacessivel";
    if (caso == "pai") {
      QFile arquivo(raiz);
      QVERIFY(arquivo.open(QIODevice::WriteOnly));
    } else {
      // The lock file's name is taken by a folder: no copy of the program can lock it.
      QVERIFY(QDir().mkpath(raiz + "/Marvoda/Brivana1/brivana.lock"));
    }
    qputenv("XDG_CONFIG_HOME", raiz.toUtf8());
    // ExecutarPrograma takes its root from XDG_CONFIG_HOME, so the variable must be set just
    // before the call.
    const int status = ExecutarPrograma();
    QCOMPARE(status, 1);
    const auto m = dialogos_->mensagens();
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0].icone, QMessageBox::Critical);
    QCOMPARE(m[0].titulo, QString("Brivana"));
    QVERIFY2(m[0].texto.contains(raiz + "/Marvoda/Brivana1/"), qPrintable(m[0].texto));
  }

  // A settings file that exists but cannot be read is named to the user and left as it is.
  void configuracaoIlegivelAvisada() {
    // A folder in place of the settings file makes it unreadable; the message starts with its
    // path, and the folder must still be there afterwards.
    QVERIFY(QDir().mkpath(AmbienteDeTeste::arquivoConfiguracao() + "/SemPesoP1"));
    TfrmPrincipal p;
    const auto m = dialogos_->mensagens();
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0].icone, QMessageBox::Critical);
    QVERIFY2(m[0].texto.startsWith("Não foi possível ler o arquivo de configuração: " +
                                   AmbienteDeTeste::arquivoConfiguracao()),
             qPrintable(m[0].texto));
    QVERIFY(QFileInfo(AmbienteDeTeste::arquivoConfiguracao() + "/SemPesoP1").isDir());
  }

  // From the set-up on, no command can run, the laboratory included: its window would switch
  // the commands and the status monitor back on in the middle of a collection.
  void laboratorioTravadoNaAmostragem() {
    // The callback runs while TfrmNovaAvaliacao is open: CadLaboratorio and Fechar must both be
    // off during set-up, and cancelling gives them back.
    TfrmPrincipal p;
    bool laboratorioDesligado = false;
    bool fecharDesligado = false;
    NaJanela<TfrmNovaAvaliacao>([&](TfrmNovaAvaliacao& j) {
      laboratorioDesligado = !p.CadLaboratorio->isEnabled();
      fecharDesligado = !p.Fechar->isEnabled();
      j.btCancelar->click();
    });
    p.NovaAvaliacao->trigger();
    QVERIFY(laboratorioDesligado);
    QVERIFY(fecharDesligado);
    QVERIFY(p.CadLaboratorio->isEnabled());
    QVERIFY(p.Fechar->isEnabled());
  }
};

BRIVANA_GUI_TEST_MAIN(TstPrincipal)
#include "tst_principal.moc"
