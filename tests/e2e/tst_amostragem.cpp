// A trial's whole road without windows: simulated platforms stream over pseudo-terminals, the
// collection reads them, processing derives the series, the database stores them, and a second
// data module reads them back. Results are held against the simulator's ground truth and against
// the published results of real recordings.
#include <QFile>
#include <QtTest>

#include <cmath>

#include "ProcessoSimulador.h"
#include "core/analysis/AmostragemGravada.h"
#include "core/analysis/AnaliseSaltos.h"
#include "core/analysis/NomesMetricas.h"
#include "core/device/MonitorDePlataformas.h"
#include "core/records/ConjuntoAmostras.h"
#include "core/records/untDM.h"
#include "core/trial/ColetaAmostra.h"
#include "core/trial/GravacaoAmostragem.h"
#include "core/trial/PartidaDaColeta.h"
#include "core/trial/Processamento.h"
#include "support/AmbienteDeTeste.h"

namespace {

constexpr double kZero = 100000;
constexpr double kContagensPorKg = 1000;

struct Armazenada {
  double massa = 0;
  std::vector<RegistroAmostra> amostras;
  ResultadoAnalise analise;  // of the trial as it was read back from the database
};

// Collects `segundos` from the running simulator, stores the trial (typed mass when given) and
// reads it back through a data module of its own.
Armazenada ColetarEArmazenar(ProcessoSimulador& sim, int dispositivos, int segundos,
                             std::optional<double> massaDigitada) {
  ParametrosPlataformas parametros;
  for (int n = 1; n <= 2; ++n) {
    ParametrosPlataforma& p = parametros.plataforma(n);
    p.Ativa = n <= dispositivos;
    p.SemPeso = kZero;
    p.IDC = kContagensPorKg;
  }
  MonitorDePlataformas monitor(parametros, AmbienteDeTeste::arquivoConfiguracao());
  const std::array<bool, 2> ativas{true, dispositivos == 2};
  for (int n = 1; n <= dispositivos; ++n)
    if (!monitor.vincular(n, sim.porta(n))) return {};
  auto dados = NovoTDados();
  dados->Avaliacao = 1;
  dados->Peso = massaDigitada.value_or(0);
  if (!IniciarColeta(monitor, ativas).ok()) return {};
  OpcoesColeta opcoes;
  opcoes.ativa = ativas;
  opcoes.DuracaoTotal = true;
  opcoes.DuracaoTotalTempo = segundos;
  dados->Amostras = -1;
  while (ColetarAmostra(*dados, opcoes, monitor, false).fim == FimColeta::Nenhum) {
  }
  EncerrarColeta(monitor, ativas);
  if (!PreencherFaltas(*dados, parametros).aproveitavel()) return {};
  Armazenada r;
  r.massa = *MassaCorporal(*dados, parametros, massaDigitada.has_value());
  const auto linhas = ProcessarAmostragem(*dados, parametros, r.massa);
  RegistroAvaliacao avaliacao;
  avaliacao.Avaliacao = 1;
  avaliacao.Data = QDateTime::currentDateTime();
  avaliacao.Peso = dados->Peso;
  avaliacao.Avaliador = "0";
  const QString banco = AmbienteDeTeste::pastaConfiguracao() + "brivana.db";
  {
    TfrmDM dm(banco);
    if (!GravarAmostragem(dm, avaliacao, linhas).ok) return {};
  }
  TfrmDM leitura(banco);
  ConjuntoAmostras& amostras = leitura.qAvaliacoesDados();
  amostras.definirParametro("AVALIACAO", 1);
  if (!amostras.refresh()) return {};
  for (int i = 0; i < amostras.recordCount(); ++i) r.amostras.push_back(amostras.amostra(i));
  AmostragemGravada gravada;
  if (!lerAmostragemGravada(leitura.conexao(), 1, gravada)) return {};
  r.analise = analisarSaltos(entradaDaAmostragem(gravada));
  return r;
}

double Valor(const ResultadoSalto& salto, const char* nome) {
  const Metrica* m = salto.metrica(QString::fromUtf8(nome));
  return m ? m->valor : std::nan("");
}

// The published results of the countermovement recordings, by trial name.
QMap<QString, QStringList> Referencias(QStringList* colunas) {
  QFile arquivo(QStringLiteral(BRIVANA_GRAVACOES "/cmj-2000hz/reference.csv"));
  QMap<QString, QStringList> linhas;
  if (!arquivo.open(QIODevice::ReadOnly)) return linhas;
  *colunas = QString::fromUtf8(arquivo.readLine()).trimmed().split(',');
  while (!arquivo.atEnd()) {
    const QStringList campos = QString::fromUtf8(arquivo.readLine()).trimmed().split(',');
    if (campos.size() == colunas->size()) linhas.insert(campos[0], campos);
  }
  return linhas;
}

}  // namespace

class TstAmostragem : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    AmbienteDeTeste::novaCasa();
    QDir().mkpath(AmbienteDeTeste::pastaConfiguracao());
  }

  // A simulated 70 kg countermovement jump on two platforms, weighed by the program itself.
  void saltoSimulado() {
    ProcessoSimulador sim;
    QVERIFY(
        sim.iniciar({"--dispositivos", "2", "--cenario", "cmj", "--massa", "70", "--inicio", "2"}));
    const QJsonObject verdade = sim.verdade();
    const Armazenada r = ColetarEArmazenar(sim, 2, 4, std::nullopt);
    QCOMPARE(int(r.amostras.size()), 2400);
    QVERIFY2(std::abs(r.massa - 70) < 0.2, qPrintable(QString::number(r.massa)));
    double pico = -1;
    for (const RegistroAmostra& a : r.amostras) pico = std::max(pico, a.PosicaoM);
    const double esperado = verdade["posicao_maxima_m"].toDouble();
    QVERIFY(esperado > 0.2);
    qInfo("massa %.3f kg; pico %.4f m, verdade %.4f m", r.massa, pico, esperado);
    QVERIFY2(std::abs(pico - esperado) < 0.01,
             qPrintable(QString("pico %1, verdade %2").arg(pico).arg(esperado)));
  }

  // A real recording played through the simulator, stored with its published body mass typed
  // in: the stored velocity at the published take-off is the published take-off velocity. These
  // files end at their take-off, after which the simulator holds their last value: the take-off is
  // the first sample of that unchanging tail. (Their force falls below 20 N some 5 ms before the
  // take-off, while the body still slows down, so that sample would read too fast.)
  void saltoGravado_data() {
    QTest::addColumn<QString>("salto");
    for (const char* nome : {"F01_CTRL3", "F02_CTRL1", "F06_CTRL1", "M06_CTRL3"})
      QTest::newRow(nome) << QString(nome);
  }
  void saltoGravado() {
    QFETCH(QString, salto);
    QStringList colunas;
    const QMap<QString, QStringList> referencias = Referencias(&colunas);
    QVERIFY2(referencias.contains(salto), "reference.csv not read");
    const QStringList ref = referencias[salto];
    const double massa = ref[colunas.indexOf("body_mass_kg")].toDouble();
    const double velocidade = ref[colunas.indexOf("takeoff_velocity")].toDouble();
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--dispositivos", "1", "--cenario", "gravacao", "--arquivo",
                         QString(BRIVANA_GRAVACOES "/cmj-2000hz/%1.csv").arg(salto),
                         "--taxa-arquivo", "2000", "--ruido", "0"}));
    const Armazenada r = ColetarEArmazenar(sim, 1, 5, massa);
    QVERIFY(r.amostras.size() == 3000);
    int decolagem = int(r.amostras.size()) - 1;
    while (decolagem > 0 && r.amostras[decolagem - 1].Forca3N == r.amostras.back().Forca3N)
      --decolagem;
    QVERIFY(r.amostras.size() - decolagem > 600);  // a second of flight held after the file
    QVERIFY(std::abs(r.amostras[decolagem].Forca3N) < 20);
    const double medida = r.amostras[decolagem].Velocidade;
    qInfo("%s: %.4f m/s, publicada %.4f m/s", qPrintable(salto), medida, velocidade);
    QVERIFY2(std::abs(medida - velocidade) < 0.03,
             qPrintable(QString("%1 m/s, publicada %2 m/s").arg(medida).arg(velocidade)));

    // The analysis of the stored trial, with the typed mass, finds the published take-off.
    QCOMPARE(int(r.analise.saltos.size()), 1);
    const ResultadoSalto& analisado = r.analise.saltos[0];
    const int publicada = qRound(0.3 * ref[colunas.indexOf("frame_takeoff")].toDouble());
    const int inicioDoArquivo = decolagem - publicada;
    qInfo("%s: decolagem analisada %d, publicada %d", qPrintable(salto),
          analisado.eventos.decolagem - inicioDoArquivo, publicada);
    QVERIFY(std::abs(analisado.eventos.decolagem - inicioDoArquivo - publicada) <= 2);
    QCOMPARE(analisado.tipo, TipoSalto::Contramovimento);
  }

  // The simulator's jumps, with noise on both platforms, collected, stored, read back and
  // analysed with the program's own weighing, against the simulator's ground truth.
  void analiseContraVerdade_data() {
    QTest::addColumn<QString>("cenario");
    QTest::addColumn<TipoSalto>("tipo");
    QTest::newRow("cmj") << "cmj" << TipoSalto::Contramovimento;
    QTest::newRow("sj") << "sj" << TipoSalto::Agachado;
    QTest::newRow("dj") << "dj" << TipoSalto::Queda;
  }
  void analiseContraVerdade() {
    QFETCH(QString, cenario);
    QFETCH(TipoSalto, tipo);
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--dispositivos", "2", "--cenario", cenario, "--massa", "80", "--divisao",
                         "0.4", "--inicio", "2", "--ruido", "0.1"}));
    const QJsonObject verdade = sim.verdade();
    const Armazenada r = ColetarEArmazenar(sim, 2, 6, std::nullopt);
    QCOMPARE(int(r.amostras.size()), 3600);
    QCOMPARE(int(r.analise.saltos.size()), 1);
    const ResultadoSalto& salto = r.analise.saltos[0];
    QCOMPARE(salto.tipo, tipo);
    const double altura = verdade["altura_salto_m"].toDouble() * 100;
    const double voo = verdade["tempo_voo_s"].toDouble();
    const double velocidade = verdade["velocidade_decolagem_m_s"].toDouble();
    QVERIFY(altura > 10);
    qInfo("%s: altura %.2f (voo %.2f) / %.2f cm, voo %.4f / %.4f s, velocidade %.4f / %.4f m/s",
          qPrintable(cenario), Valor(salto, NomeMetrica::kAlturaPorVelocidade),
          Valor(salto, NomeMetrica::kAlturaPorVoo), altura, Valor(salto, NomeMetrica::kTempoVoo),
          voo, Valor(salto, NomeMetrica::kVelocidadeDecolagem), velocidade);
    // Take-off and landing are where the force crosses the flight's noise threshold (at least
    // 5 N), a sample or two before and after the simulator's instants of zero force; the body
    // loses 0.016 m/s a sample then. Heights are held to the 1.5 cm of a program-weighed jump,
    // the flight and the velocity to that offset of at most three samples.
    QVERIFY(std::abs(Valor(salto, NomeMetrica::kAlturaPorVelocidade) - altura) < 1.5);
    QVERIFY(std::abs(Valor(salto, NomeMetrica::kAlturaPorVoo) - altura) < 1.5);
    QVERIFY(std::abs(Valor(salto, NomeMetrica::kTempoVoo) - voo) < 4.0 / 600);
    QVERIFY(std::abs(Valor(salto, NomeMetrica::kVelocidadeDecolagem) - velocidade) < 0.05);
    // The 40 % platform is platform 1.
    const Metrica* carga = salto.metrica(QString::fromUtf8(NomeMetrica::kDistribuicaoPeso));
    QVERIFY(carga && carga->porPlataforma.size() == 2);
    QVERIFY(std::abs(carga->porPlataforma[0] - 40) < 1);
  }
};

BRIVANA_TEST_MAIN(TstAmostragem)
#include "tst_amostragem.moc"
