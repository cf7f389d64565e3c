// The trial chart: its fixed look, the eleven series, the legend, and the points it hands to Qt
// Charts for trials of up to 144,000 samples, at full view, after a resize and after a zoom.
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

#include <memory>
#include <random>
#include <vector>

#include "gui/trial/GraficoAmostragem.h"
#include "support/TesteDeJanela.h"

namespace {

using Amostras = GraficoAmostragem::Amostras;

Amostras constante(int n, double valor) {
  return std::make_shared<const std::vector<double>>(n, valor);
}

// Standing weight with noise and one sample that stands out far above everything else.
Amostras ruidoComPico(int n, int amostraDoPico, double pico) {
  std::vector<double> y(n);
  std::mt19937 gerador(7);
  std::uniform_real_distribution<double> ruido(-20.0, 20.0);
  for (double& v : y) v = 700.0 + ruido(gerador);
  y[amostraDoPico - 1] = pico;
  return std::make_shared<const std::vector<double>>(std::move(y));
}

bool naLegenda(GraficoAmostragem& g, int serie) {
  const auto marcadores = g.chart()->legend()->markers(g.serie(serie));
  return marcadores.size() == 1 && marcadores.first()->isVisible();
}

QList<int> serieNaLegenda(GraficoAmostragem& g) {
  QList<int> listadas;
  for (int i = 0; i < GraficoAmostragem::kSeries; ++i)
    if (naLegenda(g, i)) listadas.append(i);
  return listadas;
}

// What the trial plot does after a collection: sides in the titles, legend by active platform,
// forces from sample 1 after the origin, force 3 in kgf reduced to its origin point.
void plotar(GraficoAmostragem& g, const QString& lateral1, const QString& lateral2, Amostras f1,
            Amostras f2, Amostras soma, bool ativa1, bool ativa2) {
  GraficoAmostragem::Lote lote(g);
  g.definirTituloSerie(0, "Força 1 / " + lateral1 + " (N)");
  g.definirTituloSerie(1, "Força 2 / " + lateral2 + " (N)");
  for (int i = 0; i < GraficoAmostragem::kSeries; ++i) g.mostrarNaLegenda(i, false);
  g.mostrarNaLegenda(0, ativa1);
  g.mostrarNaLegenda(1, ativa2);
  g.mostrarNaLegenda(2, true);
  g.definirAmostras(0, std::move(f1));
  g.definirAmostras(1, std::move(f2));
  g.definirAmostras(2, std::move(soma));
  g.definirAmostras(3, constante(0, 0.0));
  g.definirTitulo("Gráfico");
}

void mostrar(QWidget& janela, QSize tamanho) {
  janela.resize(tamanho);
  janela.show();
  QVERIFY(QTest::qWaitForWindowExposed(&janela));
  QCoreApplication::processEvents();
}

int larguraDoGrafico(GraficoAmostragem& g) {
  return static_cast<int>(std::ceil(g.chart()->plotArea().width()));
}

}  // namespace

class TstGrafico : public QObject {
  Q_OBJECT

 private slots:
  void seriesEmOrdem_data() {
    QTest::addColumn<int>("serie");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QColor>("cor");
    QTest::newRow("1") << 0 << "Força 1 (N)" << QColor(0, 128, 0);
    QTest::newRow("2") << 1 << "Força 2 (N)" << QColor(230, 0, 0);
    QTest::newRow("3") << 2 << "Força 3 (N)" << QColor(0, 0, 255);
    QTest::newRow("4") << 3 << "Força 3 (kgf)" << QColor(255, 158, 62);
    QTest::newRow("5") << 4 << "Força Resultante (N)" << QColor(128, 128, 128);
    QTest::newRow("6") << 5 << "Aceleração (m/s^2)" << QColor(255, 0, 255);
    QTest::newRow("7") << 6 << "Velocidade (m/s)" << QColor(0, 128, 128);
    QTest::newRow("8") << 7 << "Posição (m)" << QColor(0, 0, 128);
    QTest::newRow("9") << 8 << "Posição (cm)" << QColor(128, 0, 0);
    QTest::newRow("10") << 9 << "Potencia (w)" << QColor(79, 166, 255);
    QTest::newRow("11") << 10 << "Gravidade (g)" << QColor(0, 0, 0);
  }
  void seriesEmOrdem() {
    QFETCH(int, serie);
    QFETCH(QString, titulo);
    QFETCH(QColor, cor);
    GraficoAmostragem g;
    QCOMPARE(g.chart()->series().size(), GraficoAmostragem::kSeries);
    QCOMPARE(g.chart()->series().at(serie), g.serie(serie));
    QCOMPARE(g.serie(serie)->name(), titulo);
    QCOMPARE(g.serie(serie)->pen().color(), cor);
    QCOMPARE(g.serie(serie)->color(), cor);
    QVERIFY(!g.serie(serie)->pointsVisible());
    QVERIFY(!g.serie(serie)->pointLabelsVisible());
    QVERIFY(naLegenda(g, serie));
  }

  void aparenciaFixa() {
    GraficoAmostragem g;
    QChart& c = *g.chart();
    QCOMPARE(c.backgroundBrush().color(), QColor(Qt::white));
    QVERIFY(!c.isDropShadowEnabled());
    QCOMPARE(c.margins().top(), 2);
    QCOMPARE(c.margins().right(), 2);
    QCOMPARE(c.margins().bottom(), 2);
    QCOMPARE(c.titleFont().family(), QString("Arial"));
    QCOMPARE(c.titleFont().pixelSize(), 11);
    QCOMPARE(c.titleBrush().color(), QColor(Qt::black));
    QCOMPARE(c.locale(), QLocale(QLocale::Portuguese, QLocale::Brazil));
    QVERIFY(c.localizeNumbers());
    QCOMPARE(g.rubberBand(), QChartView::HorizontalRubberBand);

    QCOMPARE(c.axes(Qt::Horizontal), QList<QAbstractAxis*>{g.eixoTempo()});
    QCOMPARE(c.axes(Qt::Vertical), QList<QAbstractAxis*>{g.eixoValores()});
    QCOMPARE(g.eixoTempo()->alignment(), Qt::AlignBottom);
    QCOMPARE(g.eixoValores()->alignment(), Qt::AlignLeft);
    QCOMPARE(g.eixoTempo()->titleText(), QString("(s)"));
    QCOMPARE(g.eixoValores()->titleText(), QString("(N)"));
    for (QValueAxis* eixo : {g.eixoTempo(), g.eixoValores()}) {
      QVERIFY(!eixo->isLineVisible());
      QVERIFY(eixo->isGridLineVisible());
      QCOMPARE(eixo->gridLinePen().color(), QColor(192, 192, 192));
      QCOMPARE(eixo->gridLinePen().style(), Qt::DotLine);
    }
    QCOMPARE(c.legend()->alignment(), Qt::AlignBottom);
    QVERIFY(c.legend()->isVisible());
    QCOMPARE(c.legend()->pen().color(), QColor(192, 192, 192));
    QCOMPARE(c.legend()->pen().style(), Qt::DotLine);
  }

  // Legend entries for the active platforms and the sum only; an inactive platform's series is
  // still drawn, flat at zero.
  void plotarAmostragem_data() {
    QTest::addColumn<bool>("ativa1");
    QTest::addColumn<bool>("ativa2");
    QTest::addColumn<QString>("lateral1");
    QTest::addColumn<QString>("lateral2");
    QTest::addColumn<QList<int>>("listadas");
    QTest::newRow("duas") << true << true << "Direita"
                          << "Esquerda" << QList<int>{0, 1, 2};
    QTest::newRow("só a 1") << true << false << "Única"
                            << "Inativa" << QList<int>{0, 2};
    QTest::newRow("só a 2") << false << true << "Inativa"
                            << "Única" << QList<int>{1, 2};
  }
  void plotarAmostragem() {
    QFETCH(bool, ativa1);
    QFETCH(bool, ativa2);
    QFETCH(QString, lateral1);
    QFETCH(QString, lateral2);
    QFETCH(QList<int>, listadas);
    GraficoAmostragem g;
    mostrar(g, QSize(800, 500));
    const int n = 3000;
    plotar(g, lateral1, lateral2, constante(n, ativa1 ? 300.0 : 0.0),
           constante(n, ativa2 ? 400.0 : 0.0), constante(n, 700.0), ativa1, ativa2);
    QCOMPARE(g.serie(0)->name(), "Força 1 / " + lateral1 + " (N)");
    QCOMPARE(g.serie(1)->name(), "Força 2 / " + lateral2 + " (N)");
    QCOMPARE(g.chart()->title(), QString("Gráfico"));
    QCOMPARE(serieNaLegenda(g), listadas);
    for (int i = 0; i < 3; ++i) {
      const auto pontos = g.serie(i)->points();
      QCOMPARE(pontos.first(), QPointF(0, 0));
      QCOMPARE(pontos.last().x(), 5.0);
      QVERIFY(g.serie(i)->isVisible());
    }
    if (!ativa2)
      for (const QPointF& p : g.serie(1)->points()) QCOMPARE(p.y(), 0.0);
    QCOMPARE(g.serie(3)->points(), QList<QPointF>{QPointF(0, 0)});
    // From the origin's 0 to the sum's 700.
    QVERIFY(g.eixoValores()->min() <= 0.0 && g.eixoValores()->min() > -100.0);
    QVERIFY(g.eixoValores()->max() >= 700.0 && g.eixoValores()->max() < 800.0);
    QCoreApplication::processEvents();
    QVERIFY(!g.eixoValores()->labelsTruncated());
    QVERIFY(!g.eixoTempo()->labelsTruncated());
    Capturar(g, QString("grafico-") + QTest::currentDataTag());
  }

  // A collection that failed to start: only the origin points, and a chart that still draws.
  void soOrigens() {
    GraficoAmostragem g;
    mostrar(g, QSize(640, 400));
    plotar(g, "Direita", "Esquerda", constante(0, 0), constante(0, 0), constante(0, 0), true, true);
    for (int i = 0; i < 4; ++i) QCOMPARE(g.serie(i)->points(), QList<QPointF>{QPointF(0, 0)});
    QCOMPARE(g.eixoTempo()->min(), 0.0);
    QVERIFY(g.eixoTempo()->max() > 0.0);
    QVERIFY(g.eixoValores()->min() < 0.0 && g.eixoValores()->max() > 0.0);
    QVERIFY(!g.grab().isNull());
  }

  // A full-length trial ends at 240 s, and each series gets a few points per pixel column,
  // whatever the window's width.
  void pontosPorLargura_data() {
    QTest::addColumn<QSize>("tamanho");
    QTest::newRow("pequeno") << QSize(400, 300);
    QTest::newRow("comum") << QSize(1024, 600);
    QTest::newRow("largo") << QSize(1900, 900);
  }
  void pontosPorLargura() {
    QFETCH(QSize, tamanho);
    GraficoAmostragem g;
    mostrar(g, QSize(300, 200));
    plotar(g, "Direita", "Esquerda", ruidoComPico(144000, 72000, 1500.0),
           ruidoComPico(144000, 100, 1200.0), ruidoComPico(144000, 143999, 2500.0), true, true);
    // Sized after the data is in: the resize alone must bring the points up to the new width.
    mostrar(g, tamanho);
    const int largura = larguraDoGrafico(g);
    QVERIFY(largura > tamanho.width() / 2);
    QCOMPARE(g.eixoTempo()->min(), 0.0);
    QCOMPARE(g.eixoTempo()->max(), 240.0);
    for (int i = 0; i < 3; ++i) {
      const auto pontos = g.serie(i)->points();
      QCOMPARE(pontos.first(), QPointF(0, 0));
      QCOMPARE(pontos.last().x(), 240.0);
      QVERIFY2(pontos.size() <= 4 * largura + 1, qPrintable(QString::number(pontos.size())));
      QVERIFY2(pontos.size() >= 3 * largura, qPrintable(QString::number(pontos.size())));
    }
    QVERIFY(g.serie(0)->points().contains(QPointF(120.0, 1500.0)));
    QVERIFY(g.serie(1)->points().contains(QPointF(100 / 600.0, 1200.0)));
    QVERIFY(g.serie(2)->points().contains(QPointF(143999 / 600.0, 2500.0)));
    // From the origin's 0 to the highest spike.
    QVERIFY(g.eixoValores()->min() <= 0.0 && g.eixoValores()->max() >= 2500.0);
    // Grid lines at most 100 pixels apart, at the new size.
    const QRectF area = g.chart()->plotArea();
    for (auto [eixo, pixels] :
         {std::pair(g.eixoTempo(), area.width()), std::pair(g.eixoValores(), area.height())})
      QVERIFY((eixo->max() - eixo->min()) / eixo->tickInterval() >= pixels / 100);
    Capturar(g, QString("grafico-144000-") + QTest::currentDataTag());
  }

  // A rubber band over the middle of the trial takes the points again from the samples in it;
  // a right click or a double click shows the whole trial again.
  void ampliarComOMouse_data() {
    QTest::addColumn<Qt::MouseButton>("botaoDeVolta");
    QTest::newRow("botão direito") << Qt::RightButton;
    QTest::newRow("duplo clique") << Qt::NoButton;
  }
  void ampliarComOMouse() {
    QFETCH(Qt::MouseButton, botaoDeVolta);
    GraficoAmostragem g;
    mostrar(g, QSize(1000, 600));
    // A spike inside the zoomed range on force 1, a higher one outside it on force 2, around
    // 680..720 N otherwise.
    plotar(g, "Direita", "Esquerda", ruidoComPico(144000, 72000, 1500.0),
           ruidoComPico(144000, 600, 3000.0), constante(144000, 700), true, true);
    QCoreApplication::processEvents();
    const QList<QPointF> inteiro = g.serie(0)->points();

    auto naTela = [&](double x) {
      const QPointF cena = g.chart()->mapToPosition(QPointF(x, 700.0), g.serie(0));
      return g.mapFromScene(g.chart()->mapToScene(cena));
    };
    const QPoint de = naTela(110.0);
    const QPoint ate = naTela(130.0);
    QTest::mousePress(g.viewport(), Qt::LeftButton, {}, de);
    QTest::mouseMove(g.viewport(), (de + ate) / 2);
    QTest::mouseMove(g.viewport(), ate);
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, ate);
    QCoreApplication::processEvents();

    QVERIFY(g.ampliado());
    QVERIFY(std::abs(g.eixoTempo()->min() - 110.0) < 0.5);
    QVERIFY(std::abs(g.eixoTempo()->max() - 130.0) < 0.5);
    const int largura = larguraDoGrafico(g);
    const auto ampliados = g.serie(0)->points();
    QVERIFY(ampliados.size() <= 4 * largura + 2);
    QVERIFY(ampliados.contains(QPointF(120.0, 1500.0)));
    // One sample beyond each edge, nothing further out.
    QVERIFY(ampliados.first().x() < g.eixoTempo()->min());
    QVERIFY(ampliados.first().x() > g.eixoTempo()->min() - 2 * GraficoAmostragem::kPeriodo);
    QVERIFY(ampliados.last().x() > g.eixoTempo()->max());
    QVERIFY(ampliados.last().x() < g.eixoTempo()->max() + 2 * GraficoAmostragem::kPeriodo);
    // Twelve times the samples per column as before: no more points, but from a narrower range.
    const auto dentro = [](const QList<QPointF>& pontos) {
      return std::count_if(pontos.begin(), pontos.end(),
                           [](QPointF p) { return p.x() >= 110.5 && p.x() <= 129.5; });
    };
    QVERIFY(dentro(ampliados) > 5 * dentro(inteiro));
    // The value axis fits the zoomed range: neither the origin nor the spike at 1 s is in it.
    QVERIFY(g.eixoValores()->min() > 500.0);
    QVERIFY(g.eixoValores()->max() >= 1500.0 && g.eixoValores()->max() < 3000.0);
    Capturar(g, QString("grafico-ampliado-") + QTest::currentDataTag());

    if (botaoDeVolta == Qt::RightButton)
      QTest::mouseClick(g.viewport(), Qt::RightButton, {}, naTela(50.0));
    else
      QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, naTela(50.0));
    QVERIFY(!g.ampliado());
    QCOMPARE(g.eixoTempo()->min(), 0.0);
    QCOMPARE(g.eixoTempo()->max(), 240.0);
    QCOMPARE(g.serie(0)->points(), inteiro);
    QVERIFY(g.eixoValores()->min() <= 0.0 && g.eixoValores()->max() >= 3000.0);
  }

  // A zoom at the trial's ends: the line still runs to both edges, from the origin when that is
  // the point just before the range. Samples of another length show the whole new trial.
  void ampliarNasPontas_data() {
    QTest::addColumn<double>("xInicio");
    QTest::addColumn<double>("xFim");
    QTest::addColumn<QPointF>("primeiro");
    QTest::addColumn<QPointF>("ultimo");
    QTest::newRow("origem dentro") << 0.0 << 0.01 << QPointF(0, 0) << QPointF(7 / 600.0, 7);
    QTest::newRow("origem vizinha") << 0.0005 << 0.01 << QPointF(0, 0) << QPointF(7 / 600.0, 7);
    QTest::newRow("amostra 1 vizinha")
        << 0.002 << 0.01 << QPointF(1 / 600.0, 1) << QPointF(7 / 600.0, 7);
    QTest::newRow("fim") << 0.9951 << 2.0 << QPointF(597 / 600.0, 597) << QPointF(1.0, 600);
  }
  void ampliarNasPontas() {
    QFETCH(double, xInicio);
    QFETCH(double, xFim);
    QFETCH(QPointF, primeiro);
    QFETCH(QPointF, ultimo);
    GraficoAmostragem g;
    mostrar(g, QSize(800, 500));
    // A ramp: y = i at sample i.
    std::vector<double> rampa(600);
    for (int i = 1; i <= 600; ++i) rampa[i - 1] = i;
    g.definirAmostras(0, std::make_shared<const std::vector<double>>(std::move(rampa)));
    g.ampliar(xInicio, xFim);
    QCOMPARE(g.eixoTempo()->min(), xInicio);
    QCOMPARE(g.eixoTempo()->max(), xFim);
    QCOMPARE(g.serie(0)->points().first(), primeiro);
    QCOMPARE(g.serie(0)->points().last(), ultimo);

    g.definirAmostras(0, constante(1200, 5.0));
    QVERIFY(!g.ampliado());
    QCOMPARE(g.eixoTempo()->max(), 2.0);
    QCOMPARE(g.serie(0)->points().first(), QPointF(0, 0));
  }

  // The overlay of stored quantities: any choice of series in the legend, the value axis over
  // the series shown.
  void sobreposicao_data() {
    QTest::addColumn<QList<int>>("escolhidas");
    QTest::newRow("nenhuma") << QList<int>{};
    QTest::newRow("kgf e gravidade") << QList<int>{3, 10};
    QTest::newRow("três forças") << QList<int>{0, 1, 2};
  }
  void sobreposicao() {
    QFETCH(QList<int>, escolhidas);
    GraficoAmostragem g;
    mostrar(g, QSize(800, 500));
    g.limpar();
    for (int i = 0; i < GraficoAmostragem::kSeries; ++i) {
      g.mostrarNaLegenda(i, escolhidas.contains(i));
      // Only chosen quantities get points; each series i at the level 10 × (i + 1).
      if (escolhidas.contains(i)) g.definirAmostras(i, constante(1200, 10.0 * (i + 1)), false);
    }
    g.definirTitulo("Gráfico - Amostragem 12 - Fulano - 01/02/2026");
    QCOMPARE(serieNaLegenda(g), escolhidas);
    for (int i = 0; i < GraficoAmostragem::kSeries; ++i)
      QCOMPARE(g.serie(i)->points().isEmpty(), !escolhidas.contains(i));
    if (!escolhidas.isEmpty()) {
      QCOMPARE(g.eixoTempo()->max(), 2.0);
      QCOMPARE(g.serie(escolhidas.first())->points().first(),
               QPointF(1 / 600.0, 10.0 * (escolhidas.first() + 1)));
      QVERIFY(g.eixoValores()->min() <= 10.0 * (escolhidas.first() + 1));
      QVERIFY(g.eixoValores()->max() >= 10.0 * (escolhidas.last() + 1));
    }
    QVERIFY(!g.grab().isNull());
  }

  // A hidden series neither shows in the legend nor stretches the value axis.
  void serieOculta() {
    GraficoAmostragem g;
    mostrar(g, QSize(800, 500));
    plotar(g, "Direita", "Esquerda", constante(600, 300), constante(600, 5000),
           constante(600, 5300), true, true);
    QVERIFY(g.eixoValores()->max() >= 5300.0);
    g.mostrarSerie(1, false);
    g.mostrarSerie(2, false);
    QCOMPARE(serieNaLegenda(g), QList<int>{0});
    QVERIFY(g.eixoValores()->max() >= 300.0 && g.eixoValores()->max() < 400.0);
    g.mostrarSerie(1, true);
    QCOMPARE(serieNaLegenda(g), (QList<int>{0, 1}));
  }
};

BRIVANA_GUI_TEST_MAIN(TstGrafico)
#include "tst_grafico.moc"
