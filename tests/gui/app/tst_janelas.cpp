// What every window of the program shares, tried as a person meets it: where a window appears
// over the main window, and what ENTER does in it.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <functional>

#include "core/records/untDM.h"
#include "gui/app/untPrincipal.h"
#include "gui/app/untProgBar.h"
#include "gui/calibration/untCalibracao.h"
#include "gui/calibration/untInicio.h"
#include "gui/device/untConfCOM.h"
#include "gui/records/untCadAvaliados.h"
#include "gui/records/untCadGrupos.h"
#include "gui/records/untCadLaboratorio.h"
#include "gui/records/untNovoAvaliado.h"
#include "support/DialogosRoteirizados.h"
#include "support/PrincipalDeTeste.h"
#include "support/TesteDeJanela.h"

namespace {

// The centre a window should have: the main window's centre moved down by the toolbar (42).
QPoint CentroEsperado(const QRect& principal) {
  return {principal.left() + principal.width() / 2, principal.top() + 42 + principal.height() / 2};
}

}  // namespace

class TstJanelas : public QObject {
  Q_OBJECT

  DialogosRoteirizados* dialogos_ = nullptr;

 private slots:
  void init() {
    AmbienteDeTeste::novaCasa();
    dialogos_ = &DialogosRoteirizados::instalar();
  }

  // Each command's window, once shown at the size it really has, is centred over the main window
  // (within the pixel that rounding a half gives).
  void janelasCentradas_data() {
    QTest::addColumn<QString>("comando");
    QTest::newRow("avaliados") << "CadAvaliados";
    QTest::newRow("grupos") << "CadGrupos";
    QTest::newRow("parametros") << "Parametros";
    QTest::newRow("comunicacao") << "Comunicacao";
    QTest::newRow("laboratorio") << "CadLaboratorio";
  }
  void janelasCentradas() {
    QFETCH(QString, comando);
    TfrmPrincipal p;
    p.setGeometry(0, 0, 1280, 800);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QRect mostrada;
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(QApplication::activeModalWidget() &&
                  QApplication::activeModalWidget()->isVisible());
      QWidget* janela = QApplication::activeModalWidget();
      QCoreApplication::processEvents();
      mostrada = janela->frameGeometry();
      static_cast<QDialog*>(janela)->reject();
    });
    p.findChild<QAction*>(comando)->trigger();
    QVERIFY(mostrada.width() > 200 && mostrada.height() > 100);  // laid out, not 100 x 30
    const QPoint esperado = CentroEsperado(p.frameGeometry());
    QVERIFY2((mostrada.center() - esperado).manhattanLength() <= 2,
             qPrintable(QStringLiteral("centro %1,%2, esperado %3,%4")
                            .arg(mostrada.center().x())
                            .arg(mostrada.center().y())
                            .arg(esperado.x())
                            .arg(esperado.y())));
  }

  void progressoCentrado() {
    TfrmPrincipal p;
    p.setGeometry(0, 0, 1280, 800);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    TfrmProgBar& progresso = p.frmProgBar();
    progresso.show();
    QVERIFY(QTest::qWaitForWindowExposed(&progresso));
    QVERIFY((progresso.frameGeometry().center() - CentroEsperado(p.frameGeometry()))
                .manhattanLength() <= 2);
    progresso.close();
  }

  // ENTER in any control of a window moves the focus on and never presses a button: no
  // operation starts, no message appears, the window stays open.
  void enterNuncaApertaBotao_data() {
    QTest::addColumn<QString>("janela");
    QTest::newRow("calibracao") << "calibracao";
    QTest::newRow("inicio") << "inicio";
    QTest::newRow("comunicacao") << "comunicacao";
    QTest::newRow("avaliados") << "avaliados";
    QTest::newRow("laboratorio") << "laboratorio";
    QTest::newRow("novo avaliado") << "novoAvaliado";
  }
  void enterNuncaApertaBotao() {
    QFETCH(QString, janela);
    QVERIFY(AmbienteDeTeste::configurar({{"P2Ativa", "1"}}));
    PrincipalDeTeste p;
    std::unique_ptr<QDialog> d;
    if (janela == "calibracao") d = std::make_unique<TfrmCalibracao>(p, p.monitor(), nullptr);
    if (janela == "inicio") d = std::make_unique<TfrmInicio>(p, p.monitor(), nullptr);
    if (janela == "comunicacao") d = std::make_unique<TfrmConfCOM>(p, p.monitor(), nullptr);
    if (janela == "avaliados") d = std::make_unique<TfrmCadAvaliados>(p, p.dm(), nullptr);
    if (janela == "laboratorio")
      d = std::make_unique<TfrmCadLaboratorio>(p, p.dm(), p.pastas().configuracao, nullptr);
    if (janela == "novoAvaliado")
      d = std::make_unique<TfrmNovoAvaliado>(p.dm().qAvaliados(), nullptr);
    // Everything a person can reach with TAB, buttons included, enabled for the test.
    for (QWidget* w : d->findChildren<QWidget*>()) w->setEnabled(true);
    d->show();
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    int clicados = 0;
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
      connect(b, &QAbstractButton::clicked, this, [&clicados] { ++clicados; });
    QList<QWidget*> alcancaveis;
    for (QWidget* w : d->findChildren<QWidget*>())
      if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
          !qobject_cast<QComboBox*>(w->parentWidget()))
        alcancaveis << w;
    QVERIFY(!alcancaveis.isEmpty());
    for (QWidget* w : alcancaveis) {
      w->setFocus(Qt::TabFocusReason);
      if (QApplication::focusWidget() != w) continue;
      for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(w, tecla, tecla == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QVERIFY2(dialogos_->chamadas().isEmpty(),
                 qPrintable(w->objectName() + ": " + dialogos_->chamadas().value(0).texto));
        QVERIFY2(clicados == 0, qPrintable(w->objectName()));
        QVERIFY(d->isVisible());
        w->setFocus(Qt::TabFocusReason);
      }
    }
  }

  // The fault as it was met: "50" and ENTER in platform 2's load box ran platform 1's
  // calibration. Now the focus moves to the next box of platform 2 and nothing else happens.
  void enterNaCargaDaPlataforma2() {
    QVERIFY(AmbienteDeTeste::configurar({{"P2Ativa", "1"}}));
    PrincipalDeTeste p;
    TfrmCalibracao j(p, p.monitor(), nullptr);
    for (int n = 1; n <= 2; ++n) j.metade[n - 1]->habilitarControles(true);
    j.show();
    QVERIFY(QTest::qWaitForWindowActive(&j));
    QLineEdit* carga = j.metade[1]->cpCarga;
    carga->setFocus();
    carga->clear();
    QTest::keyClicks(carga, "50");
    QTest::keyClick(carga, Qt::Key_Return);
    QVERIFY(dialogos_->chamadas().isEmpty());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(j.metade[1]->cpTara));
    QCOMPARE(carga->text(), QString("50,00"));
  }
};

BRIVANA_GUI_TEST_MAIN(TstJanelas)
#include "tst_janelas.moc"
