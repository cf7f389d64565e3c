// Turning a collected buffer into the stored series: body mass, forces, the trapezoid rule, and
// the filling of samples that were not read. Counts are chosen so that forces are round numbers:
// SemPeso 0, IDC 1, Tara 0 make a count of c the load c kg, that is c × 9.81 N.
#include <QtTest>

#include <cmath>

#include "core/trial/Processamento.h"
#include "support/AmbienteDeTeste.h"

namespace {

ParametrosPlataformas Plataformas(bool ativa1, bool ativa2) {
  ParametrosPlataformas p;
  for (int n = 1; n <= 2; ++n) {
    p.plataforma(n).Ativa = n == 1 ? ativa1 : ativa2;
    p.plataforma(n).SemPeso = 0;
    p.plataforma(n).IDC = 1;
    p.plataforma(n).Tara = 0;
  }
  return p;
}

// A buffer of `amostras` samples, counts (in kg) from the functions.
std::unique_ptr<TDados> Buffer(int amostras, const std::function<double(int)>& kg1,
                               const std::function<double(int)>& kg2 = {}) {
  auto d = NovoTDados();
  d->Amostras = amostras;
  d->Avaliacao = 7;
  for (int i = 1; i <= amostras; ++i) {
    d->Dados[i].ContagemP1 = kg1(i);
    d->Dados[i].ContagemP2 = kg2 ? kg2(i) : 0;
    d->Dados[i].SeqP1 = d->Dados[i].SeqP2 = i;
  }
  return d;
}

}  // namespace

class TstProcessamento : public QObject {
  Q_OBJECT

 private slots:
  // One active platform: the other's column is 0 in every row and the sum is the active one.
  void umaPlataformaAtiva() {
    auto d = Buffer(
        50, [](int i) { return 60 + i; }, [](int) { return 500; });
    const auto linhas = ProcessarAmostragem(*d, Plataformas(true, false), 70);
    QCOMPARE(int(linhas.size()), 50);
    for (const RegistroAmostra& r : linhas) {
      QCOMPARE(r.Forca2N, 0.0);
      QCOMPARE(r.Forca3N, r.Forca1N);
      QCOMPARE(r.Forca1N, (60 + r.SeqAmostra) * 9.81);
      QCOMPARE(r.Avaliacao, qint64(7));
    }
  }

  // Typed 70 kg and a subject standing with 686.7 N: nothing moves.
  void massaDigitadaEmPe() {
    auto d = Buffer(
        900, [](int) { return 35; }, [](int) { return 35; });
    d->Peso = 70;
    const std::optional<double> m = MassaCorporal(*d, Plataformas(true, true), true);
    QCOMPARE(*m, 70.0);
    const auto linhas = ProcessarAmostragem(*d, Plataformas(true, true), *m);
    for (const RegistroAmostra& r : linhas) {
      QVERIFY(std::abs(r.Forca3N - 686.7) < 1e-9);
      QVERIFY(std::abs(r.ForcaResultante) < 1e-9);
      QVERIFY(std::abs(r.Aceleracao) < 1e-9);
      QVERIFY(std::abs(r.Gravidade - 1.0) < 1e-12);
      QVERIFY(std::abs(r.Velocidade) < 1e-9);
    }
  }

  // Measured mass: the mean total force of the first 600 samples ÷ 9.81, whatever follows.
  void massaMedida_data() {
    QTest::addColumn<int>("amostras");
    QTest::addColumn<double>("esperada");
    QTest::newRow("janela inteira") << 2000 << 72.0;
    // Fewer samples than the window: the samples there are, not empty entries beyond them.
    QTest::newRow("trial curto") << 300 << 72.0;
  }
  void massaMedida() {
    QFETCH(int, amostras);
    QFETCH(double, esperada);
    // 72 kg for 600 samples, then a jump that must not count.
    auto d = Buffer(
        amostras, [](int i) { return i <= 600 ? 36 : 100; },
        [](int i) { return i <= 600 ? 36 : 0; });
    const std::optional<double> m = MassaCorporal(*d, Plataformas(true, true), false);
    QVERIFY(m.has_value());
    QVERIFY2(std::abs(*m - esperada) < 1e-9, qPrintable(QString::number(*m)));
  }

  // Sample 1 at 1/600 s with zero velocity, position and power stored; sample 2's velocity is
  // a(1)/2 × 1/600 + (a(1) + a(2))/2 × 1/600, the buffer keeping what sample 1 computed.
  void amostras1e2() {
    // m = 10 kg: a(1) = 1 m/s², a(2) = 3 m/s², then standing.
    const double m = 10;
    auto d = Buffer(3, [&](int i) {
      const double a = i == 1 ? 1 : i == 2 ? 3 : 0;
      return m * (9.81 + a) / 9.81;
    });
    const auto linhas = ProcessarAmostragem(*d, Plataformas(true, false), m);
    const double dt = 1.0 / 600;
    QVERIFY(std::abs(linhas[0].Tempo - dt) < 1e-15);
    QVERIFY(std::abs(linhas[0].Aceleracao - 1) < 1e-9);
    QCOMPARE(linhas[0].Velocidade, 0.0);
    QCOMPARE(linhas[0].PosicaoM, 0.0);
    QCOMPARE(linhas[0].PosicaoCM, 0.0);
    QCOMPARE(linhas[0].PotenciaW, 0.0);
    QVERIFY(std::abs(d->Dados[1].Velocidade - 0.5 * dt) < 1e-12);
    const double v2 = 1.0 / 2 * dt + (1.0 + 3.0) / 2 * dt;
    QVERIFY(std::abs(linhas[1].Velocidade - v2) < 1e-12);
    const double p2 = (0.5 * dt + v2) / 2 * dt + (0 + 0.5 * dt) / 2 * dt;
    QVERIFY(std::abs(linhas[1].PosicaoM - p2) < 1e-15);
    QVERIFY(std::abs(linhas[1].PosicaoCM - p2 * 100) < 1e-13);
    QVERIFY(std::abs(linhas[1].PotenciaW - linhas[1].Forca3N * v2) < 1e-9);
    QVERIFY(std::abs(linhas[1].Gravidade - (9.81 + 3) / 9.81) < 1e-12);
  }

  // A body mass of 0 or no number derives no motion at all: every series that needs the mass is
  // left empty (never an infinity), and the forces are kept.
  void massaInutilizavel_data() {
    QTest::addColumn<double>("massa");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negativa") << -3.0;
    QTest::newRow("nan") << std::nan("");
    QTest::newRow("infinita") << HUGE_VAL;
  }
  void massaInutilizavel() {
    QFETCH(double, massa);
    QVERIFY(!MassaUtilizavel(massa));
    auto d = Buffer(10, [](int) { return 50; });
    const auto linhas = ProcessarAmostragem(*d, Plataformas(true, false), massa);
    for (const RegistroAmostra& r : linhas) {
      QCOMPARE(r.Forca1N, 50 * 9.81);
      QCOMPARE(r.ForcaKGF, r.Forca3N / 9.81);
      for (double v : {r.ForcaResultante, r.Aceleracao, r.Velocidade, r.PosicaoM, r.PosicaoCM,
                       r.PotenciaW, r.Gravidade})
        QVERIFY(std::isnan(v));
    }
  }

  // Missing counts take the straight line between their platform's read neighbours, or the
  // nearest one at the ends; the other platform is not touched.
  void preenchimento() {
    auto d = Buffer(
        8, [](int i) { return 10.0 * i; }, [](int) { return 5; });
    for (int i : {1, 2, 4, 5, 8}) {
      d->Dados[i].Faltas |= FaltaDaPlataforma(1);
      d->Dados[i].ContagemP1 = 0;
    }
    const Preenchimento p = PreencherFaltas(*d, Plataformas(true, true));
    QCOMPARE(p.preenchidas[0], 5);
    QCOMPARE(p.preenchidas[1], 0);
    QVERIFY(p.aproveitavel());
    const double esperadas[] = {0, 30, 30, 30, 40, 50, 60, 70, 70};
    for (int i = 1; i <= 8; ++i) QCOMPARE(d->Dados[i].ContagemP1, esperadas[i]);
    for (int i = 1; i <= 8; ++i) QCOMPARE(d->Dados[i].ContagemP2, 5.0);
    QVERIFY(d->Dados[4].Faltas & FaltaDaPlataforma(1));  // still known as filled
  }

  void semNenhumaLeitura() {
    auto d = Buffer(
        5, [](int) { return 10; }, [](int) { return 0; });
    for (int i = 1; i <= 5; ++i) d->Dados[i].Faltas |= FaltaDaPlataforma(2);
    const Preenchimento p = PreencherFaltas(*d, Plataformas(true, true));
    QVERIFY(p.semLeitura[1]);
    QVERIFY(!p.semLeitura[0]);
    QVERIFY(!p.aproveitavel());
    // An inactive platform is never missing.
    QVERIFY(PreencherFaltas(*d, Plataformas(true, false)).aproveitavel());
  }
};

BRIVANA_TEST_MAIN(TstProcessamento)
#include "tst_processamento.moc"
