// The new-trial command as an operator meets it, against simulated platforms: set-up, check,
// collection, chart and save, with every message answered through the scripted dialogs.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>

#include "ProcessoSimulador.h"
#include "core/records/ConjuntoAmostras.h"
#include "core/records/untDM.h"
#include "gui/calibration/untInicio.h"
#include "gui/trial/ComandoNovaAvaliacao.h"
#include "gui/trial/GraficoAmostragem.h"
#include "gui/trial/Sons.h"
#include "gui/trial/untNovaAvaliacao.h"
#include "support/ApoioBanco.h"
#include "support/DialogosRoteirizados.h"
#include "support/PrincipalDeTeste.h"
#include "support/TesteDeJanela.h"

using ApoioBanco::Acrescentar;

namespace {

// setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so the
// signal is emitted by hand to run whatever the window connects to it. A missing text fails the
// test, but the QVERIFY2 returns only from this helper, so the caller goes on.
void Escolher(QComboBox* lista, const QString& texto) {
  const int indice = lista->findText(texto);
  QVERIFY2(indice >= 0, qPrintable(texto));
  lista->setCurrentIndex(indice);
  emit lista->activated(indice);
}

// Everything the command works with, without the main window, and subject 1 registered.
struct Bancada {
  // Members are built in declaration order, so the fields that comando takes by reference must
  // stay above it.
  PrincipalDeTeste p;
  QLabel lbTeste;
  GraficoAmostragem grafico;
  Sons sons{QString()};
  ComandoNovaAvaliacao comando{
      {p, p.dm(), p.monitor(), p.pastas(), lbTeste, grafico, sons, nullptr}};
  // Built after comando, so subject 1 exists before any test opens the set-up window. Each test
  // checks this flag before relying on that subject.
  bool avaliado =
      Acrescentar(p.dm().qAvaliados(), {{"Avaliado", 1}, {"Nome", "ANA"}, {"Sexo", "F"}});
};

}  // namespace

class TstComandoNovaAvaliacao : public QObject {
  Q_OBJECT

  DialogosRoteirizados* dialogos_ = nullptr;

  // Settings of simulated platforms whose calibration matches the simulator's count model.
  static bool Calibradas(bool duas) {
    // With duas false, platform 2 is switched off and platform 1's side is set to "Única". The
    // result is returned so the caller can fail the test on it.
    return AmbienteDeTeste::configurar({{"P1Ativa", "1"},
                                        {"P2Ativa", duas ? "1" : "0"},
                                        {"SemPesoP1", "100000,000"},
                                        {"IDCP1", "1000,000"},
                                        {"SemPesoP2", "100000,000"},
                                        {"IDCP2", "1000,000"},
                                        {"LateralP1", duas ? "Direita" : "Única"},
                                        {"LateralP2", duas ? "Esquerda" : "Inativa"}});
  }

  // The set-up as an operator fills it: subject 1, 70 kg, a duration of `segundos`.
  static void Configurar(int segundos) {
    // Each test calls this before NovaAvaliacao, which is the call that brings the set-up window
    // up.
    NaJanela<TfrmNovaAvaliacao>([segundos](TfrmNovaAvaliacao& j) {
      Escolher(j.cpAvaliado, "1");
      j.cpPeso->setText("70,0");
      // Checking the box enables the spin box. manterDados reads that enabled state back to tell
      // whether a duration applies.
      j.cbDuracaoTotal->setChecked(true);
      j.cpDuracaoTotal->setValue(segundos);
      j.btIniciar->click();
    });
  }

  // The check window's start, once every active platform answers.
  static void Iniciar() {
    NaJanela<TfrmInicio>([](TfrmInicio& j) {
      QTRY_VERIFY_WITH_TIMEOUT(j.btIniciar->isEnabled(), 15000);
      j.btIniciar->click();
    });
  }

  // A whole trial of `segundos` through the windows, until its collection and save are over.
  static void Amostrar(Bancada& b, int segundos) {
    // The order matters: both window handlers are set up before NovaAvaliacao runs.
    Configurar(segundos);
    Iniciar();
    b.comando.NovaAvaliacao();
    // At 600 samples per second, a 3 s trial ends well within the 15 s wait.
    QTRY_VERIFY_WITH_TIMEOUT(!b.comando.coletando(), 15000);
  }

  // Keeps only the message texts, so a list comparison ignores icons and answers.
  static QStringList Textos(const QList<DialogosRoteirizados::Chamada>& chamadas) {
    QStringList textos;
    for (const auto& c : chamadas) textos << c.texto;
    return textos;
  }

 private slots:
  // QtTest runs this before every test function. Each test therefore gets a fresh home and its own
  // scripted dialogs, and no answers or messages carry over from the test before.
  void init() {
    AmbienteDeTeste::novaCasa();
    dialogos_ = &DialogosRoteirizados::instalar();
  }

  // A 3 s trial on two platforms, saved: 1800 samples stored with the trial row, the chart shown
  // with the forces, the success message, the backup counter raised.
  void amostragemSalva() {
    QVERIFY(Calibradas(true));
    ProcessoSimulador sim;
    // Two simulated devices match the two platforms enabled by Calibradas(true).
    QVERIFY(sim.iniciar({"--dispositivos", "2", "--cenario", "cmj", "--inicio", "1"}));
    Bancada b;
    QVERIFY(b.avaliado);
    // This queued Yes is the answer to the save question.
    dialogos_->responder(int(QMessageBox::Yes));
    Configurar(3);
    Iniciar();
    b.comando.NovaAvaliacao();
    // NovaAvaliacao returns while the collection is still running. The end of the collection is
    // awaited further down.
    QVERIFY(b.comando.coletando());
    QVERIFY(b.lbTeste.isVisible() || !b.lbTeste.text().isEmpty());
    QVERIFY(b.lbTeste.text().contains("Para finalizar tecle SHIFT+ESC."));
    QTRY_VERIFY_WITH_TIMEOUT(!b.comando.coletando(), 15000);
    QCOMPARE(Textos(dialogos_->mensagens()),
             QStringList({"Salvar esta Amostragem ?", "Amostragem 1 foi salva com sucesso!"}));
    QCOMPARE(dialogos_->mensagens()[0].icone, QMessageBox::Question);
    QCOMPARE(dialogos_->mensagens()[1].icone, QMessageBox::Information);
    const QString banco = b.p.pastas().bancoDeDados;
    // 3 s at 600 samples per second gives 1800 data rows, all for the one trial row.
    QCOMPARE(ApoioBanco::Contar(banco, "AVALIACOESDADOS"), 1800);
    QCOMPARE(ApoioBanco::Consultar(banco, "select Sexo from AVALIACOES").toString(), QString("F"));
    QCOMPARE(ApoioBanco::Consultar(banco, "select LateralP2 from AVALIACOES").toString(),
             QString("Esquerda"));
    QVERIFY(b.p.graficoVisivel);
    QCOMPARE(b.grafico.serie(0)->name(), QString("Força 1 / Direita (N)"));
    QCOMPARE(b.grafico.serie(1)->name(), QString("Força 2 / Esquerda (N)"));
    // One save raises the counter from 0 to 1.
    QCOMPARE(int(b.p.parametros().BackupCont), 1);
    // After the trial, monitoring and the commands must be running again.
    QVERIFY(b.p.monitorando);
    QVERIFY(b.p.comandosLigados > 0);
  }

  // No to the save question writes nothing and leaves the counter as it was.
  void naoSalvar() {
    QVERIFY(Calibradas(false));
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--dispositivos", "1", "--cenario", "quieto"}));
    Bancada b;
    QVERIFY(b.avaliado);
    // No declines the save, so nothing reaches the database.
    dialogos_->responder(int(QMessageBox::No));
    Amostrar(b, 3);
    QCOMPARE(Textos(dialogos_->mensagens()), QStringList({"Salvar esta Amostragem ?"}));
    QCOMPARE(ApoioBanco::Contar(b.p.pastas().bancoDeDados, "AVALIACOES"), 0);
    QCOMPARE(int(b.p.parametros().BackupCont), 0);
    // The collected samples stay in the command's data even though they were not saved.
    QCOMPARE(b.comando.dados().Amostras, 1800);  // still there, on the chart
  }

  // SHIFT+ESC ends the collection; what was collected is offered.
  void shiftEsc() {
    QVERIFY(Calibradas(false));
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--dispositivos", "1", "--cenario", "quieto"}));
    Bancada b;
    QVERIFY(b.avaliado);
    dialogos_->responder(int(QMessageBox::No));
    // 240 s is far longer than any wait here, so only the key can end this collection.
    Configurar(240);
    Iniciar();
    b.comando.NovaAvaliacao();
    // More than 300 samples means about half a second of data has been collected.
    QTRY_VERIFY_WITH_TIMEOUT(b.comando.dados().Amostras > 300, 10000);
    // The key goes to a bare widget the command never saw, so the command must catch SHIFT+ESC
    // wherever it is sent.
    QWidget alvo;
    QTest::keyPress(&alvo, Qt::Key_Escape, Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!b.comando.coletando(), 5000);
    // Under 2000 samples is about 3.3 s, far short of the 144000 a full 240 s run would give.
    QVERIFY(b.comando.dados().Amostras < 2000);
    QCOMPARE(Textos(dialogos_->mensagens()), QStringList({"Salvar esta Amostragem ?"}));
  }

  // A save that fails (the disk full) says why and can be tried again; the second try stores it.
  void salvarDeNovoAposFalha() {
    QVERIFY(Calibradas(false));
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--dispositivos", "1", "--cenario", "quieto"}));
    Bancada b;
    QVERIFY(b.avaliado);
    // SQLite's max_page_count caps the database file at 30 pages, so storing the 3000 sample rows
    // fails.
    QVERIFY(b.p.dm().conexao().executar("PRAGMA max_page_count = 30"));
    dialogos_->responder(int(QMessageBox::Yes));  // save
    // The second Yes answers the retry offer that follows the failure message.
    dialogos_->responder(int(QMessageBox::Yes));  // try again
    // This hook runs when the failure message is shown, before the retry answer is used. It lifts
    // the page cap so that the second try can succeed.
    dialogos_->aoMostrar([&](const DialogosRoteirizados::Chamada& c) {
      if (c.texto.startsWith("Não foi possível salvar"))
        QVERIFY(b.p.dm().conexao().executar("PRAGMA max_page_count = 1073741823"));
    });
    Amostrar(b, 5);
    const auto m = dialogos_->mensagens();
    // The three messages are the save question, the failure and the success.
    QCOMPARE(m.size(), 3);
    QVERIFY2(m[1].texto.startsWith("Não foi possível salvar a Amostragem 1:"),
             qPrintable(m[1].texto));
    QCOMPARE(m[1].icone, QMessageBox::Critical);
    QCOMPARE(m[2].texto, QString("Amostragem 1 foi salva com sucesso!"));
    // 5 s × 600 samples per second = 3000 rows, all written by the retry.
    QCOMPARE(ApoioBanco::Contar(b.p.pastas().bancoDeDados, "AVALIACOESDADOS"), 3000);
  }

  // A platform whose lamp is red when the check closes: the refusal, and nothing collected.
  void lampadaVermelha() {
    QVERIFY(Calibradas(false));
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--dispositivos", "1", "--cenario", "quieto"}));
    Bancada b;
    QVERIFY(b.avaliado);
    // The lamp is set before the check window closes, which is the moment the command looks at it.
    b.p.lampadas[0] = EstadoLampada::Vermelho;
    Configurar(3);
    Iniciar();
    b.comando.NovaAvaliacao();
    // The refusal leaves NovaAvaliacao with no collection running.
    QVERIFY(!b.comando.coletando());
    QCOMPARE(Textos(dialogos_->mensagens()),
             QStringList({"Interface da Plataforma 1 não encontrada! Verifique a Comunicação."}));
    QCOMPARE(dialogos_->mensagens()[0].icone, QMessageBox::Critical);
    QVERIFY(b.p.graficoVisivel);  // the empty chart
    QCOMPARE(b.comando.dados().Amostras, 0);
  }

  // "Manter dados": every set-up key written on OK and restored by the next trial.
  void manterDados() {
    QVERIFY(Calibradas(false));
    Bancada b;
    QVERIFY(b.avaliado);
    // Extra choices for the combos, so that the saved values differ from any default.
    QVERIFY(Acrescentar(b.p.dm().qAvaliadores(), {{"Avaliador", 4}, {"Nome", "ZECA"}}));
    QVERIFY(
        Acrescentar(b.p.dm().qGrupos(), {{"Grupo", 2}, {"Nome", "SUB-20"}, {"Temporada", "2026"}}));
    NaJanela<TfrmNovaAvaliacao>([](TfrmNovaAvaliacao& j) {
      Escolher(j.cpAvaliador, "ZECA");
      Escolher(j.cpAvaliado, "1");
      j.cpPeso->setText("72,5");
      j.cpUtilizarMC->setChecked(true);
      j.cpSinalSonoroMC->setChecked(false);
      Escolher(j.cpGrupo, "2");
      j.cpExercicio->setText("CMJ");
      j.cbDuracaoTotal->setChecked(true);
      j.cpDuracaoTotal->setValue(7);
      j.cbTempoRegressivo->setChecked(true);
      j.cpTempoRegressivo->setValue(9);
      j.cpSinalSonoroTempoRegressivo->setChecked(false);
      j.cpManterDados->setChecked(true);
      j.btIniciar->click();
    });
    // Closing the check window ends the trial before collection. No simulator is needed here.
    NaJanela<TfrmInicio>([](TfrmInicio& j) { j.close(); });
    b.comando.NovaAvaliacao();
    const QList<QPair<QString, QString>> esperadas = {{"ManterDados", "1"},
                                                      {"Avaliador", "ZECA"},
                                                      {"Avaliado", "1"},
                                                      {"Peso", "72,5"},
                                                      {"UtilizarMC", "1"},
                                                      {"SinalSonoroMC", "0"},
                                                      {"Grupo", "2"},
                                                      {"Exercicio", "CMJ"},
                                                      {"DuracaoTotal", "1"},
                                                      {"DuracaoTotalTempo", "7"},
                                                      {"TempoRegressivo", "1"},
                                                      {"TempoRegressivoTempo", "9"},
                                                      {"SinalSonoroTempoRegressivo", "0"},
                                                      {"ExportarAutoExcel", "0"},
                                                      {"PlanilhaModelo", "0"}};
    // The export and template keys are also expected as "0", although the form never touched them.
    for (const auto& [chave, valor] : esperadas) QCOMPARE(AmbienteDeTeste::conf(chave), valor);

    QString avaliador, peso, grupo, exercicio;
    int duracao = 0, regressivo = 0;
    bool utilizar = false, manter = false;
    // This second run only reads the restored form and then cancels.
    NaJanela<TfrmNovaAvaliacao>([&](TfrmNovaAvaliacao& j) {
      avaliador = j.cpAvaliador->currentText();
      peso = j.cpPeso->text();
      grupo = j.cpGrupo->currentText();
      exercicio = j.cpExercicio->text();
      // -1 stands for a disabled spin box, so comparing against 7 also proves the duration box
      // came back checked.
      duracao = j.cpDuracaoTotal->isEnabled() ? j.cpDuracaoTotal->value() : -1;
      regressivo = j.cpTempoRegressivo->isEnabled() ? j.cpTempoRegressivo->value() : -1;
      utilizar = j.cpUtilizarMC->isChecked();
      manter = j.cpManterDados->isChecked();
      j.btCancelar->click();
    });
    b.comando.NovaAvaliacao();
    QCOMPARE(avaliador, QString("ZECA"));
    QCOMPARE(peso, QString("72,5"));
    QCOMPARE(grupo, QString("2"));
    QCOMPARE(exercicio, QString("CMJ"));
    QCOMPARE(duracao, 7);
    QCOMPARE(regressivo, 9);
    QVERIFY(utilizar);
    QVERIFY(manter);
    QVERIFY(b.p.comandosLigados >= 2);
  }

  // Damaged frames are missing samples: filled, and the save question says how many.
  void amostrasPreenchidasInformadas() {
    QVERIFY(Calibradas(false));
    ProcessoSimulador sim;
    // The simulator sends damaged frames, which the command counts as missing samples.
    QVERIFY(
        sim.iniciar({"--dispositivos", "1", "--cenario", "quieto", "--checksum-errado", "100"}));
    Bancada b;
    QVERIFY(b.avaliado);
    dialogos_->responder(int(QMessageBox::No));
    Amostrar(b, 3);
    const auto m = dialogos_->mensagens();
    QCOMPARE(m.size(), 1);
    int marcadas = 0;
    // Dados is read from index 1 through Amostras inclusive, and Faltas marks a sample that was
    // filled in.
    for (int i = 1; i <= b.comando.dados().Amostras; ++i)
      if (b.comando.dados().Dados[i].Faltas) ++marcadas;
    QVERIFY(marcadas >= 15);
    // The expected text is built from the flagged count, so the question must report exactly that
    // number of filled samples.
    QCOMPARE(m[0].texto,
             QString("Salvar esta Amostragem ?\n\n%1 amostra(s) da Plataforma 1 não foram "
                     "lidas e foram preenchidas com os valores vizinhos.")
                 .arg(marcadas));
  }
};

BRIVANA_GUI_TEST_MAIN(TstComandoNovaAvaliacao)
#include "tst_comandoNovaAvaliacao.moc"
