// Point reduction for the trial chart, on hand-made series whose envelope is known by construction.
#include <QtTest>

#include <vector>

#include "core/trial/Decimacao.h"
#include "support/AmbienteDeTeste.h"

namespace {

QList<QPointF> decimados(const std::vector<double>& y, double periodo, std::int64_t primeiro,
                         double xInicio, double xFim, int colunas) {
  QList<QPointF> pontos;
  decimar({y, periodo, primeiro}, {xInicio, xFim, colunas}, pontos);
  return pontos;
}

bool xCrescente(const QList<QPointF>& pontos) {
  for (qsizetype i = 1; i < pontos.size(); ++i)
    if (!(pontos[i].x() > pontos[i - 1].x())) return false;
  return true;
}

}  // namespace

class TstDecimacao : public QObject {
  Q_OBJECT

 private slots:
  // A one-sample spike on a flat line survives at every width and wherever it falls, at its own
  // x, and nothing else rises.
  void picoSobrevive_data() {
    QTest::addColumn<int>("colunas");
    QTest::addColumn<int>("posicao");
    for (int colunas : {1, 2, 7, 100, 333, 1000, 9999, 20000})
      for (int posicao : {0, 1, 4999, 5000, 9998, 9999})
        QTest::addRow("%d colunas, pico em %d", colunas, posicao) << colunas << posicao;
  }
  void picoSobrevive() {
    QFETCH(int, colunas);
    QFETCH(int, posicao);
    std::vector<double> y(10000, 0.0);
    y[posicao] = 5.0;
    // Sample i (from 1) at i/600 s, as a trial is drawn.
    const auto pontos = decimados(y, 1.0 / 600, 1, 0.0, 10000.0 / 600, colunas);
    QVERIFY(pontos.contains(QPointF((posicao + 1) / 600.0, 5.0)));
    QCOMPARE(std::count_if(pontos.begin(), pontos.end(), [](auto p) { return p.y() != 0.0; }), 1);
    QVERIFY(xCrescente(pontos));
    QVERIFY(pontos.size() <= 4 * colunas);
    QCOMPARE(pontos.first(), QPointF(1 / 600.0, 0.0 + (posicao == 0 ? 5.0 : 0.0)));
    QCOMPARE(pontos.last(), QPointF(10000 / 600.0, posicao == 9999 ? 5.0 : 0.0));
  }

  // Ten samples a column with a sawtooth of period ten: each column's first, lowest, highest and
  // last samples are known, and the line must visit them in x order (the peak before the trough
  // when the tooth is shifted).
  void dentesDeSerra_data() {
    QTest::addColumn<int>("deslocamento");
    QTest::addColumn<QList<double>>("xNaColuna");
    QTest::addColumn<QList<double>>("yNaColuna");
    QTest::newRow("dente alinhado") << 0 << QList<double>{0, 9} << QList<double>{0, 9};
    QTest::newRow("pico antes do vale")
        << 3 << QList<double>{0, 6, 7, 9} << QList<double>{3, 9, 0, 2};
    QTest::newRow("vale no fim") << 1 << QList<double>{0, 8, 9} << QList<double>{1, 9, 0};
  }
  void dentesDeSerra() {
    QFETCH(int, deslocamento);
    QFETCH(QList<double>, xNaColuna);
    QFETCH(QList<double>, yNaColuna);
    std::vector<double> y(1000);
    for (int k = 0; k < 1000; ++k) y[k] = (k + deslocamento) % 10;
    // x = k, range [0, 1000) in 100 columns of exactly ten samples.
    const auto pontos = decimados(y, 1.0, 0, 0.0, 999.999, 100);
    QList<QPointF> esperados;
    for (int c = 0; c < 100; ++c)
      for (qsizetype j = 0; j < xNaColuna.size(); ++j)
        esperados.append(QPointF(10 * c + xNaColuna[j], yNaColuna[j]));
    QCOMPARE(pontos, esperados);
  }

  void constantePermaneceConstante_data() {
    QTest::addColumn<double>("xInicio");
    QTest::addColumn<double>("xFim");
    QTest::addColumn<int>("colunas");
    QTest::newRow("tudo em 640 colunas") << 0.0 << 240.0 << 640;
    QTest::newRow("tudo em uma coluna") << 0.0 << 240.0 << 1;
    QTest::newRow("trecho do meio") << 100.0 << 100.5 << 300;
  }
  void constantePermaneceConstante() {
    QFETCH(double, xInicio);
    QFETCH(double, xFim);
    QFETCH(int, colunas);
    const std::vector<double> y(144000, 712.25);
    const auto pontos = decimados(y, 1.0 / 600, 1, xInicio, xFim, colunas);
    QVERIFY(!pontos.isEmpty());
    for (const QPointF& p : pontos) QCOMPARE(p.y(), 712.25);
    QVERIFY(xCrescente(pontos));
  }

  // Wider than the samples: every sample comes back as it is, plus one neighbour outside each
  // end of the range when there is one.
  void larguraMaiorQueAmostras_data() {
    QTest::addColumn<double>("xInicio");
    QTest::addColumn<double>("xFim");
    QTest::addColumn<QList<QPointF>>("esperados");
    QTest::newRow("todas") << 1.0 << 7.0 << QList<QPointF>{{1, 4}, {2, -1}, {3, 8}, {4, 8},
                                                           {5, 0}, {6, 2},  {7, 3}};
    QTest::newRow("do meio, com vizinhas")
        << 2.5 << 4.5 << QList<QPointF>{{2, -1}, {3, 8}, {4, 8}, {5, 0}};
    QTest::newRow("antes das amostras") << -3.0 << 1.5 << QList<QPointF>{{1, 4}, {2, -1}};
    QTest::newRow("depois das amostras") << 6.5 << 20.0 << QList<QPointF>{{6, 2}, {7, 3}};
    QTest::newRow("inteiramente antes") << -3.0 << 0.5 << QList<QPointF>{{1, 4}};
    QTest::newRow("inteiramente depois") << 8.0 << 9.0 << QList<QPointF>{{7, 3}};
    QTest::newRow("entre duas amostras") << 3.2 << 3.8 << QList<QPointF>{{3, 8}, {4, 8}};
  }
  void larguraMaiorQueAmostras() {
    QFETCH(double, xInicio);
    QFETCH(double, xFim);
    QFETCH(QList<QPointF>, esperados);
    const std::vector<double> y{4, -1, 8, 8, 0, 2, 3};
    QCOMPARE(decimados(y, 1.0, 1, xInicio, xFim, 50), esperados);
  }

  // At the data's ends a column holds the first or last sample, never one beyond the data.
  void extremosDosDados_data() {
    QTest::addColumn<double>("xInicio");
    QTest::addColumn<double>("xFim");
    QTest::newRow("começo") << 0.0 << 2.0;
    QTest::newRow("fim") << 238.0 << 240.0;
    QTest::newRow("além do fim") << 239.0 << 300.0;
  }
  void extremosDosDados() {
    QFETCH(double, xInicio);
    QFETCH(double, xFim);
    // A ramp: y = i at sample i, so the lowest and highest visible samples are known.
    std::vector<double> y(144000);
    for (int i = 1; i <= 144000; ++i) y[i - 1] = i;
    const auto pontos = decimados(y, 1.0 / 600, 1, xInicio, xFim, 37);
    QVERIFY(xCrescente(pontos));
    const int primeira = std::max(1, int(std::ceil(xInicio * 600)));
    const int ultima = std::min(144000, int(std::floor(xFim * 600)));
    // Up to one neighbour outside the range at each end.
    QCOMPARE(pontos.first().y(), double(std::max(1, primeira - 1)));
    QCOMPARE(pontos.last().y(), double(std::min(144000, ultima + 1)));
    for (const QPointF& p : pontos) QCOMPARE(p.y(), std::round(p.x() * 600));
  }

  void semPontos_data() {
    QTest::addColumn<int>("amostras");
    QTest::addColumn<double>("periodo");
    QTest::addColumn<double>("xInicio");
    QTest::addColumn<double>("xFim");
    QTest::newRow("série vazia") << 0 << 1.0 << 0.0 << 10.0;
    QTest::newRow("faixa invertida") << 10 << 1.0 << 5.0 << 2.0;
    QTest::newRow("período nulo") << 10 << 0.0 << 0.0 << 10.0;
    QTest::newRow("faixa NaN") << 10 << 1.0 << qQNaN() << 10.0;
  }
  void semPontos() {
    QFETCH(int, amostras);
    QFETCH(double, periodo);
    QFETCH(double, xInicio);
    QFETCH(double, xFim);
    const std::vector<double> y(amostras, 1.0);
    QList<QPointF> pontos{{1, 1}};
    decimar({y, periodo, 0}, {xInicio, xFim, 10}, pontos);
    QVERIFY(pontos.isEmpty());
  }
};

BRIVANA_TEST_MAIN(TstDecimacao)
#include "tst_decimacao.moc"
