// Jump analysis against the published results of real recordings and against hand-built curves
// whose motion is known.
#include <QtTest>

#include <cmath>
#include <limits>

#include "Gravacoes.h"
#include "SaltoSintetico.h"
#include "core/analysis/AnaliseSaltos.h"
#include "core/analysis/Avisos.h"
#include "core/analysis/NomesMetricas.h"
#include "support/AmbienteDeTeste.h"

// Lets TipoSalto be a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(TipoSalto)

namespace {

// Every curve is analysed at this rate; recordings at 2000 Hz or 1000 Hz are resampled to it
// first.
constexpr double kTaxa = 600.0;
constexpr double kPeso = 700.0;  // of the hand-built curves
// Planted in curves as an invalid sample.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

QString nome(const char* t) {
  return QString::fromUtf8(t);
}

// No mass is set, so the analysis has to weigh the person from the standing part of the curve.
EntradaAnalise umaPlataforma(std::vector<double> forca) {
  EntradaAnalise e;
  e.forcasN = {std::move(forca)};
  e.lados = QStringList{QStringLiteral("Única")};
  return e;
}

EntradaAnalise duasPlataformas(std::vector<std::vector<double>> forcas, QStringList lados) {
  EntradaAnalise e;
  e.forcasN = std::move(forcas);
  e.lados = std::move(lados);
  return e;
}

// Where a 2000 Hz frame of the published results falls at 600 Hz.
int amostra600(int quadro2000) {
  // 600 / 2000 = 0.3, rounded to the nearest sample: frame 1234 gives 370.2, so sample 370.
  return static_cast<int>(std::lround(quadro2000 * 0.3));
}

std::vector<double> cmjPublicado(const ReferenciaPublicada& ref) {
  return reamostrar(forcaCmj(ref.nome), 2000, kTaxa);
}

std::vector<double> cmjCompleto(const ReferenciaPublicada& ref) {
  // Appends a flight and a landing from the published weight and take-off velocity, so the whole
  // jump can be analysed.
  return completarSalto(cmjPublicado(ref), kTaxa, ref.pesoN, ref.velocidadeDecolagem);
}

// Standing, the hand-built countermovement of SaltoSintetico, standing.
SaltoSintetico cmjSintetico() {
  SaltoSintetico s(kPeso);
  // One second standing puts the start of movement at sample 600 and take-off at 600 + 420 = 1020;
  // the 1200 samples after landing give the standing that follows.
  s.parado(600).contramovimento().parado(1200);
  return s;
}

// A squat held still, then 2.2 body weights for 0.25 s: the same 2.943 m/s as the countermovement.
SaltoSintetico sjSintetico() {
  SaltoSintetico s(kPeso);
  // Take-off at 600 + 150 = 750 and landing at 750 + 360 = 1110, the values of the SJ row.
  s.parado(600).fase(2.2, 150).fora(360).fase(3.0, 90).parado(1200);
  return s;
}

// Off the platform, then three body weights for 0.24 s turn a 2.3544 m/s drop into a 2.3544 m/s
// take-off (2g x 0.24 s), a 0.48 s flight, a landing and standing.
SaltoSintetico djSintetico() {
  SaltoSintetico s(kPeso);
  // First contact at sample 300, take-off at 300 + 144 = 444, landing at 444 + 288 = 732; the
  // height is 2.3544^2 / 2g = 28.253 cm.
  s.fora(300).fase(3.0, 144).fora(288).fase(3.0, 72).parado(1200);
  return s;
}

}  // namespace

class TstAnaliseSaltos : public QObject {
  Q_OBJECT

 private slots:
  void gravacoesComPesoPublicado_data();
  void gravacoesComPesoPublicado();
  // The same rows as the published-weight test.
  void gravacoesComPesagemPropria_data() { gravacoesComPesoPublicado_data(); }
  void gravacoesComPesagemPropria();
  void gravacoesComPoucoRepouso_data();
  void gravacoesComPoucoRepouso();
  void duasPlataformasGravadas_data();
  void duasPlataformasGravadas();
  void tiposSinteticos_data();
  void tiposSinteticos();
  void fasesDoContramovimento();
  void tipoInformado_data();
  void tipoInformado();
  void coletasDificeis_data();
  void coletasDificeis();
  void avisosDaPesagem_data();
  void avisosDaPesagem();
  void amostrasPreenchidas_data();
  void amostrasPreenchidas();
  void divisaoDeCarga_data();
  void divisaoDeCarga();
  void plataformasDesiguais();
  void curvasArbitrarias_data();
  void curvasArbitrarias();
};

void TstAnaliseSaltos::gravacoesComPesoPublicado_data() {
  QTest::addColumn<int>("indice");
  const auto refs = referenciasPublicadas();
  // With no recordings the data function fails, so the test cannot pass with no rows.
  QVERIFY2(!refs.empty(), "recordings not found under " BRIVANA_GRAVACOES);
  for (int i = 0; i < int(refs.size()); ++i) QTest::newRow(qPrintable(refs[i].nome)) << i;
}

// With the weight the published analysis used, events and impulse must agree with it.
void TstAnaliseSaltos::gravacoesComPesoPublicado() {
  QFETCH(int, indice);
  const ReferenciaPublicada ref = referenciasPublicadas()[indice];
  const int decolagemPublicada = amostra600(ref.quadroDecolagem);

  // As recorded, cut at take-off: the phases up to it are all there.
  EntradaAnalise cortada = umaPlataforma(cmjPublicado(ref));
  // Mass from the published weight, so the weighing step is bypassed and only event detection is
  // tested.
  cortada.massaKg = ref.pesoN / kGravidade;
  const ResultadoAnalise rc = analisarSaltos(cortada);
  QCOMPARE(int(rc.saltos.size()), 1);
  QVERIFY(rc.saltos[0].avisos.contains(nome(Aviso::kColetaTerminouNoVoo)));
  QVERIFY(std::abs(rc.saltos[0].eventos.inicioFrenagem - amostra600(ref.quadroFrenagem)) <= 2);
  QVERIFY(std::abs(rc.saltos[0].eventos.inicioPropulsao - amostra600(ref.quadroPropulsao)) <= 2);

  EntradaAnalise e = umaPlataforma(cmjCompleto(ref));
  e.massaKg = ref.pesoN / kGravidade;
  const ResultadoAnalise r = analisarSaltos(e);
  QCOMPARE(int(r.saltos.size()), 1);
  const ResultadoSalto& s = r.saltos[0];
  QCOMPARE(s.tipo, TipoSalto::Contramovimento);
  QCOMPARE(s.pesagem.origem, OrigemPeso::MassaInformada);
  QVERIFY2(std::abs(s.eventos.decolagem - decolagemPublicada) <= 2,
           qPrintable(QString::number(s.eventos.decolagem)));
  // The velocity is read at the published take-off sample, so an error in the detected take-off
  // does not add to it.
  QVERIFY2(std::abs(s.velocidadeEm(decolagemPublicada) - ref.velocidadeDecolagem) <= 0.015,
           qPrintable(QString::number(s.velocidadeEm(decolagemPublicada))));
  QVERIFY(std::abs(s.valor(nome(NomeMetrica::kDuracaoFrenagem)) - ref.tempoFrenagem) <= 0.010);
  QVERIFY(std::abs(s.valor(nome(NomeMetrica::kDuracaoPropulsao)) - ref.tempoPropulsao) <= 0.010);
  QVERIFY(std::abs(s.valor(nome(NomeMetrica::kForcaMaxima)) / ref.forcaMaxima - 1) <= 0.01);
  // The depth metric (cm) and the published displacement (m) have opposite signs, so their sum in
  // cm must be within 1 cm of zero.
  QVERIFY(std::abs(s.valor(nome(NomeMetrica::kProfundidade)) + ref.deslocamento * 100) <= 1.0);
}

// Weighed by the program itself (the standing is short and sways), the height holds; F06_CTRL1's
// countermovement that nearly empties the platform is not a flight.
void TstAnaliseSaltos::gravacoesComPesagemPropria() {
  QFETCH(int, indice);
  const ReferenciaPublicada ref = referenciasPublicadas()[indice];
  // No mass given: the weight now comes from the program's own weighing of the short standing
  // part.
  const ResultadoAnalise r = analisarSaltos(umaPlataforma(cmjCompleto(ref)));
  QCOMPARE(int(r.saltos.size()), 1);
  const ResultadoSalto& s = r.saltos[0];
  QCOMPARE(s.pesagem.origem, OrigemPeso::Pesagem);
  QVERIFY2(!s.avisos.contains(nome(Aviso::kPesagemInstavel)), qPrintable(s.avisos.join("; ")));
  QVERIFY(std::abs(s.eventos.decolagem - amostra600(ref.quadroDecolagem)) <= 2);
  QVERIFY(std::abs(s.valor(nome(NomeMetrica::kAlturaPorVelocidade)) - ref.altura * 100) <= 1.5);
  // Own weighing within 1 % of the published weight.
  QVERIFY(std::abs(s.pesagem.pesoN - ref.pesoN) <= 0.01 * ref.pesoN);
}

void TstAnaliseSaltos::gravacoesComPoucoRepouso_data() {
  QTest::addColumn<int>("indice");
  QTest::addColumn<int>("corte");
  const auto refs = referenciasPublicadas();
  for (int i = 0; i < int(refs.size()); ++i)
    for (int corte : {60, 120, 180, 240, 300})
      QTest::addRow("%s sem %d amostras", qPrintable(refs[i].nome), corte) << i << corte;
}

// With less standing before the jump (down to 0.2 s, and swaying), the height is either right or
// the operator is told why it may not be: a wrong height is never given silently.
void TstAnaliseSaltos::gravacoesComPoucoRepouso() {
  QFETCH(int, indice);
  QFETCH(int, corte);
  const ReferenciaPublicada ref = referenciasPublicadas()[indice];
  std::vector<double> f = cmjCompleto(ref);
  // Drops the first `corte` samples, shortening the standing before the jump.
  f.erase(f.begin(), f.begin() + corte);
  const ResultadoAnalise r = analisarSaltos(umaPlataforma(f));
  QCOMPARE(int(r.saltos.size()), 1);
  const ResultadoSalto& s = r.saltos[0];
  const double erro = std::abs(s.valor(nome(NomeMetrica::kAlturaPorVelocidade)) - ref.altura * 100);
  const bool avisado = s.avisos.contains(nome(Aviso::kPesagemInstavel)) ||
                       s.avisos.contains(nome(Aviso::kMovimentoNaPesagem)) ||
                       s.avisos.contains(nome(Aviso::kAlturasDiferem));
  // A height more than 1.5 cm off passes only when one of the three warnings explains it.
  QVERIFY2(erro <= 1.5 || avisado, qPrintable(QString::number(erro)));
}

void TstAnaliseSaltos::duasPlataformasGravadas_data() {
  QTest::addColumn<QString>("arquivo");
  QTest::addColumn<TipoSalto>("tipo");
  QTest::newRow("CMJ") << "Dual-CMJ-Fz.txt" << TipoSalto::Contramovimento;
  QTest::newRow("SJ") << "Dual-SJ-Fz.txt" << TipoSalto::Agachado;
  QTest::newRow("DJ") << "Dual-DJ-Fz.txt" << TipoSalto::Queda;
}

// No published metrics: the type from the file, the weight (about 663 N) and the drop jump's
// arrival (about 1.89 s) from the recordings' notes, and the two independent heights agreeing.
void TstAnaliseSaltos::duasPlataformasGravadas() {
  QFETCH(QString, arquivo);
  QFETCH(TipoSalto, tipo);
  const auto f = forcasDuplas(arquivo);
  // 5 s at 1000 Hz per platform.
  QCOMPARE(int(f[0].size()), 5000);
  const ResultadoAnalise r = analisarSaltos(duasPlataformas(
      {reamostrar(f[0], 1000, kTaxa), reamostrar(f[1], 1000, kTaxa)}, {"Direita", "Esquerda"}));
  QCOMPARE(int(r.saltos.size()), 1);
  const ResultadoSalto& s = r.saltos[0];
  QCOMPARE(s.tipo, tipo);
  QVERIFY(std::abs(s.pesagem.pesoN - 663) <= 7);
  const double alturaV = s.valor(nome(NomeMetrica::kAlturaPorVelocidade));
  const double alturaVoo = s.valor(nome(NomeMetrica::kAlturaPorVoo));
  QVERIFY(alturaV > 15 && alturaV < 50);
  QVERIFY(std::abs(alturaV - alturaVoo) <= 2);
  QVERIFY(!s.avisos.contains(nome(Aviso::kAlturasDiferem)));
  if (tipo == TipoSalto::Queda) {
    // The first contact in samples over the rate gives seconds; 1.89 s is about sample 1134.
    QVERIFY(std::abs(s.eventos.primeiroContato / kTaxa - 1.89) <= 0.02);
    const double contato = s.valor(nome(NomeMetrica::kTempoContato));
    QVERIFY(contato > 0.15 && contato < 0.5);
    QVERIFY(s.valor(nome(NomeMetrica::kIndiceForcaReativa)) > 0);
  }

  const Metrica* carga = s.metrica(nome(NomeMetrica::kDistribuicaoPeso));
  QVERIFY(carga);
  QCOMPARE(int(carga->porPlataforma.size()), 2);
  // The per-platform shares of the weight sum to 100 %.
  QVERIFY(std::abs(carga->porPlataforma[0] + carga->porPlataforma[1] - 100) < 1e-9);
  for (const char* n : {NomeMetrica::kDistribuicaoPeso, NomeMetrica::kForcaMaximaPropulsao,
                        NomeMetrica::kImpulsoPropulsao}) {
    const Metrica* m = s.metrica(nome(n));
    // Each bilateral metric needs a finite asymmetry under 40 %.
    QVERIFY2(m && std::isfinite(m->assimetria) && std::abs(m->assimetria) < 40, n);
  }
}

void TstAnaliseSaltos::tiposSinteticos_data() {
  QTest::addColumn<std::vector<double>>("forca");
  QTest::addColumn<TipoSalto>("tipo");
  QTest::addColumn<int>("decolagem");
  QTest::addColumn<int>("aterrissagem");
  QTest::addColumn<double>("velocidade");
  QTest::addColumn<double>("alturaCm");
  // Take-off at 600 + 420 = 1020 and landing at 1020 + 360 = 1380.
  QTest::newRow("CMJ") << cmjSintetico().forca() << TipoSalto::Contramovimento
                       << 600 + Cmj::kDecolagem << 600 + Cmj::kDecolagem + Cmj::kVoo
                       << Cmj::kVelocidade << Cmj::kAltura * 100;
  QTest::newRow("SJ") << sjSintetico().forca() << TipoSalto::Agachado << 750 << 1110
                      << Cmj::kVelocidade << Cmj::kAltura * 100;
  // 28.253 cm = 2.3544^2 / 2g, the height of djSintetico's take-off velocity.
  QTest::newRow("DJ") << djSintetico().forca() << TipoSalto::Queda << 444 << 732 << 2.3544
                      << 28.253;
}

// Each type recognised from the curve alone, with the take-off velocity the curve was built for.
void TstAnaliseSaltos::tiposSinteticos() {
  QFETCH(std::vector<double>, forca);
  QFETCH(TipoSalto, tipo);
  QFETCH(int, decolagem);
  QFETCH(int, aterrissagem);
  QFETCH(double, velocidade);
  QFETCH(double, alturaCm);
  const ResultadoAnalise r = analisarSaltos(umaPlataforma(forca));
  QCOMPARE(int(r.saltos.size()), 1);
  const ResultadoSalto& s = r.saltos[0];
  QCOMPARE(s.tipo, tipo);
  // No type was given, so the type must come from the curve.
  QVERIFY(!s.tipoInformado);
  // The constant phases make the edges sharp enough for exact sample numbers.
  QCOMPARE(s.eventos.decolagem, decolagem);
  QCOMPARE(s.eventos.aterrissagem, aterrissagem);
  // Within 0.5 N of 700 N despite the ±1 N noise on each sample.
  QVERIFY(std::abs(s.pesagem.pesoN - kPeso) < 0.5);
  QVERIFY(std::abs(s.valor(nome(NomeMetrica::kVelocidadeDecolagem)) - velocidade) < 0.01);
  QVERIFY(std::abs(s.valor(nome(NomeMetrica::kAlturaPorVelocidade)) - alturaCm) < 0.5);
  QVERIFY(std::abs(s.valor(nome(NomeMetrica::kAlturaPorVoo)) - alturaCm) < 0.5);
  // A clean built curve must raise no warning at all.
  QVERIFY2(s.avisos.isEmpty(), qPrintable(s.avisos.join("; ")));
  if (tipo == TipoSalto::Queda) {
    QCOMPARE(s.eventos.primeiroContato, 300);
    // 144 samples of contact at 600 Hz are 0.24 s.
    QVERIFY(std::abs(s.valor(nome(NomeMetrica::kTempoContato)) - 0.24) < 0.002);
    // Reactive strength index as height in m over contact time: 0.28253 / 0.24 ≈ 1.177.
    QVERIFY(std::abs(s.valor(nome(NomeMetrica::kIndiceForcaReativa)) - 0.28253 / 0.24) < 0.02);
    // Under a constant 3 W the 2.3544 m/s drop is stopped halfway through contact, after 72
    // samples: 300 + 72 = 372.
    QVERIFY(std::abs(s.eventos.inicioPropulsao - 372) <= 1);
  }
  if (tipo == TipoSalto::Agachado) {
    // A squat jump starts from stillness, so it has no braking phase and no braking-duration
    // metric.
    QCOMPARE(s.eventos.inicioFrenagem, kSemEvento);
    QVERIFY(std::abs(s.eventos.inicioMovimento - 600) <= 1);
    QVERIFY(!s.metrica(nome(NomeMetrica::kDuracaoFrenagem)));
  }
}

// Every phase of the hand-built countermovement, whose values follow from its constant forces.
void TstAnaliseSaltos::fasesDoContramovimento() {
  const ResultadoAnalise r = analisarSaltos(umaPlataforma(cmjSintetico().forca()));
  QCOMPARE(int(r.saltos.size()), 1);
  const ResultadoSalto& s = r.saltos[0];
  const EventosSalto& e = s.eventos;
  // Movement starts after the 600 standing samples, within one sample.
  QVERIFY(std::abs(e.inicioMovimento - 600) <= 1);
  QVERIFY(std::abs(e.inicioFrenagem - (600 + Cmj::kDescarga)) <= 1);
  QVERIFY(std::abs(e.inicioPropulsao - (600 + Cmj::kDescarga + Cmj::kFrenagem)) <= 1);
  // The jump starts standing on the platform, so there is no first contact.
  QCOMPARE(e.primeiroContato, kSemEvento);

  // Logs the name, value and expectation on a miss, since QVERIFY shows only the failed
  // expression.
  const auto perto = [&s](const char* n, double esperado, double tolerancia) {
    const double v = s.valor(nome(n));
    if (std::abs(v - esperado) <= tolerancia) return true;
    qWarning() << n << v << "expected" << esperado;
    return false;
  };
  QVERIFY(perto(NomeMetrica::kDuracaoDescarga, 0.30, 0.004));
  QVERIFY(perto(NomeMetrica::kDuracaoFrenagem, 0.15, 0.004));
  QVERIFY(perto(NomeMetrica::kDuracaoPropulsao, 0.25, 0.004));
  QVERIFY(perto(NomeMetrica::kTempoVoo, 0.60, 0.002));
  // 0.30 + 0.15 + 0.25 s of unloading, braking and propulsion.
  QVERIFY(perto(NomeMetrica::kTempoAteDecolagem, 0.70, 0.004));
  QVERIFY(perto(NomeMetrica::kProfundidade, Cmj::kProfundidade * 100, 0.3));
  // Modified index as height over time to take-off: 0.44145 / 0.70 ≈ 0.631.
  QVERIFY(perto(NomeMetrica::kIndiceForcaReativaModificado, Cmj::kAltura / 0.70, 0.01));
  QVERIFY(perto(NomeMetrica::kForcaMaxima, 2.2 * kPeso, 2));
  QVERIFY(perto(NomeMetrica::kForcaMediaFrenagem, 2.0 * kPeso, 0.02 * kPeso));
  QVERIFY(perto(NomeMetrica::kForcaMediaPropulsao, 2.2 * kPeso, 0.02 * kPeso));
  QVERIFY(perto(NomeMetrica::kImpulsoFrenagem, kPeso * 0.15, 2));         // (2 - 1) W x 0.15 s
  QVERIFY(perto(NomeMetrica::kImpulsoPropulsao, 1.2 * kPeso * 0.25, 2));  // (2.2 - 1) W x 0.25 s
  // Force times velocity at take-off, where both peak: 2.2 × 700 × 2.943 ≈ 4532 W.
  QVERIFY(perto(NomeMetrica::kPotenciaMaxima, 2.2 * kPeso * Cmj::kVelocidade, 40));
  // Under constant force the velocity rises linearly from 0 to 2.943 m/s during propulsion, so
  // mean power is half the peak, about 2266 W.
  QVERIFY(perto(NomeMetrica::kPotenciaMedia, 2.2 * kPeso * Cmj::kVelocidade / 2, 40));
  QVERIFY(perto(NomeMetrica::kForcaAterrissagem, 3.0 * kPeso, 2));
  // 700 N / g ≈ 71.36 kg.
  QVERIFY(perto(NomeMetrica::kMassaCorporal, kPeso / kGravidade, 0.05));
}

void TstAnaliseSaltos::tipoInformado_data() {
  QTest::addColumn<std::vector<double>>("forca");
  QTest::addColumn<TipoSalto>("informado");
  // Each row gives a type that differs from the one the curve was built as.
  QTest::newRow("SJ tomado por CMJ") << sjSintetico().forca() << TipoSalto::Contramovimento;
  QTest::newRow("CMJ tomado por SJ") << cmjSintetico().forca() << TipoSalto::Agachado;
  QTest::newRow("CMJ tomado por DJ") << cmjSintetico().forca() << TipoSalto::Queda;
}

// The operator's type wins; the take-off and its velocity do not depend on it.
void TstAnaliseSaltos::tipoInformado() {
  QFETCH(std::vector<double>, forca);
  QFETCH(TipoSalto, informado);
  EntradaAnalise e = umaPlataforma(forca);
  e.tipoInformado = informado;
  const ResultadoAnalise r = analisarSaltos(e);
  QCOMPARE(int(r.saltos.size()), 1);
  QCOMPARE(r.saltos[0].tipo, informado);
  QVERIFY(r.saltos[0].tipoInformado);
  // Both curves take off at 2.943 m/s, whatever type is given.
  QVERIFY(std::abs(r.saltos[0].valor(nome(NomeMetrica::kVelocidadeDecolagem)) - Cmj::kVelocidade) <
          0.02);
}

void TstAnaliseSaltos::coletasDificeis_data() {
  QTest::addColumn<std::vector<double>>("forca");
  QTest::addColumn<QList<int>>("decolagens");
  QTest::addColumn<QStringList>("avisosDaColeta");
  QTest::addColumn<QStringList>("avisosDoSalto");

  const QString semVoo = nome(Aviso::kVooNaoEncontrado);
  const QString saida = nome(Aviso::kSaidaSemSalto);
  // Forces of 0.5, 1.5 and 0.5 W move the body down, up and back to rest without ever leaving the
  // platform, so no flight is found.
  QTest::newRow("sem sair da plataforma") << SaltoSintetico(kPeso)
                                                 .parado(600)
                                                 .fase(0.5, 180)
                                                 .fase(1.5, 360)
                                                 .fase(0.5, 180)
                                                 .parado(600)
                                                 .forca()
                                          << QList<int>{} << QStringList{semVoo} << QStringList{};
  // Ends 30 samples into the flight that starts at 1020.
  QTest::newRow("termina no ar") << SaltoSintetico(kPeso)
                                        .parado(600)
                                        .fase(0.5, 180)
                                        .fase(2.0, 90)
                                        .fase(2.2, 150)
                                        .fora(30)
                                        .forca()
                                 << QList<int>{1020} << QStringList{}
                                 << QStringList{nome(Aviso::kColetaTerminouNoVoo)};
  // Half the weight for 0.5 s, then an empty platform for 1 s: stepping off, with no flight found.
  QTest::newRow("desce da plataforma")
      << SaltoSintetico(kPeso).parado(600).fase(0.5, 300).fora(600).forca() << QList<int>{}
      << QStringList{saida, semVoo} << QStringList{};
  // Take-off after 600 + 300 + 1200 + 1200 = 3300 samples plus the 420 before take-off.
  QTest::newRow("desce, volta e salta")
      << SaltoSintetico(kPeso)
             .parado(600)
             .fase(0.5, 300)
             .fora(1200)
             .parado(1200)
             .contramovimento()
             .parado(1200)
             .forca()
      << QList<int>{3300 + Cmj::kDecolagem} << QStringList{saida} << QStringList{};
  // A countermovement spans 420 + 360 + 90 = 870 samples, so the second starts at 600 + 870 + 1200
  // = 2670.
  QTest::newRow("dois saltos") << SaltoSintetico(kPeso)
                                      .parado(600)
                                      .contramovimento()
                                      .parado(1200)
                                      .contramovimento()
                                      .parado(1200)
                                      .forca()
                               << QList<int>{1020, 2670 + Cmj::kDecolagem} << QStringList{}
                               << QStringList{};
  // A 360-sample flight broken in the middle by 12 samples (0.02 s) of 0.3 W: still one jump, with
  // a second-contact warning.
  QTest::newRow("toque durante o voo")
      << SaltoSintetico(kPeso)
             .parado(600)
             .fase(0.5, 180)
             .fase(2.0, 90)
             .fase(2.2, 150)
             .fora(174)
             .fase(0.3, 12)
             .fora(174)
             .fase(3.0, 90)
             .parado(1200)
             .forca()
      << QList<int>{1020} << QStringList{} << QStringList{nome(Aviso::kSegundoContato)};

  // Landing in a crouch lengthens the flight by 0.1 s: 60 cm by flight time against 44 cm.
  QTest::newRow("pouso agachado") << SaltoSintetico(kPeso)
                                         .parado(600)
                                         .fase(0.5, 180)
                                         .fase(2.0, 90)
                                         .fase(2.2, 150)
                                         .fora(Cmj::kVoo + 60)
                                         .fase(3.0, 90)
                                         .parado(1200)
                                         .forca()
                                  << QList<int>{1020} << QStringList{}
                                  << QStringList{nome(Aviso::kAlturasDiferem)};
  // Sample 900 lies in propulsion (870 to 1020), sample 2600 in the standing after landing at
  // 1470.
  std::vector<double> comFalhas = cmjSintetico().forca();
  comFalhas[900] = kNaN;
  comFalhas[2600] = std::numeric_limits<double>::infinity();
  // The collection warns of invalid samples; the jump warns of filled ones because sample 900 is
  // inside it.
  QTest::newRow("amostras inválidas")
      << comFalhas << QList<int>{1020} << QStringList{nome(Aviso::kAmostrasInvalidas)}
      << QStringList{nome(Aviso::kAmostrasPreenchidas)};
  // An empty curve gives a no-samples warning and no flight, not a failure.
  QTest::newRow("vazia") << std::vector<double>{} << QList<int>{}
                         << QStringList{nome(Aviso::kSemAmostras), semVoo} << QStringList{};
  // A curve that is entirely NaN yields no jump and a no-flight warning.
  QTest::newRow("só inválidas") << std::vector<double>(1000, kNaN) << QList<int>{}
                                << QStringList{semVoo} << QStringList{};
}

// Trials that go wrong still give an answer, with the reason in words.
void TstAnaliseSaltos::coletasDificeis() {
  QFETCH(std::vector<double>, forca);
  QFETCH(QList<int>, decolagens);
  QFETCH(QStringList, avisosDaColeta);
  QFETCH(QStringList, avisosDoSalto);
  const ResultadoAnalise r = analisarSaltos(umaPlataforma(forca));
  // One jump for each expected take-off.
  QCOMPARE(int(r.saltos.size()), int(decolagens.size()));
  for (const QString& a : avisosDaColeta) QVERIFY2(r.avisos.contains(a), qPrintable(a));
  for (int i = 0; i < int(decolagens.size()); ++i) {
    const ResultadoSalto& s = r.saltos[i];
    QCOMPARE(s.eventos.decolagem, decolagens[i]);
    // Every jump in these rows is a countermovement at 2.943 m/s.
    QCOMPARE(s.tipo, TipoSalto::Contramovimento);
    QVERIFY(std::abs(s.valor(nome(NomeMetrica::kVelocidadeDecolagem)) - Cmj::kVelocidade) < 0.02);
  }
  // Indexes saltos[0] only in rows that list jump warnings, and each of those rows expects one
  // jump.
  for (const QString& a : avisosDoSalto) QVERIFY2(r.saltos[0].avisos.contains(a), qPrintable(a));
}

void TstAnaliseSaltos::avisosDaPesagem_data() {
  QTest::addColumn<std::vector<double>>("forca");
  QTest::addColumn<bool>("instavel");
  QTest::addColumn<bool>("movimento");
  QTest::newRow("parado") << cmjSintetico().forca() << false << false;
  // 15 N at 8 Hz over 1.5 s of weighing must warn of unstable weighing.
  QTest::newRow("tremendo 15 N a 8 Hz")
      << SaltoSintetico(kPeso).balancando(900, 15, 8).contramovimento().parado(1200).forca() << true
      << false;
  // A ramp from -30 N to +30 N about the weight over 1 s must warn of movement during weighing.
  QTest::newRow("carga subindo 60 N por segundo")
      << SaltoSintetico(kPeso).derivando(600, 60).contramovimento().parado(1200).forca() << false
      << true;
}

void TstAnaliseSaltos::avisosDaPesagem() {
  QFETCH(std::vector<double>, forca);
  QFETCH(bool, instavel);
  QFETCH(bool, movimento);
  const ResultadoAnalise r = analisarSaltos(umaPlataforma(forca));
  QCOMPARE(int(r.saltos.size()), 1);
  const QStringList& a = r.saltos[0].avisos;
  QCOMPARE(a.contains(nome(Aviso::kPesagemInstavel)), instavel);
  QCOMPARE(a.contains(nome(Aviso::kMovimentoNaPesagem)), movimento);
}

void TstAnaliseSaltos::amostrasPreenchidas_data() {
  QTest::addColumn<int>("amostra");
  QTest::addColumn<bool>("aviso");
  // Sample 950 lies in propulsion (870 to 1020) and 1200 in flight (1020 to 1380); 2500 is
  // standing, well after landing at 1470.
  QTest::newRow("na propulsão") << 950 << true;
  QTest::newRow("no voo") << 1200 << true;
  QTest::newRow("em pé, bem depois do pouso") << 2500 << false;
}

void TstAnaliseSaltos::amostrasPreenchidas() {
  QFETCH(int, amostra);
  QFETCH(bool, aviso);
  EntradaAnalise e = umaPlataforma(cmjSintetico().forca());
  // One flag per sample, all false except the one under test.
  e.preenchidas.assign(e.forcasN[0].size(), false);
  e.preenchidas[amostra] = true;
  const ResultadoAnalise r = analisarSaltos(e);
  QCOMPARE(int(r.saltos.size()), 1);
  QCOMPARE(r.saltos[0].avisos.contains(nome(Aviso::kAmostrasPreenchidas)), aviso);
}

void TstAnaliseSaltos::divisaoDeCarga_data() {
  QTest::addColumn<QStringList>("lados");
  QTest::addColumn<double>("assimetria");
  // 40 % on the right and 60 % on the left: (40 - 60) / 100.
  QTest::newRow("direita com 40 %") << QStringList{"Direita", "Esquerda"} << -20.0;
  // The same split with the sides swapped, so the asymmetry changes sign.
  QTest::newRow("esquerda com 40 %") << QStringList{"Esquerda", "Direita"} << 20.0;
}

// A person loading one side with 40 % and the other with 60 % throughout the jump.
void TstAnaliseSaltos::divisaoDeCarga() {
  QFETCH(QStringList, lados);
  QFETCH(double, assimetria);
  // The first platform carries 40 % of every sample, so every force and impulse splits 40 / 60.
  const ResultadoAnalise r = analisarSaltos(duasPlataformas(cmjSintetico().dividida(0.4), lados));
  QCOMPARE(r.lados, lados);
  QCOMPARE(int(r.saltos.size()), 1);
  const ResultadoSalto& s = r.saltos[0];
  const Metrica* carga = s.metrica(nome(NomeMetrica::kDistribuicaoPeso));
  QVERIFY(carga);
  QVERIFY(std::abs(carga->porPlataforma[0] - 40) < 0.2);
  QVERIFY(std::abs(carga->porPlataforma[1] - 60) < 0.2);
  QVERIFY(std::abs(s.valor(nome(NomeMetrica::kAlturaPorVelocidade)) - Cmj::kAltura * 100) < 0.5);
  for (const char* n : {NomeMetrica::kDistribuicaoPeso, NomeMetrica::kForcaMaxima,
                        NomeMetrica::kForcaMaximaFrenagem, NomeMetrica::kForcaMediaFrenagem,
                        NomeMetrica::kImpulsoFrenagem, NomeMetrica::kForcaMaximaPropulsao,
                        NomeMetrica::kForcaMediaPropulsao, NomeMetrica::kImpulsoPropulsao,
                        NomeMetrica::kForcaAterrissagem}) {
    const Metrica* m = s.metrica(nome(n));
    QVERIFY2(m, n);
    QCOMPARE(int(m->porPlataforma.size()), 2);
    // A constant split gives every metric the same asymmetry.
    QVERIFY2(std::abs(m->assimetria - assimetria) < 0.5,
             qPrintable(QString::number(m->assimetria)));
  }
}

// A platform that stopped early: the trial is read up to the shorter one.
void TstAnaliseSaltos::plataformasDesiguais() {
  auto forcas = cmjSintetico().dividida(0.5);
  // The second platform loses its last 600 samples (1 s): 2670 become 2070, still past the landing
  // at 1470.
  forcas[1].resize(forcas[1].size() - 600);
  const ResultadoAnalise r = analisarSaltos(duasPlataformas(forcas, {"Direita", "Esquerda"}));
  QVERIFY(r.avisos.contains(nome(Aviso::kPlataformasDesiguais)));
  QCOMPARE(int(r.saltos.size()), 1);
  // Take-off is unchanged at 1020 on the shorter trial.
  QCOMPARE(r.saltos[0].eventos.decolagem, 600 + Cmj::kDecolagem);
}

void TstAnaliseSaltos::curvasArbitrarias_data() {
  QTest::addColumn<unsigned>("semente");
  QTest::addColumn<bool>("degraus");
  for (unsigned semente : {1u, 2u, 3u}) {
    QTest::addRow("ruído %u", semente) << semente << false;
    QTest::addRow("degraus %u", semente) << semente << true;
  }
}

// Whatever the curve (noise, or steps between empty and loaded of random lengths), the analysis
// ends, and what it returns is ordered in time and finite.
void TstAnaliseSaltos::curvasArbitrarias() {
  QFETCH(unsigned, semente);
  QFETCH(bool, degraus);
  unsigned estado = semente;
  // The same generator as SaltoSintetico's noise, seeded per row, so every run repeats the same
  // curve.
  const auto sorteio = [&estado] {
    estado = estado * 1664525u + 1013904223u;
    return (estado >> 8) / double(1u << 24);
  };
  std::vector<std::vector<double>> f(2);
  // At least 36000 samples, 60 s at 600 Hz.
  while (f[0].size() < 36000) {
    // Steps of 1 to 900 samples; in noise mode each sample draws a new value.
    const int duracao = degraus ? 1 + int(sorteio() * 900) : 1;
    // An empty platform with 40 % chance, otherwise a load of 300 to 1800 N.
    const double nivel = degraus ? (sorteio() < 0.4 ? 0.0 : 300 + 1500 * sorteio()) : 0.0;
    for (int i = 0; i < duracao; ++i) {
      // With steps, up to 5 N of noise on the level; without, any value from 0 to 2000 N.
      const double v = degraus ? nivel + 5 * sorteio() : 2000 * sorteio();
      f[0].push_back(0.5 * v);
      f[1].push_back(0.5 * v);
    }
  }
  const int n = int(f[0].size());
  const ResultadoAnalise r = analisarSaltos(duasPlataformas(f, {"Direita", "Esquerda"}));
  for (const ResultadoSalto& s : r.saltos) {
    const EventosSalto& e = s.eventos;
    // Take-off strictly inside the curve; landing after it or absent; earlier events at or before
    // take-off; every metric finite.
    QVERIFY(e.decolagem > 0 && e.decolagem < n);
    QVERIFY(e.aterrissagem == kSemEvento || (e.aterrissagem > e.decolagem && e.aterrissagem < n));
    for (int evento : {e.primeiroContato, e.inicioMovimento, e.inicioFrenagem, e.inicioPropulsao})
      QVERIFY(evento == kSemEvento || (evento >= 0 && evento <= e.decolagem));
    for (const Metrica& m : s.metricas) QVERIFY2(std::isfinite(m.valor), qPrintable(m.nome));
  }
}

BRIVANA_TEST_MAIN(TstAnaliseSaltos)
#include "tst_analise_saltos.moc"
