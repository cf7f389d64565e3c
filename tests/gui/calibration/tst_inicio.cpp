// The pre-collection check against simulated platforms, and a calibration end to end.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ProcessoSimulador.h"
#include "core/settings/ArquivoConfiguracao.h"
#include "gui/app/untPrincipal.h"
#include "gui/calibration/untCalibracao.h"
#include "gui/calibration/untInicio.h"
#include "support/DialogosRoteirizados.h"
#include "support/PrincipalDeTeste.h"
#include "support/TesteDeJanela.h"

namespace {

// Converts a box's text with TextoParaDecimal and gives NaN when that fails, so a reading that
// cannot be parsed fails the closeness checks below instead of passing as zero.
double Numero(const QString& texto) {
  double v = 0;
  return TextoParaDecimal(texto, &v) ? v : qQNaN();
}

}  // namespace

class TstInicio : public QObject {
  Q_OBJECT

  DialogosRoteirizados* dialogos_ = nullptr;

 private slots:
  // Qt Test runs init before every test function: each one gets a fresh home through novaCasa and
  // newly installed scripted dialogs, so answers and recorded messages never carry over from the
  // previous test.
  void init() {
    AmbienteDeTeste::novaCasa();
    dialogos_ = &DialogosRoteirizados::instalar();
  }

  // One simulated device: only platform 1 reports in, platform 2 is shown as inactive, and only
  // platform 1 can be zeroed.
  void soPlataforma1Respondendo() {
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--dispositivos", "1"}));
    PrincipalDeTeste p;
    TfrmInicio j(p, p.monitor(), nullptr);
    // Checked before any wait: the start button stays disabled until a platform has reported in.
    QVERIFY(!j.btIniciar->isEnabled());
    QVERIFY(QTest::qWaitFor(
        [&] { return j.metade[0]->lbComunicacaoStatus->text() == "Plataforma 1 encontrada!"; },
        15000));
    QVERIFY(j.btIniciar->isEnabled());
    // Platform 2's status here is "inativa", not "não encontrada". Compare plataforma2Ausente,
    // where P2Ativa makes the missing device an error.
    QCOMPARE(j.metade[1]->lbComunicacaoStatus->text(), QString("Plataforma 2 inativa!"));
    QVERIFY(j.pnBtIniciar->toolTip().isEmpty());
    QVERIFY(j.metade[0]->btZerar->isEnabled());
    QVERIFY(!j.metade[1]->btZerar->isEnabled());
    j.show();
    Capturar(j, "inicio");
    j.btIniciar->click();
    // Clicking start accepts the dialog.
    QCOMPARE(j.result(), int(QDialog::Accepted));
  }

  void plataforma2Ausente() {
    // P2Ativa set to 1 makes platform 2 expected, but only one device is simulated. Platform 2 is
    // then reported as not found, its corrected load stays empty, and start is refused with a
    // tooltip on the panel.
    QVERIFY(AmbienteDeTeste::configurar({{"P2Ativa", "1"}}));
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--dispositivos", "1"}));
    PrincipalDeTeste p;
    TfrmInicio j(p, p.monitor(), nullptr);
    QVERIFY(QTest::qWaitFor(
        [&] { return j.metade[0]->lbComunicacaoStatus->text() == "Plataforma 1 encontrada!"; },
        15000));
    QTest::qWait(600);  // one more tick for platform 2
    QCOMPARE(j.metade[1]->lbComunicacaoStatus->text(),
             QString("Plataforma 2 não encontrada!\nVerifique a Comunicação."));
    QVERIFY(j.metade[1]->cpCargaCorrigida->text().isEmpty());
    QVERIFY(!j.btIniciar->isEnabled());
    QCOMPARE(j.pnBtIniciar->toolTip(),
             QString("Não é possível Iniciar! Verifique a comunicação com as Plataformas."));
  }

  // The cancel button and its key, ESC, both ask first.
  void cancelar_data() {
    // Each row gives the way of cancelling, the scripted answer to the question, and the expected
    // result. A result of -1 means the dialog is still open.
    QTest::addColumn<bool>("comEsc");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<int>("resultado");
    QTest::newRow("botao, nao") << false << int(QMessageBox::No) << -1;
    QTest::newRow("botao, sim") << false << int(QMessageBox::Yes) << int(QDialog::Rejected);
    QTest::newRow("esc, nao") << true << int(QMessageBox::No) << -1;
    QTest::newRow("esc, sim") << true << int(QMessageBox::Yes) << int(QDialog::Rejected);
  }
  void cancelar() {
    QFETCH(bool, comEsc);
    QFETCH(int, resposta);
    QFETCH(int, resultado);
    PrincipalDeTeste p;
    TfrmInicio j(p, p.monitor(), nullptr);
    j.show();
    QVERIFY(QTest::qWaitForWindowActive(&j));
    // A sentinel that neither Accepted (1) nor Rejected (0) can be, so the "No" rows can show that
    // the dialog did not finish.
    j.setResult(-1);
    // Queued before the action, because the question box is modal and blocks inside the click or
    // key press until it is answered.
    dialogos_->responder(resposta);
    if (comEsc)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
      j.btCancelar->click();
    const auto m = dialogos_->mensagens();
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0].texto, QString("Interromper Amostragem?"));
    QCOMPARE(m[0].titulo, QString("Atenção"));
    QCOMPARE(m[0].icone, QMessageBox::Question);
    QCOMPARE(m[0].botoes, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(j.result(), resultado);
    // The reading timer keeps running only while the dialog stays open, that is when the answer
    // was No and the result is still -1.
    QCOMPARE(j.tmLeitura->isActive(), resultado == -1);
  }

  // The close box abandons the trial without the question.
  void caixaDeFecharNaoPergunta() {
    PrincipalDeTeste p;
    TfrmInicio j(p, p.monitor(), nullptr);
    j.show();
    QVERIFY(QTest::qWaitForWindowExposed(&j));
    j.close();
    QVERIFY(dialogos_->mensagens().isEmpty());
    QCOMPARE(j.result(), int(QDialog::Rejected));
    QVERIFY(!j.tmLeitura->isActive());
  }

  void zerarDeixaALeituraPertoDeZero() {
    // IDCP1 is written with a decimal comma. With 1000 as the divisor, the empty platform's 100000
    // counts read as 100000 / 1000 = 100.
    QVERIFY(AmbienteDeTeste::configurar({{"IDCP1", "1000,000"}}));
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--dispositivos", "1", "--cenario", "vazio"}));
    PrincipalDeTeste p;
    TfrmInicio j(p, p.monitor(), nullptr);
    QLineEdit* carga = j.metade[0]->cpCargaCorrigida;
    QVERIFY(QTest::qWaitFor([&] { return !carga->text().isEmpty(); }, 15000));
    QCOMPARE(qRound(Numero(carga->text())), 100);  // the empty platform's 100000 counts
    // One Ok is queued for the zeroing messages. The first message's title and the last message's
    // text are both checked.
    dialogos_->responder(int(QMessageBox::Ok));
    j.metade[0]->btZerar->click();
    QCOMPARE(dialogos_->mensagens().last().texto, QString("Zerar realizado com sucesso!"));
    QCOMPARE(dialogos_->mensagens().first().titulo, QString("Plataforma 1 - Zerar"));
    // Clearing the box lets the wait detect the next reading, written after zeroing, instead of
    // the stale 100.
    carga->clear();
    QVERIFY(QTest::qWaitFor([&] { return !carga->text().isEmpty(); }, 5000));
    QVERIFY2(qAbs(Numero(carga->text())) < 0.5, qPrintable(carga->text()));
  }

  // With the platform empty then loaded with 50 kg, "Calibrar" finds the device's own scale and
  // the live reading then shows the load.
  void calibracaoDePontaAPonta() {
    // Platform 2 is made active, so the wait below needs both statuses to end with " - OK." before
    // calibrating.
    QVERIFY(AmbienteDeTeste::configurar({{"P2Ativa", "1"}}));
    ProcessoSimulador sim;
    // 1000 counts per kg; noise 0.01 kg per sample, so one live reading lands well inside 0.05 kg.
    QVERIFY(sim.iniciar({"--cenario", "vazio", "--ruido", "0.01"}));
    PrincipalDeTeste p;
    TfrmCalibracao j(p, p.monitor(), nullptr);
    j.show();
    QVERIFY(QTest::qWaitFor(
        [&] {
          return j.metade[0]->lbComunicacaoStatus->text().endsWith(" - OK.") &&
                 j.metade[1]->lbComunicacaoStatus->text().endsWith(" - OK.");
        },
        20000));
    Capturar(j, "calibracao");
    j.metade[0]->cpCarga->setText("50,00");
    // The hook runs as each message appears. When the "Coloque a Carga" prompt shows, the
    // simulator puts 50 kg on platform 1 before the prompt is answered, so the reading taken next
    // is under load.
    dialogos_->aoMostrar([&](const DialogosRoteirizados::Chamada& c) {
      if (c.texto.startsWith("Coloque a Carga")) QVERIFY(sim.comando("carga 1 50"));
    });
    // All four answers are queued before the click, because each message is modal and the whole
    // calibration runs inside click().
    for (int i = 0; i < 4; ++i) dialogos_->responder(int(QMessageBox::Ok));
    j.metade[0]->btCalibrar->click();
    const double idc = p.parametros().plataforma(1).IDC;
    // The computed IDC must land within 1 of the simulator's 1000 counts per kg.
    QVERIFY2(qAbs(idc - 1000) <= 1, qPrintable(QString::number(idc)));
    QLineEdit* corrigida = j.metade[0]->cpCargaCorrigida;
    // Cleared so the wait below sees a reading taken after calibration.
    corrigida->clear();
    QVERIFY(QTest::qWaitFor([&] { return !corrigida->text().isEmpty(); }, 5000));
    QVERIFY2(qAbs(Numero(corrigida->text()) - 50) <= 0.05, qPrintable(corrigida->text()));
  }
};

BRIVANA_GUI_TEST_MAIN(TstInicio)
#include "tst_inicio.moc"
