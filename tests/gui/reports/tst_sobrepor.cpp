// The graph overlay over a real database file: the choices and where they are kept, the chart it
// draws (series, legend, titles) and the picture handed to the picture window.
#include <QCheckBox>
#include <QFile>
#include <QLegendMarker>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QValueAxis>

#include <vector>

#include "core/records/ConjuntoAmostras.h"
#include "core/records/untDM.h"
#include "core/trial/GravacaoAmostragem.h"
#include "gui/app/untProgBar.h"
#include "gui/records/untConsulta.h"
#include "gui/reports/untSobreporGrafico.h"
#include "gui/reports/untVisuGrafico.h"
#include "gui/trial/GraficoAmostragem.h"
#include "support/ApoioBanco.h"
#include "support/DialogosRoteirizados.h"
#include "support/PrincipalDeTeste.h"
#include "support/TesteDeJanela.h"

using namespace ApoioBanco;

namespace {

// The size the browser hands to the overlay window, 1272 x 750. The picture checks below derive
// from it, e.g. a picture area of 1272 x (750 - 61) = 1272 x 689.
const QSize kConsulta(1272, 750);
// 1200 samples at 600 per second make a 2 s trial, so the last point of any drawn series sits at x
// = 2.0.
constexpr int kAmostras = 1200;

struct Caixa {
  const char* nome;
  const char* legenda;
  const char* chave;
};
// Check boxes in series order, with the settings key each one is kept under.
const Caixa kCaixas[] = {
    {"cpForca1N", "Força 1 (N)", "GraficoForca1N"},
    {"cpForca2N", "Força 2 (N)", "GraficoForca2N"},
    {"cpForca3N", "Força 3 (N)", "GraficoForca3N"},
    {"cpForca3kgf", "Força 3 (kgf)", "GraficoForca3kgf"},
    {"cpForcaResultante", "Força Resultante (N)", "GraficoForcaResultante"},
    {"cpAceleracao", "Aceleração (m/s^2)", "GraficoAceleracao"},
    {"cpVelocidade", "Velocidade (m/s)", "GraficoVelocidade"},
    {"cpPosicaoM", "Posição (m)", "GraficoPosicaoM"},
    {"cpPosicaoCM", "Posição (cm)", "GraficoPosicaoCM"},
    {"cpPotenciaW", "Potência (W)", "GraficoPotencia"},
    {"cpGravidade", "Gravidade (g)", "GraficoGravidade"},
};

// "0,1,2" -> the series with those numbers.
SeriesEscolhidas Series(const QString& lista) {
  SeriesEscolhidas s;
  // Empty parts are skipped, so "" gives no series at all, which the "nenhuma" row relies on.
  for (const QString& n : lista.split(',', Qt::SkipEmptyParts)) s.set(n.toInt());
  return s;
}

// Each channel may differ by up to 39, so antialiased shades near the colour still count as it.
bool Perto(QRgb a, const QColor& b) {
  return std::abs(qRed(a) - b.red()) < 40 && std::abs(qGreen(a) - b.green()) < 40 &&
         std::abs(qBlue(a) - b.blue()) < 40;
}

// The rows of the picture where pixels of this colour lie, with how many of them each holds.
QMap<int, int> LinhasDaCor(const QImage& figura, const QColor& cor) {
  // A QMap keeps the rows in ascending order, so a walk that keeps the last key taking a condition
  // ends at the lowest matching row of the picture.
  QMap<int, int> linhas;
  for (int y = 0; y < figura.height(); ++y)
    for (int x = 0; x < figura.width(); ++x)
      if (Perto(figura.pixel(x, y), cor)) ++linhas[y];
  return linhas;
}

}  // namespace

class TstSobrepor : public QObject {
  Q_OBJECT

  DialogosRoteirizados* dialogos_ = nullptr;
  std::unique_ptr<PrincipalDeTeste> p_;

  QString arquivoConfiguracao() const { return p_->pastas().arquivoConfiguracao; }

  // Trial 7 with kAmostras samples whose quantities are flat lines at known values: force 3 in
  // kgf at +50 and gravity at -50, the others in between.
  void Avaliacao(const QString& lateralP1, const QString& lateralP2,
                 const QDateTime& data = QDateTime(QDate(2024, 3, 5), QTime(9, 30, 15))) {
    // Each quantity is constant across all samples, so each drawn series is a horizontal line at a
    // known height.
    std::vector<RegistroAmostra> linhas(kAmostras);
    for (int i = 0; i < kAmostras; ++i) {
      RegistroAmostra& r = linhas[i];
      r.SeqAmostra = i + 1;
      // Time runs 1/600, 2/600, … 1200/600 = 2.0 s.
      r.Tempo = (i + 1) / 600.0;
      r.Forca1N = 20;
      r.Forca2N = 10;
      r.Forca3N = 30;
      r.ForcaKGF = 50;
      r.ForcaResultante = 5;
      r.Aceleracao = 1;
      r.Velocidade = 2;
      r.PosicaoM = 3;
      r.PosicaoCM = 4;
      r.PotenciaW = 6;
      r.Gravidade = -50;
    }
    Gravar(lateralP1, lateralP2, data, std::move(linhas));
  }

  // Trial 7 of subject 1 "Ana Souza" with these samples, current and loaded as the browser
  // leaves it.
  void Gravar(const QString& lateralP1, const QString& lateralP2, const QDateTime& data,
              std::vector<RegistroAmostra> linhas) {
    // The subject row must exist before the trial that refers to it is written.
    QVERIFY(Acrescentar(p_->dm().qAvaliados(), {{"Avaliado", 1}, {"Nome", "Ana Souza"}}));
    RegistroAvaliacao a;
    a.Avaliacao = 7;
    a.Avaliado = 1;
    a.Data = data;
    a.Sexo = QStringLiteral("F");
    a.Peso = 60;
    a.Avaliador = QStringLiteral("0");
    a.LateralP1 = lateralP1;
    a.LateralP2 = lateralP2;
    // Every sample takes the trial's number whatever the caller set, including the samples read
    // from the jump file.
    for (RegistroAmostra& r : linhas) r.Avaliacao = 7;
    QVERIFY(GravarAmostragem(p_->dm(), a, linhas).ok);
    TfrmDM& dm = p_->dm();
    // Refreshing and locating trial 7 makes it the current trial, the one the overlay window
    // reads.
    QVERIFY(dm.qAvaliacoes().refresh());
    QVERIFY(dm.qAvaliacoes().locate("Avaliacao", 7));
    ConjuntoAmostras& amostras = dm.qAvaliacoesDados();
    amostras.close();
    amostras.definirParametro("AVALIACAO", 7);
    // As the browser leaves it: only the first rows read, the rest still to come.
    amostras.limitarProximaLeitura(100);
    QVERIFY(amostras.open());
  }

  std::unique_ptr<TfrmSobreporGrafico> Janela() {
    return std::make_unique<TfrmSobreporGrafico>(*p_, p_->dm(), arquivoConfiguracao(), kConsulta,
                                                 nullptr);
  }

  void Marcar(TfrmSobreporGrafico& j, SeriesEscolhidas escolhidas) {
    // Every box is set, so any series left out of the list is unchecked, not left at its stored
    // state.
    for (int s = 0; s < GraficoAmostragem::kSeries; ++s) j.caixas()[s]->setChecked(escolhidas[s]);
  }

  // Presses "Gerar Gráfico..." and returns the picture the picture window received.
  QImage Gerar(TfrmSobreporGrafico& j, QSize* areaDaFigura = nullptr,
               const QString& captura = QString()) {
    QImage figura;
    // The handler is registered before the click so it is waiting when the picture window appears.
    // It copies the picture and optional area, may save a capture, then closes the window so the
    // click can return.
    NaJanela<TfrmVisuGrafico>([&](TfrmVisuGrafico& v) {
      figura = v.figura();
      if (areaDaFigura) *areaDaFigura = v.tamanhoDaFigura();
      if (!captura.isEmpty()) Capturar(v, captura);
      v.btFechar->click();
    });
    QTest::mouseClick(j.btGerarGrafico, Qt::LeftButton);
    return figura;
  }

  static QStringList Legenda(GraficoAmostragem& g) {
    QStringList rotulos;
    // Hidden markers are left out, so the list holds only what the legend actually shows.
    for (QLegendMarker* m : g.chart()->legend()->markers())
      if (m->isVisible()) rotulos << m->label();
    return rotulos;
  }

  QByteArray Configuracao() const { return ConteudoDoArquivo(arquivoConfiguracao()); }

 private slots:
  void init() {
    // Each test starts from a fresh home folder and scripted dialogs, so settings written by one
    // test never reach the next.
    AmbienteDeTeste::novaCasa();
    dialogos_ = &DialogosRoteirizados::instalar();
    p_ = std::make_unique<PrincipalDeTeste>();
  }
  void cleanup() { p_.reset(); }

  void primeiroUsoSemChaves() {
    // With no settings file no key exists, so every box shows its default.
    QFile::remove(arquivoConfiguracao());
    auto j = Janela();
    j->show();
    QVERIFY(QTest::qWaitForWindowExposed(j.get()));
    QCOMPARE(j->windowTitle(), QString("Sobrepor Gráficos"));
    QVERIFY(j->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(j->btGerarGrafico->text(), QString("Gerar Gráfico..."));
    QCOMPARE(j->btCancelar->text(), QString("Cancelar"));
    int s = 0;
    for (const Caixa& c : kCaixas) {
      QCheckBox* caixa = j->caixas()[s];
      QCOMPARE(caixa->objectName(), QString(c.nome));
      QCOMPARE(caixa->text(), QString::fromUtf8(c.legenda));
      QCOMPARE(j->findChild<QCheckBox*>(c.nome), caixa);
      // Only the three forces in newtons.
      QCOMPARE(caixa->isChecked(), s < 3);
      // Six in the left column, five in the right one, each column top-down in series order.
      const QCheckBox* topo = j->caixas()[s < 6 ? 0 : 6];
      QCOMPARE(caixa->x(), topo->x());
      if (s != 0 && s != 6) QVERIFY(caixa->y() > j->caixas()[s - 1]->y());
      ++s;
    }
    // The second column starts right of the middle of the first box and level with its top.
    QVERIFY(j->caixas()[6]->x() > j->caixas()[0]->x() + j->caixas()[0]->width() / 2);
    QCOMPARE(j->caixas()[6]->y(), j->caixas()[0]->y());
    Capturar(*j, "sobrepor-janela");
  }

  void escolhasGravadasAoGerar() {
    Avaliacao("Direita", "Esquerda");
    const SeriesEscolhidas escolhidas = Series("1,4,9,10");
    {
      auto j = Janela();
      j->show();
      Marcar(*j, escolhidas);
      QVERIFY(!Gerar(*j).isNull());
      QVERIFY(!j->isVisible());
      QCOMPARE(j->result(), int(QDialog::Accepted));
    }
    const QString texto = QString::fromUtf8(Configuracao());
    int s = 0;
    for (const Caixa& c : kCaixas) {
      // Every key is written, 1 for chosen and 0 for not, e.g. "GraficoForca2N=1" and
      // "GraficoForca1N=0" for the choice "1,4,9,10". The regular expression must match a whole
      // line.
      const QString linha = QString("%1=%2").arg(c.chave).arg(escolhidas[s++] ? 1 : 0);
      QVERIFY2(texto.contains(
                   QRegularExpression("^" + linha + "$", QRegularExpression::MultilineOption)),
               qPrintable(linha));
    }
    // The power box's key is "GraficoPotencia"; a "GraficoPotenciaW" key must not appear.
    QVERIFY(!texto.contains("GraficoPotenciaW"));
    // The next window starts with them.
    auto outra = Janela();
    QCOMPARE(outra->escolhidas(), escolhidas);
  }

  void cancelarNaoGrava() {
    // A stored "GraficoForca3kgf=1" shows up as a checked box, proving the window reads the keys
    // before the new choices are made.
    QVERIFY(AmbienteDeTeste::configurar({{"GraficoForca3kgf", "1"}}));
    const QByteArray antes = Configuracao();
    auto j = Janela();
    j->show();
    QVERIFY(j->cpForca3kgf->isChecked());
    Marcar(*j, Series("5,6,7"));
    QTest::mouseClick(j->btCancelar, Qt::LeftButton);
    QVERIFY(!j->isVisible());
    QCOMPARE(j->result(), int(QDialog::Rejected));
    // After Cancel the file is byte for byte what it was, and no chart was built.
    QCOMPARE(Configuracao(), antes);
    QVERIFY(!j->grafico());
  }

  void legendaETitulos_data() {
    QTest::addColumn<QString>("escolhidas");
    QTest::addColumn<QString>("lateralP1");
    QTest::addColumn<QString>("lateralP2");
    QTest::addColumn<QStringList>("legenda");
    // For forces 1 and 2 the labels carry the text tied to each side, P1 and P2, between the slash
    // and the unit; the other labels are fixed.
    QTest::newRow("forças em newtons")
        << "0,1,2"
        << "Esquerda"
        << "Direita"
        << QStringList{"Força 1 / Esquerda (N)", "Força 2 / Direita (N)", "Força 3 (N)"};
    QTest::newRow("só kgf e gravidade")
        << "3,10"
        << "Esquerda"
        << "Direita" << QStringList{"Força 3 (kgf)", "Gravidade (g)"};
    // An empty P1 leaves two spaces between "/" and "(N)", and "Perna Única" yields only "Única".
    QTest::newRow("lado vazio e lado dentro de um texto")
        << "0,1"
        << ""
        << "Perna Única" << QStringList{"Força 1 /  (N)", "Força 2 / Única (N)"};
    // A lower-case "esquerda" also yields an empty side.
    QTest::newRow("lado sem palavra conhecida") << "0"
                                                << "esquerda"
                                                << "" << QStringList{"Força 1 /  (N)"};
    QTest::newRow("todas") << "0,1,2,3,4,5,6,7,8,9,10"
                           << "Inativa"
                           << "Direita"
                           << QStringList{"Força 1 / Inativa (N)", "Força 2 / Direita (N)",
                                          "Força 3 (N)",           "Força 3 (kgf)",
                                          "Força Resultante (N)",  "Aceleração (m/s^2)",
                                          "Velocidade (m/s)",      "Posição (m)",
                                          "Posição (cm)",          "Potencia (w)",
                                          "Gravidade (g)"};
    // No series chosen still makes a chart, with an empty legend.
    QTest::newRow("nenhuma") << ""
                             << "Direita"
                             << "Esquerda" << QStringList{};
  }
  void legendaETitulos() {
    QFETCH(QString, escolhidas);
    QFETCH(QString, lateralP1);
    QFETCH(QString, lateralP2);
    QFETCH(QStringList, legenda);
    Avaliacao(lateralP1, lateralP2);
    auto j = Janela();
    j->show();
    Marcar(*j, Series(escolhidas));
    Gerar(*j);
    GraficoAmostragem* g = j->grafico();
    QVERIFY(g);
    QCOMPARE(Legenda(*g), legenda);
    // The title joins the trial number, the subject's name and the trial's date and time as
    // dd/MM/yyyy hh:mm:ss.
    QCOMPARE(g->chart()->title(),
             QString("Gráfico - Amostragem 7 - Ana Souza - 05/03/2024 09:30:15"));
    // The left axis keeps the trial chart's title whatever is drawn.
    QCOMPARE(g->eixoValores()->titleText(), QString("(N)"));
    // Every sample of the chosen quantities, though the browser had read only the first ones;
    // the others drawn empty.
    const SeriesEscolhidas s = Series(escolhidas);
    for (int i = 0; i < GraficoAmostragem::kSeries; ++i) {
      QLineSeries* serie = g->serie(i);
      QCOMPARE(serie->count() > 0, s.test(i));
      if (!s.test(i)) continue;
      QVERIFY(serie->isVisible());
      // The last point is at 1200 / 600 = 2.0 s. That is the end of the trial, not the 100th
      // sample.
      QCOMPARE(serie->points().last().x(), kAmostras / 600.0);
    }
    // Generating the chart pulled every remaining row into the sample set.
    QVERIFY(p_->dm().qAvaliacoesDados().leituraCompleta());
    QCOMPARE(p_->dm().qAvaliacoesDados().recordCount(), kAmostras);
  }

  void dataDoTitulo_data() {
    QTest::addColumn<QDateTime>("data");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("com hora") << QDateTime(QDate(2023, 11, 28), QTime(17, 4, 9))
                              << "Gráfico - Amostragem 7 - Ana Souza - 28/11/2023 17:04:09";
    // At midnight exactly the time is dropped and only the date remains.
    QTest::newRow("meia-noite") << QDateTime(QDate(2023, 11, 28), QTime(0, 0))
                                << "Gráfico - Amostragem 7 - Ana Souza - 28/11/2023";
  }
  void dataDoTitulo() {
    QFETCH(QDateTime, data);
    QFETCH(QString, titulo);
    Avaliacao("Direita", "Esquerda", data);
    auto j = Janela();
    j->show();
    Gerar(*j);
    QCOMPARE(j->grafico()->chart()->title(), titulo);
  }

  void figuraComAsSeriesDesenhadas() {
    Avaliacao("Direita", "Esquerda");
    auto j = Janela();
    j->show();
    Marcar(*j, Series("3,10"));
    QSize area;
    const QImage figura = Gerar(*j, &area);
    QCOMPARE(figura.size(), area);
    // The window the browser's size would give: 61 rows go to the title strip and the buttons.
    QCOMPARE(area, QSize(kConsulta.width(), kConsulta.height() - 61));
    // The progress bar counted one step per sample, reached all 1200 and was hidden again.
    QCOMPARE(p_->frmProgBar().pbProgresso->maximum(), kAmostras);
    QCOMPARE(p_->frmProgBar().pbProgresso->value(), kAmostras);
    QVERIFY(!p_->frmProgBar().isVisible());

    // Force 3 in kgf (orange) at +50 above gravity (black) at -50: each a long horizontal run of
    // its colour, the orange one higher. The legend's colour box is small beside them.
    const QMap<int, int> laranja = LinhasDaCor(figura, QColor(255, 158, 62));
    QVERIFY(!laranja.isEmpty());
    int linhaLaranja = -1;
    for (auto it = laranja.cbegin(); it != laranja.cend(); ++it)
      if (it.value() > figura.width() / 2) linhaLaranja = it.key();
    QVERIFY2(linhaLaranja >= 0, "no orange line across the plot");
    int linhaPreta = -1;
    const QMap<int, int> preto = LinhasDaCor(figura, QColor(0, 0, 0));
    for (auto it = preto.cbegin(); it != preto.cend(); ++it)
      if (it.value() > figura.width() / 2) linhaPreta = it.key();
    // A larger row number is lower on the picture, so the black line (−50) must lie beneath the
    // orange one (+50).
    QVERIFY2(linhaPreta > linhaLaranja, "no black line below the orange one");
    // No green: force 1 was not chosen.
    QVERIFY(LinhasDaCor(figura, QColor(0, 128, 0)).isEmpty());
    // The chart as it paints itself, one column to the right, over white.
    const QImage grafico = j->grafico()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grafico.size(), area);
    const QRect semUltimaColuna(0, 0, area.width() - 1, area.height());
    // The picture's columns 1 to the end must equal the grab's columns 0 to width−2, i.e. the
    // picture is the chart moved one pixel right.
    QCOMPARE(figura.copy(semUltimaColuna.translated(1, 0)), grafico.copy(semUltimaColuna));
    // Column 0, left uncovered by that shift, must be white; every 7th row is sampled.
    for (int y = 0; y < figura.height(); y += 7)
      QCOMPARE(QColor(figura.pixel(0, y)), QColor(Qt::white));
  }

  // A real dual-platform countermovement jump (1000 Hz, taken to 600 Hz by linear interpolation).
  void saltoReal() {
    QFile arquivo(QStringLiteral(BRIVANA_GRAVACOES) + "/vj-1000hz/Dual-CMJ-Fz.txt");
    // Without the recording the test is skipped, not failed.
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text)) QSKIP("no jump recordings here");
    std::vector<std::array<double, 2>> mil;
    // The first line is a header and is skipped; only lines with exactly two tab-separated fields
    // are kept.
    arquivo.readLine();
    while (!arquivo.atEnd()) {
      const QList<QByteArray> campos = arquivo.readLine().trimmed().split('\t');
      if (campos.size() == 2) mil.push_back({campos[0].toDouble(), campos[1].toDouble()});
    }
    QCOMPARE(mil.size(), size_t(5000));
    std::vector<RegistroAmostra> linhas(3000);
    double pico = 0;
    for (int i = 0; i < 3000; ++i) {
      // Sample i of the 600 Hz trial sits at (i+1)·1000/600 − 1 on the 1000 Hz index. Sample 0 is
      // at 0.667, between rows 0 and 1 with weight 0.667; sample 2999 lands on 4999, so f is 0 and
      // no row past the end is read.
      const double posicao = std::min((i + 1) * 1000.0 / 600.0 - 1, 4999.0);
      const int antes = int(posicao);
      const int depois = std::min(antes + 1, 4999);
      const double f = posicao - antes;
      RegistroAmostra& r = linhas[i];
      r.SeqAmostra = i + 1;
      r.Tempo = (i + 1) / 600.0;
      r.Forca1N = mil[antes][0] * (1 - f) + mil[depois][0] * f;
      r.Forca2N = mil[antes][1] * (1 - f) + mil[depois][1] * f;
      // Force 3 is the sum of both platforms, and its largest value is kept to check the value
      // axis against.
      r.Forca3N = r.Forca1N + r.Forca2N;
      pico = std::max(pico, r.Forca3N);
    }
    Gravar("Direita", "Esquerda", QDateTime(QDate(2024, 3, 5), QTime(9, 30, 15)),
           std::move(linhas));
    auto j = Janela();
    j->show();
    // No boxes are touched, so the window's starting choice is what gets drawn.
    const QImage figura = Gerar(*j, nullptr, "sobrepor-figura-salto-real");
    QVERIFY(!LinhasDaCor(figura, QColor(0, 128, 0)).isEmpty());
    QVERIFY(!LinhasDaCor(figura, QColor(230, 0, 0)).isEmpty());
    QVERIFY(!LinhasDaCor(figura, QColor(0, 0, 255)).isEmpty());
    GraficoAmostragem& g = *j->grafico();
    // The time axis ends at the last sample, 3000 / 600 = 5.0 s.
    QCOMPARE(g.eixoTempo()->max(), 5.0);
    // The value axis must reach at least the highest summed force, so the peak is not cut off.
    QVERIFY(g.eixoValores()->max() >= pico);
  }

  void pedidoDaConsulta() {
    Avaliacao("Direita", "Esquerda");
    auto pai = std::make_unique<QWidget>();
    pai->resize(1280, 800);
    // Unset so the browser's show path treats this as a later opening.
    TfrmConsulta::primeiraExibicao() = false;
    TfrmConsulta consulta(*p_, p_->dm(), pai.get());
    // The browser only emits a request; the test wires it to the real entry point the way the
    // program's main window would.
    QObject::connect(&consulta, &TfrmConsulta::sobreporPedido, &consulta, [&] {
      ExecutarSobreporGrafico(*p_, p_->dm(), arquivoConfiguracao(), consulta);
    });
    consulta.show();
    QVERIFY(QTest::qWaitForWindowExposed(&consulta));
    QSize figura;
    QSize janelaDaFigura;
    bool abriu = false;
    // The handlers nest: once the overlay window appears it sets up the picture-window handler,
    // then presses Generate.
    NaJanela<TfrmSobreporGrafico>([&](TfrmSobreporGrafico& j) {
      abriu = true;
      QCOMPARE(j.parentWidget(), &consulta);
      NaJanela<TfrmVisuGrafico>([&](TfrmVisuGrafico& v) {
        figura = v.figura().size();
        janelaDaFigura = v.size();
        v.close();
      });
      j.btGerarGrafico->click();
    });
    QTest::mouseClick(consulta.btSobreporGrafico, Qt::LeftButton);
    QVERIFY(abriu);
    // The picture window takes the browser's size, and the picture is 61 rows shorter.
    QCOMPARE(janelaDaFigura, consulta.size());
    QCOMPARE(figura, QSize(consulta.width(), consulta.height() - 61));
    // Freed when it closed.
    QVERIFY(consulta.findChildren<TfrmSobreporGrafico*>().isEmpty());
    QVERIFY(consulta.isVisible());
  }
};

BRIVANA_GUI_TEST_MAIN(TstSobrepor)
#include "tst_sobrepor.moc"
