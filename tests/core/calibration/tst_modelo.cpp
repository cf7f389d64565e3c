// The calibration model: conversion, calibration formulas, count rules and the measurement.
#include <QtTest>

#include "core/calibration/MedicaoCalibracao.h"
#include "core/device/untProtocolo.h"
#include "support/AmbienteDeTeste.h"

namespace {

// Only the three fields these tests set are filled; every other parameter keeps its default.
ParametrosPlataforma Plataforma(double semPeso, double idc, double tara) {
  ParametrosPlataforma p;
  p.SemPeso = semPeso;
  p.IDC = idc;
  p.Tara = tara;
  return p;
}

// A sample frame carrying the count, as the device answers a read.
QByteArray Amostra(std::uint32_t contagem) {
  // Frame layout as the receive expects it: start byte, two fixed bytes, function 4, data length
  // 3, then the count big-endian in bytes 5 to 7, so only its low 24 bits travel; e.g. 500 becomes
  // 00 01 F4.
  TQuadro q{};
  const std::uint8_t bytes[] = {0x0A,
                                0xC0,
                                0xD0,
                                4,
                                3,
                                std::uint8_t(contagem >> 16),
                                std::uint8_t(contagem >> 8),
                                std::uint8_t(contagem)};
  std::copy(std::begin(bytes), std::end(bytes), q.begin());
  q[8] = CalcularChecksum(q);
  q[9] = 0x0F;
  return QByteArray(reinterpret_cast<const char*>(q.data()), 10);
}

// A device that answers every read command with the next of its counts (0: no answer).
class DispositivoRespondendo final : public TransporteSerial {
 public:
  // Each read command takes the next count from this queue, in order; the counts are consumed even
  // when no frame follows.
  explicit DispositivoRespondendo(QList<quint32> contagens) : contagens_(std::move(contagens)) {}
  bool abrir(const QString&) override { return true; }
  void fechar() override {}
  bool aberta() const override { return true; }
  bool escrever(const char* dados, qsizetype n) override {
    // Only a write that is exactly the read command consumes a count; any other command is
    // accepted and ignored.
    if (QByteArray(dados, n) == cmdLerAmostra && !contagens_.isEmpty()) {
      const quint32 c = contagens_.takeFirst();
      // A count of 0 queues nothing, so the following receive finds no bytes and fails, standing
      // in for a silent device.
      if (c != 0) pendentes_ += Amostra(c);
    }
    return true;
  }
  bool lerByte(unsigned char* byte, int) override {
    // Returns false at once rather than waiting, so a missing answer costs no timeout.
    if (pendentes_.isEmpty()) return false;
    *byte = static_cast<unsigned char>(pendentes_[0]);
    pendentes_.remove(0, 1);
    return true;
  }
  bool limpar() override {
    // A purge drops any answer not yet read, as a real port would.
    pendentes_.clear();
    return true;
  }
  bool definirDTR(bool) override { return true; }
  int ultimoErro() const override { return 0; }

 private:
  QList<quint32> contagens_;
  QByteArray pendentes_;
};

}  // namespace

class TstModelo : public QObject {
  Q_OBJECT

 private slots:
  void init() { AmbienteDeTeste::novaCasa(); }

  void conversao_data() {
    QTest::addColumn<double>("semPeso");
    QTest::addColumn<double>("idc");
    QTest::addColumn<double>("tara");
    QTest::addColumn<double>("contagem");
    QTest::addColumn<double>("kg");
    // (600 − 100) ÷ 10 − 0 = 50 kg.
    QTest::newRow("sem tara") << 100.0 << 10.0 << 0.0 << 600.0 << 50.0;
    // The tare is taken off after the division: (600 − 100) ÷ 10 − 5 = 45.
    QTest::newRow("com tara") << 100.0 << 10.0 << 5.0 << 600.0 << 45.0;
    // A count below the empty reading gives a negative load: (40 − 100) ÷ 10 = −6.
    QTest::newRow("abaixo do zero") << 100.0 << 10.0 << 0.0 << 40.0 << -6.0;
    // An index of 0 is treated as 1 rather than dividing by zero: (600 − 100) ÷ 1 = 500.
    QTest::newRow("indice zero converte com 1") << 100.0 << 0.0 << 0.0 << 600.0 << 500.0;
  }
  void conversao() {
    QFETCH(double, semPeso);
    QFETCH(double, idc);
    QFETCH(double, tara);
    QFETCH(double, contagem);
    QFETCH(double, kg);
    const ParametrosPlataforma p = Plataforma(semPeso, idc, tara);
    QCOMPARE(CargaCorrigida(contagem, p), kg);
    // The expected force is worked in long double and then narrowed, and QCOMPARE on doubles is a
    // fuzzy comparison, so the product 9.81 × kg only has to match up to rounding.
    QCOMPARE(ForcaNewtons(contagem, p), double(kg * 9.81L));
  }

  void calibracao() {
    // (600 − 100) ÷ 50 = 10: the count rise per unit of the reference load.
    QCOMPARE(IndiceDeCalibracao(100, 600, 50), 10.0);
    QCOMPARE(IndiceDeCalibracao(300, 300, 50), 1.0 / 50);     // equal means: 1 ÷ Carga
    QCOMPARE(TaraMedida(300, Plataforma(100, 10, 7)), 20.0);  // the old tare does not count
  }

  void indiceDigitado_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("indice");
    QTest::newRow("com virgula") << "2,5" << 2.5;
    // Zero, text, an empty field and a dot decimal all fall back to 1; only a comma decimal is
    // read.
    QTest::newRow("zero") << "0" << 1.0;
    QTest::newRow("texto") << "abc" << 1.0;
    QTest::newRow("vazio") << "" << 1.0;
    QTest::newRow("com ponto") << "2.5" << 1.0;
  }
  void indiceDigitado() {
    QFETCH(QString, texto);
    QFETCH(double, indice);
    QCOMPARE(IndiceDigitado(texto), indice);
  }

  void limiteDeContagem() {
    // The measurement refuses 16000000 itself, while the live reading still accepts it; only above
    // it does the collection turn the count into 0.
    QVERIFY(!ContagemValidaNaMedicao(16000000));
    QVERIFY(ContagemValidaNaMedicao(15999999));
    QVERIFY(ContagemValidaAoVivo(16000000));
    QVERIFY(!ContagemValidaAoVivo(16000001));
    QCOMPARE(ContagemNaColeta(16000001), 0u);
    QCOMPARE(ContagemNaColeta(16000000), 16000000u);
  }

  void medicao_data() {
    QTest::addColumn<int>("validas");   // readings answered before the bad one
    QTest::addColumn<quint32>("ruim");  // the count of the bad reading (0: none arrives)
    QTest::newRow("600 leituras") << 600 << 0u;
    QTest::newRow("falha na leitura 599") << 598 << 0u;
    QTest::newRow("16000000 interrompe") << 10 << 16000000u;
  }
  void medicao() {
    QFETCH(int, validas);
    QFETCH(quint32, ruim);
    QList<quint32> contagens;
    // Counts alternate 1002, 1000, 1002, …, so a full run of 600 averages exactly 1001.
    for (int i = 0; i < validas; ++i) contagens << (i % 2 ? 1000 : 1002);
    // The last entry is either 0 (no answer, so that read fails) or the out-of-range count that
    // must abort the measurement.
    contagens << ruim;
    LinkSerial link(std::make_unique<DispositivoRespondendo>(contagens));
    int ultimoProgresso = 0;
    const auto media = MedirContagemMedia(&link, [&](int i) { ultimoProgresso = i; });
    if (validas == kLeiturasPorMedicao) {
      QVERIFY(media);
      QCOMPARE(*media, 1001.0);
    } else {
      QVERIFY(!media);
    }
    // The progress callback last reports the number of readings that succeeded, whether or not the
    // measurement finished.
    QCOMPARE(ultimoProgresso, validas);
  }
};

BRIVANA_TEST_MAIN(TstModelo)
#include "tst_modelo.moc"
