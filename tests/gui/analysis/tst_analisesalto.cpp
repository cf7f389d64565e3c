// The jump-analysis window opened from the trial browser over stored trials (real recordings
// and hand-built curves), and the results export command with its dialogs and messages.
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QValueAxis>

#include <cmath>
#include <functional>
#include <memory>

#include "AmostragensDeTeste.h"
#include "Gravacoes.h"
#include "SaltoSintetico.h"
#include "core/analysis/ResultadoAnalise.h"
#include "core/records/untDM.h"
#include "gui/analysis/ComandoExportarResultados.h"
#include "gui/analysis/GraficoAnalise.h"
#include "gui/analysis/untAnaliseSalto.h"
#include "gui/app/untProgBar.h"
#include "gui/records/untConsulta.h"
#include "gui/reports/untVisuGrafico.h"
#include "support/DialogosRoteirizados.h"
#include "support/LeitorIndependente.h"
#include "support/PrincipalDeTeste.h"
#include "support/TesteDeJanela.h"

Q_DECLARE_METATYPE(TipoSalto)

namespace {

constexpr double kTaxa = 600.0;
constexpr double kPeso = 700.0;

RegistroAvaliacao avaliacao(qint64 numero, double massaKg, const QString& p1, const QString& p2) {
  RegistroAvaliacao a;
  a.Avaliacao = numero;
  a.Avaliado = 1;
  a.Data = QDateTime(QDate(2024, 5, 20), QTime(10, 0));
  a.Sexo = QStringLiteral("M");
  a.Peso = massaKg;
  a.Avaliador = QStringLiteral("0");
  a.Exercicio = QStringLiteral("SALTOS");
  a.LateralP1 = p1;
  a.LateralP2 = p2;
  return a;
}

ReferenciaPublicada publicada(const QString& nome) {
  for (const ReferenciaPublicada& r : referenciasPublicadas())
    if (r.nome == nome) return r;
  return {};
}

// A cell as the window shows it, read back as a pt_BR number.
double numeroPtBr(const QString& texto) {
  bool ok = false;
  const double v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto, &ok);
  return ok ? v : std::nan("");
}

// The row of a metric in the window's table, -1 when it has none.
int linhaDe(QTableView& tabela, const QString& metrica) {
  for (int l = 0; l < tabela.model()->rowCount(); ++l)
    if (tabela.model()->index(l, 0).data().toString() == metrica) return l;
  return -1;
}

QString texto(QTableView& tabela, const QString& metrica, int coluna) {
  const int l = linhaDe(tabela, metrica);
  return l < 0 ? QString() : tabela.model()->index(l, coluna).data().toString();
}

double xDaMarca(const GraficoAnalise& g, const QString& rotulo) {
  for (const auto& m : g.marcas())
    if (m.rotulo == rotulo) return m.x;
  return std::nan("");
}

QStringList avisos(const QListWidget& lista) {
  QStringList r;
  for (int i = 0; i < lista.count(); ++i) r << lista.item(i)->text();
  return r;
}

QStringList titulos(const QTableView& tabela) {
  QStringList r;
  for (int c = 0; c < tabela.model()->columnCount(); ++c)
    r << tabela.model()->headerData(c, Qt::Horizontal).toString();
  return r;
}

SaltoSintetico cmj() {
  SaltoSintetico s(kPeso);
  s.parado(600).contramovimento().parado(1200);
  return s;
}

}  // namespace

class TstAnaliseSalto : public QObject {
  Q_OBJECT

  DialogosRoteirizados* dialogos_ = nullptr;
  std::unique_ptr<PrincipalDeTeste> p_;
  std::unique_ptr<QWidget> principal_;

  void gravar(const RegistroAvaliacao& a, const std::vector<double>& f1,
              const std::vector<double>& f2 = {}) {
    QVERIFY(gravarAmostragemDeTeste(p_->dm(), a, f1, f2));
  }

  // Opens the browser on the newest trial, presses "Análise do Salto" and runs `passos` on the
  // window, which is closed afterwards whatever the checks found.
  void analisar(const std::function<void(TfrmAnaliseSalto&)>& passos) {
    TfrmConsulta consulta(*p_, p_->dm(), principal_.get());
    connect(&consulta, &TfrmConsulta::analisarPedido, &consulta,
            [&] { ExecutarAnaliseSalto(*p_, p_->dm(), &consulta); });
    consulta.show();
    QVERIFY(QTest::qWaitForWindowExposed(&consulta));
    bool aberta = false;
    NaJanela<TfrmAnaliseSalto>([&](TfrmAnaliseSalto& janela) {
      aberta = true;
      passos(janela);
      janela.btFechar->click();
    });
    consulta.btAnaliseSalto->click();
    QVERIFY(aberta);
  }

 private slots:
  void init() {
    AmbienteDeTeste::novaCasa();
    dialogos_ = &DialogosRoteirizados::instalar();
    p_ = std::make_unique<PrincipalDeTeste>();
    principal_ = std::make_unique<QWidget>();
    principal_->resize(1280, 800);
    TfrmConsulta::primeiraExibicao() = false;
    QVERIFY(cadastrarAvaliado(p_->dm(), 1, "JOÃO DA SILVA"));
  }
  void cleanup() {
    principal_.reset();
    p_.reset();
  }

  // A recorded countermovement jump stored at 600 Hz with its published body weight as the
  // trial's mass: the take-off velocity and take-off instant the published results give.
  void cmjGravado() {
    const ReferenciaPublicada ref = publicada("F01_CTRL3");
    QVERIFY(!ref.nome.isEmpty());
    gravar(avaliacao(1, ref.pesoN / kGravidade, "Única", "Inativa"),
           completarSalto(reamostrar(forcaCmj(ref.nome), 2000, kTaxa), kTaxa, ref.pesoN,
                          ref.velocidadeDecolagem));
    analisar([&](TfrmAnaliseSalto& j) {
      QCOMPARE(j.windowTitle(), QString("Análise do Salto"));
      QVERIFY(j.lbAmostragem->text().contains("Amostragem 1"));
      QCOMPARE(titulos(*j.tbMetricas), QStringList({"Métrica", "Unidade", "Valor"}));
      const double v = numeroPtBr(texto(*j.tbMetricas, "Velocidade de decolagem", 2));
      QVERIFY2(std::abs(v - ref.velocidadeDecolagem) <= 0.015, qPrintable(QString::number(v)));
      QCOMPARE(texto(*j.tbMetricas, "Velocidade de decolagem", 1), QString("m/s"));
      const double altura =
          numeroPtBr(texto(*j.tbMetricas, "Altura pela velocidade de decolagem", 2));
      QVERIFY(std::abs(altura - ref.altura * 100) <= 1.5);
      QVERIFY(j.lbTipo->text().contains("Salto com contramovimento (CMJ)"));
      QVERIFY(j.lbTipo->text().contains("automático"));
      QCOMPARE(j.cbSalto->count(), 1);
      QCOMPARE(j.cbSalto->currentText(), QString("Salto 1 de 1"));
      QVERIFY(!j.lbSemSalto->isVisible());

      // The published take-off frame (2000 Hz) on the chart's time axis, within two samples.
      const GraficoAnalise& g = *j.grAnalise;
      QVERIFY(std::abs(xDaMarca(g, "Decolagem") - ref.quadroDecolagem / 2000.0) <= 2 / kTaxa);
      QVERIFY(std::abs(xDaMarca(g, "Frenagem") - ref.quadroFrenagem / 2000.0) <= 2 / kTaxa);
      QStringList fases;
      for (const auto& f : g.fases()) fases << f.nome;
      QCOMPARE(fases, QStringList({"Descarga", "Frenagem", "Propulsão", "Voo"}));
      for (const auto& m : g.marcas()) {
        QVERIFY(m.x >= g.eixoTempo()->min());
        QVERIFY(m.x <= g.eixoTempo()->max());
      }
      QVERIFY(!g.serie(1)->isVisible());
      Capturar(j, "analise-cmj-uma-plataforma");
    });
  }

  // Two platforms: side columns named by the trial's LateralP1 and LateralP2 (here the left foot
  // on platform 1), the asymmetry, the drop's arrival at 1.89 s the recording's notes give.
  void djDuasPlataformas() {
    const auto f = forcasDuplas("Dual-DJ-Fz.txt");
    gravar(avaliacao(1, 0, "Esquerda", "Direita"), reamostrar(f[0], 1000, kTaxa),
           reamostrar(f[1], 1000, kTaxa));
    analisar([&](TfrmAnaliseSalto& j) {
      QCOMPARE(titulos(*j.tbMetricas), QStringList({"Métrica", "Unidade", "Valor", "Esquerda",
                                                    "Direita", "Assimetria (%)"}));
      QVERIFY(j.lbTipo->text().contains("Salto em profundidade (DJ)"));
      const QString assimetria = texto(*j.tbMetricas, "Força máxima na propulsão", 5);
      QVERIFY2(std::isfinite(numeroPtBr(assimetria)), qPrintable(assimetria));
      for (int lado : {3, 4})
        QVERIFY(numeroPtBr(texto(*j.tbMetricas, "Força máxima na propulsão", lado)) > 300);
      QVERIFY(std::abs(numeroPtBr(texto(*j.tbMetricas, "Peso corporal", 2)) - 663) <= 7);
      QVERIFY(std::abs(xDaMarca(*j.grAnalise, "Contato") - 1.89) <= 0.02);
      QVERIFY(j.grAnalise->serie(1)->isVisible());
      QVERIFY(j.grAnalise->serie(1)->name().contains("Esquerda"));
      QVERIFY(j.grAnalise->serie(2)->name().contains("Direita"));
      Capturar(j, "analise-dj-duas-plataformas");
    });
  }

  void escolherTipo_data() {
    QTest::addColumn<int>("escolha");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("origem");
    QTest::addColumn<bool>("temFrenagem");
    QTest::newRow("automático") << 0 << "Salto com contramovimento (CMJ)"
                                << "automático" << true;
    QTest::newRow("CMJ") << 1 << "Salto com contramovimento (CMJ)"
                         << "escolhido" << true;
    QTest::newRow("SJ") << 2 << "Salto agachado (SJ)"
                        << "escolhido" << false;
    QTest::newRow("DJ") << 3 << "Salto em profundidade (DJ)"
                        << "escolhido" << true;
  }

  // The chosen type re-analyses the trial: the type shown and the rows it allows follow it (a
  // squat jump starts from stillness, so it has no braking); the take-off velocity the curve was
  // built with does not change.
  void escolherTipo() {
    QFETCH(int, escolha);
    QFETCH(QString, tipo);
    QFETCH(QString, origem);
    QFETCH(bool, temFrenagem);
    gravar(avaliacao(1, 0, "Única", "Inativa"), cmj().forca());
    analisar([&](TfrmAnaliseSalto& j) {
      j.cbTipo->setCurrentIndex(3 - escolha);
      j.cbTipo->setCurrentIndex(escolha);
      QVERIFY2(j.lbTipo->text().contains(tipo), qPrintable(j.lbTipo->text()));
      QVERIFY2(j.lbTipo->text().contains(origem), qPrintable(j.lbTipo->text()));
      QCOMPARE(linhaDe(*j.tbMetricas, "Duração da frenagem") >= 0, temFrenagem);
      const double v = numeroPtBr(texto(*j.tbMetricas, "Velocidade de decolagem", 2));
      QVERIFY(std::abs(v - Cmj::kVelocidade) <= 0.02);
    });
  }

  // Two jumps in one trial: a selector of two, and choosing the second frames it.
  void doisSaltos() {
    SaltoSintetico s(kPeso);
    s.parado(600).contramovimento().parado(1200).contramovimento().parado(1200);
    gravar(avaliacao(1, 0, "Única", "Inativa"), s.forca());
    // The second countermovement starts at sample 600 + 870 + 1200 (from 0).
    const double segundaDecolagem = (2670 + Cmj::kDecolagem + 1) / kTaxa;
    analisar([&](TfrmAnaliseSalto& j) {
      QCOMPARE(j.cbSalto->count(), 2);
      QCOMPARE(j.cbSalto->itemText(0), QString("Salto 1 de 2"));
      QCOMPARE(j.cbSalto->itemText(1), QString("Salto 2 de 2"));
      QVERIFY(j.grAnalise->eixoTempo()->max() < segundaDecolagem - 1);
      j.cbSalto->setCurrentIndex(1);
      QVERIFY(std::abs(xDaMarca(*j.grAnalise, "Decolagem") - segundaDecolagem) <= 2 / kTaxa);
      QVERIFY(j.grAnalise->eixoTempo()->min() > (600 + 870) / kTaxa);
      // The type chosen afterwards keeps the second jump in view.
      j.cbTipo->setCurrentIndex(1);
      QCOMPARE(j.cbSalto->currentIndex(), 1);
    });
  }

  // Standing and squatting without leaving the platform: said plainly, nothing measured.
  void semVoo() {
    SaltoSintetico s(kPeso);
    s.parado(600).fase(0.5, 180).fase(1.5, 360).fase(0.5, 180).parado(600);
    gravar(avaliacao(1, 70, "Única", "Inativa"), s.forca());
    analisar([&](TfrmAnaliseSalto& j) {
      QVERIFY(j.lbSemSalto->isVisible());
      QCOMPARE(j.lbSemSalto->text(), QString("Nenhum salto encontrado nesta Amostragem."));
      QCOMPARE(j.cbSalto->count(), 0);
      QVERIFY(!j.cbSalto->isEnabled());
      QCOMPARE(j.tbMetricas->model()->rowCount(), 0);
      QVERIFY(avisos(*j.lsAvisos).contains("Voo não encontrado"));
      QVERIFY(j.grAnalise->marcas().empty());
    });
  }

  // The chart handed to the picture window at the size its image area has, with the force line
  // and the shaded phases on it.
  void exportarGrafico() {
    gravar(avaliacao(1, 0, "Única", "Inativa"), cmj().forca());
    analisar([&](TfrmAnaliseSalto& j) {
      QSize area;
      QImage figura;
      NaJanela<TfrmVisuGrafico>([&](TfrmVisuGrafico& v) {
        area = v.tamanhoDaFigura();
        figura = v.figura();
        Capturar(v, "analise-figura");
        v.btFechar->click();
      });
      QTest::mouseClick(j.btExportarGrafico, Qt::LeftButton);
      QVERIFY(!area.isEmpty());
      QCOMPARE(figura.size(), area);
      int linha = 0;
      int voo = 0;
      for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x) {
          const QColor c = figura.pixelColor(x, y);
          linha += c == QColor(0, 0, 255);
          voo += c.blue() > c.red() + 20 && c.blue() > c.green() && c != QColor(0, 0, 255);
        }
      QVERIFY2(linha > figura.width() / 2, qPrintable(QString::number(linha)));
      QVERIFY2(voo > 1000, qPrintable(QString::number(voo)));
    });
  }

  void exportarSemSelecao() {
    ExportarResultados(*p_, p_->dm(), AmbienteDeTeste::pastaDados(), {}, principal_.get());
    QCOMPARE(dialogos_->chamadas().size(), 1);
    const auto m = dialogos_->mensagens();
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0].texto, QString("Ao menos uma Amostragem precisa estar selecionada!"));
    QCOMPARE(m[0].icone, QMessageBox::Critical);
  }

  // The proposed file in the exports folder (created on the way), the .xlsx added to a bare
  // name, the text file beside it, the progress in visible steps, a message naming both.
  void exportarResultados() {
    gravar(avaliacao(1, 0, "Única", "Inativa"), cmj().forca());
    gravar(avaliacao(2, 0, "Única", "Inativa"), cmj().forca());
    const QString pasta = AmbienteDeTeste::pastaDados() + "Exportados/";
    QVERIFY(!QDir(pasta).exists());
    dialogos_->responder(pasta + "saltos");
    dialogos_->responder(QMessageBox::Ok);
    QList<int> passos;
    QString titulo;
    bool visivel = false;
    connect(p_->frmProgBar().pbProgresso, &QProgressBar::valueChanged, this, [&](int v) {
      passos << v;
      titulo = p_->frmProgBar().windowTitle();
      visivel = visivel || p_->frmProgBar().isVisible();
    });
    ExportarResultados(*p_, p_->dm(), AmbienteDeTeste::pastaDados(), {1, 2}, principal_.get());

    const auto& c = dialogos_->chamadas();
    QCOMPARE(c.size(), 2);
    QCOMPARE(c[0].tipo, DialogosRoteirizados::Tipo::SalvarArquivo);
    QCOMPARE(c[0].titulo, QString("Exportar resultados"));
    QCOMPARE(c[0].filtro, QString("Pasta de Trabalho do Excel (*.xlsx)"));
    QCOMPARE(c[0].texto, pasta + "Brivana-Resultados.xlsx");
    QVERIFY(c[0].perguntarSeExiste);
    QCOMPARE(c[1].icone, QMessageBox::Information);
    QVERIFY(c[1].texto.contains(QDir::toNativeSeparators(pasta + "saltos.xlsx")));
    QVERIFY(c[1].texto.contains(QDir::toNativeSeparators(pasta + "saltos.csv")));
    QCOMPARE(titulo, QString("Exportando resultados..."));
    QVERIFY(visivel);
    QCOMPARE(passos, QList<int>({0, 1, 2, 3, 4}));
    QVERIFY(!p_->frmProgBar().isVisible());

    if (!LeitorIndependente::disponivel()) QSKIP("python3-openpyxl is not installed");
    QString erro;
    const QJsonObject lido =
        LeitorIndependente::lerResultados(pasta + "saltos.xlsx", pasta + "saltos.csv", &erro);
    QVERIFY2(!lido.isEmpty(), qPrintable(erro));
    QCOMPARE(lido["xlsx"].toObject()["linhas"].toArray().size(), 2 + 2);
    QCOMPARE(lido["csv"].toObject()["linhas"].toArray().size(), 2 + 2);
  }

  void exportarFalha() {
    gravar(avaliacao(1, 0, "Única", "Inativa"), cmj().forca());
    dialogos_->responder(AmbienteDeTeste::casa() + "/nao/existe/r.xlsx");
    dialogos_->responder(QMessageBox::Ok);
    ExportarResultados(*p_, p_->dm(), AmbienteDeTeste::pastaDados(), {1}, principal_.get());
    const auto m = dialogos_->mensagens();
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0].icone, QMessageBox::Critical);
    QVERIFY2(m[0].texto.startsWith("Não foi possível exportar os resultados:\n"),
             qPrintable(m[0].texto));
    QVERIFY(!p_->frmProgBar().isVisible());
  }
};

BRIVANA_GUI_TEST_MAIN(TstAnaliseSalto)
#include "tst_analisesalto.moc"
