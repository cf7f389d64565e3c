// The automatic export after a trial collected from simulated platforms and stored, as the main
// window wires it: the set-up's choice decides whether and with which template.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "ProcessoSimulador.h"
#include "core/records/untDM.h"
#include "gui/calibration/untInicio.h"
#include "gui/reports/ExportacaoExcel.h"
#include "gui/trial/ComandoNovaAvaliacao.h"
#include "gui/trial/GraficoAmostragem.h"
#include "gui/trial/Sons.h"
#include "gui/trial/untNovaAvaliacao.h"
#include "support/ApoioBanco.h"
#include "support/DialogosRoteirizados.h"
#include "support/LeitorIndependente.h"
#include "support/PrincipalDeTeste.h"
#include "support/TesteDeJanela.h"

#include "ApoioExportacao.h"

namespace {

// The command with its own templates folder and the export injected as the main window does.
struct Bancada {
  // Members are built in declaration order before this body runs, so comando already exists when
  // pastas.modelos is replaced here. The lambda reads pastas through this at export time, so it
  // sees the replaced templates folder.
  explicit Bancada(const QString& modelos) {
    pastas.modelos = modelos;
    comando.definirExportacaoAutomatica([this](const QString& modelo) {
      ExportarUltimaAmostragem({p, p.dm(), pastas}, modelo, nullptr);
    });
  }
  PrincipalDeTeste p;
  // pastas is copied from p, so p must be declared above it.
  Pastas pastas = p.pastas();
  QLabel lbTeste;
  GraficoAmostragem grafico;
  Sons sons{QString()};
  // Declared last because it is built from every member above it.
  ComandoNovaAvaliacao comando{{p, p.dm(), p.monitor(), pastas, lbTeste, grafico, sons, nullptr}};
};

}  // namespace

class TstExportacaoAutomatica : public QObject {
  Q_OBJECT

  DialogosRoteirizados* dialogos_ = nullptr;

 private slots:
  void initTestCase() {
    // Without openpyxl no written workbook could be read back, so the whole test case is skipped.
    if (!LeitorIndependente::disponivel()) QSKIP("python3-openpyxl is not installed");
  }

  void init() {
    // Each row starts from a fresh home folder with scripted dialogs, so the files and answers of
    // one row never reach the next.
    AmbienteDeTeste::novaCasa();
    dialogos_ = &DialogosRoteirizados::instalar();
  }

  void aposSalvar_data() {
    QTest::addColumn<bool>("exportar");
    QTest::newRow("exportação pedida") << true;
    QTest::newRow("sem exportação") << false;
  }

  // A 3 s trial stored with the export asked for goes into Exportados/Brivana-Amostragem1.xlsx
  // through the set-up's template, every sample in it; without the option nothing is written.
  void aposSalvar() {
    QFETCH(bool, exportar);
    // Only platform 1 is active, with "Única" as its side. That side shows up later in cell C5 as
    // "Força 1 / Única".
    QVERIFY(AmbienteDeTeste::configurar({{"P1Ativa", "1"},
                                         {"P2Ativa", "0"},
                                         {"SemPesoP1", "100000,000"},
                                         {"IDCP1", "1000,000"},
                                         {"LateralP1", "Única"},
                                         {"LateralP2", "Inativa"}}));
    QTemporaryDir modelos;
    QVERIFY(LeitorIndependente::fazerModelo(modelos.filePath("Relatorio.xltx"), "Entrada de Dados",
                                            "xltx"));
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--dispositivos", "1", "--cenario", "quieto"}));
    Bancada b(modelos.path() + '/');
    QVERIFY(ApoioBanco::Acrescentar(b.p.dm().qAvaliados(),
                                    {{"Avaliado", 1}, {"Nome", "ANA"}, {"Sexo", "F"}}));
    ApoioExportacao::ExibidorGravador exibidor;
    // The window handlers and the dialog answers are all queued before comando.NovaAvaliacao()
    // runs, because that call is what opens the trial window, the start window and the questions.
    NaJanela<TfrmNovaAvaliacao>([exportar](TfrmNovaAvaliacao& j) {
      j.cpAvaliado->setCurrentIndex(j.cpAvaliado->findText("1"));
      // setCurrentIndex does not emit activated, which Qt emits only for user choices. It is
      // emitted here so the window reacts as if the subject had been picked by hand.
      emit j.cpAvaliado->activated(j.cpAvaliado->currentIndex());
      j.cpPeso->setText("70,0");
      j.cbDuracaoTotal->setChecked(true);
      j.cpDuracaoTotal->setValue(3);
      j.cpExportarAutoExcel->setChecked(exportar);
      j.cpPlanilhaModelo->setCurrentIndex(j.cpPlanilhaModelo->findText("Relatorio.xltx"));
      j.btIniciar->click();
    });
    NaJanela<TfrmInicio>([](TfrmInicio& j) {
      // The start button waits on the simulated platform, so the test allows up to 15 s.
      QTRY_VERIFY_WITH_TIMEOUT(j.btIniciar->isEnabled(), 15000);
      j.btIniciar->click();
    });
    // The answers are consumed in order: Yes to "Salvar esta Amostragem ?", Ok to the saved
    // notice, and Yes to the offer to open the sheet. Without export the third answer is never
    // asked for.
    dialogos_->responder(int(QMessageBox::Yes));
    dialogos_->responder(int(QMessageBox::Ok));
    dialogos_->responder(int(QMessageBox::Yes));
    b.comando.NovaAvaliacao();
    // Blocks until the collection and everything chained after it, including the automatic export,
    // has finished.
    QTRY_VERIFY_WITH_TIMEOUT(!b.comando.coletando(), 15000);

    QStringList textos;
    for (const auto& c : dialogos_->mensagens()) textos << c.texto;
    QStringList esperados = {"Salvar esta Amostragem ?", "Amostragem 1 foi salva com sucesso!"};
    if (exportar) esperados << "Deseja exibir a Planilha exportada?";
    QCOMPARE(textos, esperados);
    const QString arquivo = AmbienteDeTeste::pastaDados() + "Exportados/Brivana-Amostragem1.xlsx";
    QCOMPARE(QFileInfo::exists(arquivo), exportar);
    if (!exportar) return;
    // The Yes answer hands exactly this one file to the recorder, once.
    QCOMPARE(exibidor.chamadas, QList<QStringList>{{arquivo}});
    const QJsonObject lida = LeitorIndependente::ler(arquivo);
    QCOMPARE(lida["planilhas"].toArray(), QJsonArray({"Capa", "Entrada de Dados", "Cálculos"}));
    using ApoioExportacao::Valor;
    QCOMPARE(Valor(lida, "Entrada de Dados", "A3"), QString("1"));
    QCOMPARE(Valor(lida, "Entrada de Dados", "B3"), QString("ANA"));
    QCOMPARE(Valor(lida, "Entrada de Dados", "C5"), QString("Força 1 / Única"));
    // 3 s at 600 samples a second: rows 8 to 1807.
    QCOMPARE(Valor(lida, "Entrada de Dados", "A1807"), QString("1800"));
    // The row right after the last sample is empty, so no extra samples were written.
    QCOMPARE(Valor(lida, "Entrada de Dados", "A1808"), QString());
  }
};

BRIVANA_GUI_TEST_MAIN(TstExportacaoAutomatica)
#include "tst_exportacaoautomatica.moc"
