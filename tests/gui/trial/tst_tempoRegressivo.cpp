// The countdown before a collection, on a real window.
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "gui/trial/Sons.h"
#include "gui/trial/untTempoRegressivo.h"
#include "support/DialogosRoteirizados.h"
#include "support/PrincipalDeTeste.h"
#include "support/TesteDeJanela.h"

// Qt Test runs init before every test function and before every data row, so each case gets a
// fresh home and newly installed scripted dialog boxes whose answers and recorded messages belong
// to that case alone.
class TstTempoRegressivo : public QObject {
  Q_OBJECT

  DialogosRoteirizados* dialogos_ = nullptr;

 private slots:
  void init() {
    AmbienteDeTeste::novaCasa();
    dialogos_ = &DialogosRoteirizados::instalar();
  }

  // The expected text is minutes and seconds, two digits each: 75 splits into 1 minute and 15
  // seconds, giving "01:15", while 59 stays below a minute as "00:59".
  void texto_data() {
    QTest::addColumn<int>("segundos");
    QTest::addColumn<QString>("texto");
    QTest::newRow("5") << 5 << "00:05";
    QTest::newRow("60") << 60 << "01:00";
    QTest::newRow("59") << 59 << "00:59";
    QTest::newRow("75") << 75 << "01:15";
  }
  void texto() {
    QFETCH(int, segundos);
    QFETCH(QString, texto);
    QCOMPARE(TextoDoTempo(segundos), texto);
  }

  // 60 s: 01:00 first, 00:59 a second later, in a window titled as the design says.
  void sessentaSegundos() {
    PrincipalDeTeste p;
    Sons sons(QString{});
    TfrmTempoRegressivo j(p, 60, true, sons, nullptr);
    QCOMPARE(j.windowTitle(), QString("Tempo Regressivo"));
    j.show();
    QCOMPARE(j.lbTempo->text(), QString("01:00"));
    // QTRY polls the label, so the first tick must land within 1.5 s. Sound is on here, yet
    // neither 60 nor 59 may ask for any sound.
    QTRY_COMPARE_WITH_TIMEOUT(j.lbTempo->text(), QString("00:59"), 1500);
    QVERIFY(sons.pedidos().isEmpty());
  }

  // The short beep at 5, 4, 3, 2 and 1, the long one at 0, then OK; without sound, silence.
  void bipes_data() {
    QTest::addColumn<bool>("sinal");
    QTest::newRow("com sinal") << true;
    QTest::newRow("sem sinal") << false;
  }
  void bipes() {
    QFETCH(bool, sinal);
    PrincipalDeTeste p;
    Sons sons(QString{});
    TfrmTempoRegressivo j(p, 7, sinal, sons, nullptr);
    // The interval is set before exec, so the whole count runs at 5 ms per tick. exec blocks until
    // the dialog closes itself, and it must report Accepted.
    j.tmTempo->setInterval(5);
    QCOMPARE(j.exec(), int(QDialog::Accepted));
    using S = Sons::Som;
    const QList<S> esperados = sinal ? QList<S>{S::BipCurto, S::BipCurto, S::BipCurto,
                                                S::BipCurto, S::BipCurto, S::BipLongo}
                                     : QList<S>{};
    QCOMPARE(sons.pedidos(), esperados);
  }

  // "Cancelar" asks; No lets the count go on from where it was, Yes ends with Cancel. ESC asks
  // the same.
  void cancelar_data() {
    QTest::addColumn<bool>("comEsc");
    QTest::newRow("botao") << false;
    QTest::newRow("esc") << true;
  }
  void cancelar() {
    QFETCH(bool, comEsc);
    PrincipalDeTeste p;
    Sons sons(QString{});
    TfrmTempoRegressivo j(p, 30, true, sons, nullptr);
    j.show();
    // Waiting for activation ensures the dialog is shown and focused before the key or button
    // reaches it.
    QVERIFY(QTest::qWaitForWindowActive(&j));
    const auto pedir = [&] {
      if (comEsc)
        QTest::keyClick(&j, Qt::Key_Escape);
      else
        j.btCancelar->click();
    };
    // Each answer is queued before pedir, because the question comes up while the click or key is
    // being handled.
    dialogos_->responder(int(QMessageBox::No));
    pedir();
    QVERIFY(j.isVisible());
    QVERIFY(j.tmTempo->isActive());
    // A count still at 30 shows that the refusal neither reset nor stopped it.
    QCOMPARE(j.segundos(), 30);
    dialogos_->responder(int(QMessageBox::Yes));
    pedir();
    QCOMPARE(j.result(), int(QDialog::Rejected));
    // There is one message per request. Only the first is checked in full: text, title, question
    // icon and exactly the Yes and No buttons.
    const auto m = dialogos_->mensagens();
    QCOMPARE(m.size(), 2);
    QCOMPARE(m[0].texto, QString("Interromper Amostragem?"));
    QCOMPARE(m[0].titulo, QString("Brivana"));
    QCOMPARE(m[0].icone, QMessageBox::Question);
    QCOMPARE(m[0].botoes, QMessageBox::Yes | QMessageBox::No);
  }
};

BRIVANA_GUI_TEST_MAIN(TstTempoRegressivo)
#include "tst_tempoRegressivo.moc"
