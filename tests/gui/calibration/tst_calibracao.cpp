// The calibration window against simulated platforms, through the scripted dialog service.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "ProcessoSimulador.h"
#include "core/settings/ArquivoConfiguracao.h"
#include "gui/app/untPrincipal.h"
#include "gui/calibration/untCalibracao.h"
#include "support/DialogosRoteirizados.h"
#include "support/PrincipalDeTeste.h"
#include "support/TesteDeJanela.h"

namespace {

// Tests the calibration window against platforms run by ProcessoSimulador, which is started before
// the window so it can find them. Each test first waits through Lendo until the status line ends
// in " - OK." before pressing any button. DialogosRoteirizados answers the window's questions from
// a queue in order, and aoMostrar lets a test act on the simulator at the moment a message
// appears, for example putting a load on the platform before that message's OK is used. Results
// are checked in the configuration file through AmbienteDeTeste::conf and in the parameters of
// PrincipalDeTeste. Cor gives a palette color as a name such as "#008000".
QString Cor(QWidget* w, QPalette::ColorRole papel) {
  return w->palette().color(papel).name();
}

}  // namespace

class TstCalibracao : public QObject {
  Q_OBJECT

  DialogosRoteirizados* dialogos_ = nullptr;

  // Waits for platform n's live reading to answer.
  static bool Lendo(TfrmCalibracao& j, int n) {
    // Uses metade[n - 1] because metade counts from 0 while platforms are numbered from 1; returns
    // false if there is no OK within 15000 ms.
    return QTest::qWaitFor(
        [&] { return j.metade[n - 1]->lbComunicacaoStatus->text().endsWith(" - OK."); }, 15000);
  }

 private slots:
  // A fresh home and a new dialog queue for each test, so no configuration or queued answer
  // carries over.
  void init() {
    AmbienteDeTeste::novaCasa();
    dialogos_ = &DialogosRoteirizados::instalar();
  }

  // With no configuration written, platform 1 is "Única" and platform 2 is "Inativa" with zero
  // disabled; confirming writes both sides and both active flags.
  void soPlataforma1() {
    PrincipalDeTeste p;
    TfrmCalibracao j(p, p.monitor(), nullptr);
    QCOMPARE(j.metade[0]->cpLateral->currentText(), QString("Única"));
    QCOMPARE(j.metade[1]->cpLateral->currentText(), QString("Inativa"));
    QCOMPARE(j.metade[1]->cbAtiva->text(), QString("Inativa"));
    QVERIFY(!j.metade[1]->btZerar->isEnabled());
    j.btConfirmar->click();
    QCOMPARE(j.result(), int(QDialog::Accepted));
    QCOMPARE(AmbienteDeTeste::conf("LateralP1"), QString("Única"));
    QCOMPARE(AmbienteDeTeste::conf("LateralP2"), QString("Inativa"));
    QCOMPARE(AmbienteDeTeste::conf("P1Ativa"), QString("1"));
    QCOMPARE(AmbienteDeTeste::conf("P2Ativa"), QString("0"));
  }

  // The main window's command: commands off while the window is open, the active flags re-read
  // from the file after it closes.
  void comandoParametros() {
    TfrmPrincipal p;
    bool comandosDesligados = false;
    // trigger() runs the modal window's own event loop, so a zero-delay timer fires inside it and
    // finds the window as the active modal widget. NovaAvaliacao is read while the window is still
    // open.
    QTimer::singleShot(0, [&] {
      auto* j = qobject_cast<TfrmCalibracao*>(QApplication::activeModalWidget());
      QVERIFY(j);
      comandosDesligados = !p.NovaAvaliacao->isEnabled();
      j->metade[1]->cbAtiva->click();
      j->btConfirmar->click();
    });
    p.Parametros->trigger();
    QVERIFY(comandosDesligados);
    // Checked after trigger returns: platform 2 is active in the parameters, commands are back on,
    // and its side is written as "Esquerda".
    QVERIFY(p.parametros().plataforma(2).Ativa);
    QVERIFY(p.NovaAvaliacao->isEnabled());
    QCOMPARE(AmbienteDeTeste::conf("LateralP2"), QString("Esquerda"));
  }

  void ladosLembradosEOpostos() {
    QVERIFY(AmbienteDeTeste::configurar(
        {{"P2Ativa", "1"}, {"UltimaLateralP1", "Esquerda"}, {"UltimaLateralP2", "Direita"}}));
    PrincipalDeTeste p;
    TfrmCalibracao j(p, p.monitor(), nullptr);
    QCOMPARE(j.metade[0]->cpLateral->currentText(), QString("Esquerda"));
    QCOMPARE(j.metade[1]->cpLateral->currentText(), QString("Direita"));
    QComboBox* lado1 = j.metade[0]->cpLateral;
    lado1->setCurrentText("Direita");
    // Emitted by hand because setCurrentText does not emit activated, which is the signal the
    // window reacts to by giving platform 2 the opposite side.
    emit lado1->activated(lado1->currentIndex());
    QCOMPARE(j.metade[1]->cpLateral->currentText(), QString("Esquerda"));
    j.btConfirmar->click();
    QCOMPARE(AmbienteDeTeste::conf("LateralP1"), QString("Direita"));
    QCOMPARE(AmbienteDeTeste::conf("LateralP2"), QString("Esquerda"));
    QCOMPARE(AmbienteDeTeste::conf("UltimaLateralP1"), QString("Direita"));
    QCOMPARE(AmbienteDeTeste::conf("UltimaLateralP2"), QString("Esquerda"));
  }

  // Unticking the only active platform sets its side to "Inativa", and confirming is refused with
  // a warning. The file is either not written or does not hold P1Ativa as "0".
  void nenhumaAtivaERecusada() {
    PrincipalDeTeste p;
    TfrmCalibracao j(p, p.monitor(), nullptr);
    j.metade[0]->cbAtiva->click();
    QCOMPARE(j.metade[0]->cpLateral->currentText(), QString("Inativa"));
    j.btConfirmar->click();
    QCOMPARE(j.result(), 0);
    const auto m = dialogos_->mensagens();
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0].texto, QString("Pelo menos uma das Plataformas deve ser selecionada."));
    QCOMPARE(m[0].titulo, QString("Calibração"));
    QCOMPARE(m[0].icone, QMessageBox::Warning);
    QVERIFY(!QFile::exists(AmbienteDeTeste::arquivoConfiguracao()) ||
            AmbienteDeTeste::conf("P1Ativa") != "0");
  }

  void campoDeCarga() {
    PrincipalDeTeste p;
    TfrmCalibracao j(p, p.monitor(), nullptr);
    QLineEdit* carga = j.metade[0]->cpCarga;
    carga->clear();
    // The field rejects letters, so "5a0,x5" becomes "50,5"; editingFinished then formats it with
    // two decimals ("50,50"), and an empty field becomes "0,00".
    QTest::keyClicks(carga, "5a0,x5");
    QCOMPARE(carga->text(), QString("50,5"));
    emit carga->editingFinished();
    QCOMPARE(carga->text(), QString("50,50"));
    carga->setText("");
    emit carga->editingFinished();
    QCOMPARE(carga->text(), QString("0,00"));
  }

  void calibrarComCarga() {
    ProcessoSimulador sim;
    // A zero of 100 counts and 10 counts per kg with no noise: the no-load reading is 100, and 50
    // kg reads 100 + 50 × 10 = 600, so (600 − 100) / 50 = 10 is the IDCP1 checked below.
    QVERIFY(sim.iniciar({"--dispositivos", "1", "--cenario", "vazio", "--ruido", "0", "--zero",
                         "100", "--contagens-por-kg", "10"}));
    PrincipalDeTeste p;
    TfrmCalibracao j(p, p.monitor(), nullptr);
    QVERIFY(Lendo(j, 1));
    j.metade[0]->cpCarga->setText("50,00");
    // The load is placed when the "Coloque a Carga" message appears, after the no-load measurement
    // and before that message's OK is used.
    dialogos_->aoMostrar([&](const DialogosRoteirizados::Chamada& c) {
      if (c.texto.startsWith("Coloque a Carga")) QVERIFY(sim.comando("carga 1 50"));
    });
    // One Ok for each of the four messages, in order.
    for (int i = 0; i < 4; ++i) dialogos_->responder(int(QMessageBox::Ok));
    j.metade[0]->btCalibrar->click();
    const auto m = dialogos_->mensagens();
    QCOMPARE(m.size(), 4);
    QCOMPARE(m[0].texto, QString("Deixe a Plataforma 1 sem peso e clique em OK para efetuar a "
                                 "Calibração."));
    QCOMPARE(m[0].titulo, QString("Plataforma 1 - Calibração sem Peso"));
    QCOMPARE(m[0].icone, QMessageBox::Question);
    QCOMPARE(m[1].texto, QString("Calibração sem Peso realizada com sucesso!"));
    QCOMPARE(m[2].texto, QString("Coloque a Carga de 50,00 (kg) e clique em OK para efetuar a "
                                 "Calibração."));
    QCOMPARE(m[2].titulo, QString("Plataforma 1 - Calibração com Peso"));
    QCOMPARE(m[3].texto, QString("Calibração com Peso realizada com sucesso!"));
    QCOMPARE(m[3].icone, QMessageBox::Information);
    QCOMPARE(AmbienteDeTeste::conf("IDCP1"), QString("10,000"));
    QCOMPARE(AmbienteDeTeste::conf("SemPesoP1"), QString("100,000"));
    QCOMPARE(AmbienteDeTeste::conf("ComPesoP1"), QString("600,000"));
    QCOMPARE(AmbienteDeTeste::conf("CargaP1"), QString("50,000"));
    QCOMPARE(p.parametros().plataforma(1).IDC, 10.0);
    // The live reading timer runs again after calibrating.
    QVERIFY(j.tmLeitura->isActive());
  }

  void cancelarSegundaPerguntaNaoMudaNada() {
    QVERIFY(AmbienteDeTeste::configurar({{"SemPesoP1", "7,000"}}));
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--dispositivos", "1", "--cenario", "vazio", "--ruido", "0"}));
    PrincipalDeTeste p;
    TfrmCalibracao j(p, p.monitor(), nullptr);
    QVERIFY(Lendo(j, 1));
    j.metade[0]->cpCarga->setText("20,00");
    // Ok, Ok, then Cancel at the with-weight question; SemPesoP1 stays "7,000" in the file and in
    // the parameters, so the first step's no-load result is not kept.
    dialogos_->responder(int(QMessageBox::Ok));
    dialogos_->responder(int(QMessageBox::Ok));
    dialogos_->responder(int(QMessageBox::Cancel));
    j.metade[0]->btCalibrar->click();
    const auto m = dialogos_->mensagens();
    QCOMPARE(m.last().texto, QString("Calibração cancelada!"));
    QCOMPARE(m.last().icone, QMessageBox::Warning);
    QCOMPARE(m.last().titulo, QString("Plataforma 1 - Calibração com Peso"));
    QCOMPARE(AmbienteDeTeste::conf("SemPesoP1"), QString("7,000"));
    QCOMPARE(p.parametros().plataforma(1).SemPeso, 7.0);
  }

  void cargaZeroRecusada() {
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--dispositivos", "1", "--eco"}));
    PrincipalDeTeste p;
    TfrmCalibracao j(p, p.monitor(), nullptr);
    QVERIFY(Lendo(j, 1));
    j.metade[0]->cpCarga->setText("0,00");
    // A zero load is refused before any question, so no answer is queued and only one message is
    // recorded.
    j.metade[0]->btCalibrar->click();
    const auto m = dialogos_->mensagens();
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0].texto, QString("O valor da Carga deve ser informado."));
    QCOMPARE(m[0].titulo, QString("Plataforma 1 - Calibração"));
    QCOMPARE(m[0].icone, QMessageBox::Information);
    // The file is either not written or holds IDCP1 as "1,000".
    QVERIFY(!QFile::exists(AmbienteDeTeste::arquivoConfiguracao()) ||
            AmbienteDeTeste::conf("IDCP1") == "1,000");
  }

  void leituraQueFalhaNaMedicao() {
    QVERIFY(AmbienteDeTeste::configurar({{"SemPesoP1", "7,000"}}));
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--dispositivos", "1", "--cenario", "vazio"}));
    PrincipalDeTeste p;
    TfrmCalibracao j(p, p.monitor(), nullptr);
    QVERIFY(Lendo(j, 1));
    // The failure is triggered when the Question message appears, so the zero measurement that
    // follows its OK fails. SemPesoP1 stays as configured and the timer runs again.
    dialogos_->aoMostrar([&](const DialogosRoteirizados::Chamada& c) {
      if (c.icone == QMessageBox::Question) QVERIFY(sim.comando("falhar 1 599"));
    });
    dialogos_->responder(int(QMessageBox::Ok));
    j.metade[0]->btZerar->click();
    const auto m = dialogos_->mensagens();
    QCOMPARE(m.size(), 2);
    QCOMPARE(m[1].texto, QString("Processo de Zerar não efetuado corretamente, tentar novamente."));
    QCOMPARE(m[1].titulo, QString("Plataforma 1 - Zerar"));
    QCOMPARE(m[1].icone, QMessageBox::Critical);
    QCOMPARE(AmbienteDeTeste::conf("SemPesoP1"), QString("7,000"));
    QCOMPARE(p.parametros().plataforma(1).SemPeso, 7.0);
    QVERIFY(j.tmLeitura->isActive());
  }

  void taraERemoverTara() {
    QVERIFY(AmbienteDeTeste::configurar({{"SemPesoP1", "100000,000"}, {"IDCP1", "1000,000"}}));
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--dispositivos", "1", "--cenario", "vazio", "--ruido", "0"}));
    QVERIFY(sim.comando("carga 1 20"));
    PrincipalDeTeste p;
    {
      TfrmCalibracao j(p, p.monitor(), nullptr);
      QVERIFY(Lendo(j, 1));
      dialogos_->responder(int(QMessageBox::Ok));
      j.metade[0]->btTara->click();
      QCOMPARE(dialogos_->mensagens().last().texto,
               QString("Cálculo da Tara realizado com sucesso!"));
      QCOMPARE(j.metade[0]->btTara->text(), QString("Remover Tara"));
      QCOMPARE(j.metade[0]->cpTara->text(), QString("20,000"));
      QCOMPARE(AmbienteDeTeste::conf("TaraP1"), QString("20,000"));
      QCOMPARE(AmbienteDeTeste::conf("btTaraP1"), QString("Remover Tara"));
    }
    {
      TfrmCalibracao j(p, p.monitor(), nullptr);  // reopened: the tare is still on
      QCOMPARE(j.metade[0]->btTara->text(), QString("Remover Tara"));
      // Removing the tare asks nothing, so no answer is queued; it writes 0 and puts the button
      // back to "Tara".
      j.metade[0]->btTara->click();
      QCOMPARE(j.metade[0]->btTara->text(), QString("Tara"));
      QCOMPARE(AmbienteDeTeste::conf("TaraP1"), QString("0,000"));
      QCOMPARE(AmbienteDeTeste::conf("btTaraP1"), QString("Tara"));
      QCOMPARE(p.parametros().plataforma(1).Tara, 0.0);
    }
  }

  void editarIndice() {
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--dispositivos", "1", "--cenario", "vazio", "--ruido", "0"}));
    PrincipalDeTeste p;
    TfrmCalibracao j(p, p.monitor(), nullptr);
    QVERIFY(Lendo(j, 1));
    dialogos_->responder(int(QMessageBox::Ok));
    dialogos_->responder(int(QMessageBox::Ok));
    // Ok, Ok, then the text "2,5" for the input dialog, which is recorded last. The value is
    // stored and shown with three decimals as "2,500".
    dialogos_->responder(QString("2,5"));
    j.metade[0]->btEditar->click();
    const auto entrada = dialogos_->chamadas().last();
    QCOMPARE(entrada.tipo, DialogosRoteirizados::Tipo::Entrada);
    QCOMPARE(entrada.titulo, QString("Plataforma 1 - Editar"));
    QCOMPARE(entrada.texto, QString("Informe o Índice de Correção:"));
    QCOMPARE(AmbienteDeTeste::conf("IDCP1"), QString("2,500"));
    QCOMPARE(AmbienteDeTeste::conf("SemPesoP1"), QString("100000,000"));
    QCOMPARE(j.metade[0]->cpIC->text(), QString("2,500"));
  }

  void dispositivoRetiradoEDevolvido() {
    auto sim = std::make_unique<ProcessoSimulador>();
    QVERIFY(sim->iniciar({"--dispositivos", "1"}));
    // Read before the simulator is destroyed, because the failure text names this port.
    const QString porta = sim->porta(1);
    PrincipalDeTeste p;
    TfrmCalibracao j(p, p.monitor(), nullptr);
    QVERIFY(Lendo(j, 1));
    QCOMPARE(Cor(j.metade[0]->lbComunicacaoStatus, QPalette::WindowText), QString("#008000"));
    // Destroying the simulator takes the device away. The status turns dark red, the reading
    // field's background matches it, and zero is disabled.
    sim.reset();
    QVERIFY(QTest::qWaitFor(
        [&] { return j.metade[0]->lbComunicacaoStatus->text().endsWith("Falha na Comunicação."); },
        5000));
    QCOMPARE(j.metade[0]->lbComunicacaoStatus->text(),
             QString("Porta %1 - Falha na Comunicação.").arg(porta));
    QCOMPARE(Cor(j.metade[0]->lbComunicacaoStatus, QPalette::WindowText), QString("#800000"));
    QCOMPARE(Cor(j.metade[0]->cpLeitura, QPalette::Base), QString("#800000"));
    QVERIFY(!j.metade[0]->btZerar->isEnabled());

    ProcessoSimulador devolvido;
    // A new simulator with one device brings the reading back, and zero is enabled again.
    QVERIFY(devolvido.iniciar({"--dispositivos", "1"}));
    QVERIFY(Lendo(j, 1));
    QVERIFY(j.metade[0]->btZerar->isEnabled());
  }

  void contagemAcimaDoLimite() {
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar(
        {"--dispositivos", "1", "--cenario", "vazio", "--ruido", "0", "--zero", "16000001"}));
    PrincipalDeTeste p;
    TfrmCalibracao j(p, p.monitor(), nullptr);
    // Waits only for the reading field, since the status line does not end in " - OK." here. The
    // count appears once, then the status shows a communication failure and calibration stays
    // disabled.
    QVERIFY(QTest::qWaitFor([&] { return !j.metade[0]->cpLeitura->text().isEmpty(); }, 15000));
    QCOMPARE(j.metade[0]->cpLeitura->text(), QString("16000001,000"));  // shown once
    QVERIFY(j.metade[0]->lbComunicacaoStatus->text().endsWith("Falha na Comunicação."));
    QVERIFY(!j.metade[0]->btCalibrar->isEnabled());
  }
};

BRIVANA_GUI_TEST_MAIN(TstCalibracao)
#include "tst_calibracao.moc"
