// The device simulator, driven through its published ports as the program would drive them.
#include <QtTest>

#include <cmath>

#include "GravacaoDeReferencia.h"
#include "PortaEmTeste.h"
#include "ProcessoSimulador.h"
#include "support/AmbienteDeTeste.h"

namespace {

const QByteArray kIdentificar = QByteArray::fromHex("0AC0D001006F0F");
const QByteArray kIniciarColeta = QByteArray::fromHex("0AC0D003006D0F");
const QByteArray kEncerrarETP3 = QByteArray::fromHex("0AC0D006006A0F5450A1010003F5");
const QByteArray kLerAmostra = QByteArray::fromHex("0AC0D004006C0F");
// Every check uses this one value, both to turn counts into newtons and to turn newtons back into
// counts.
constexpr double kGravidade = 9.81;

// Reads the code a port's device answers to an identification; -1 when nothing sensible came.
int Identificar(PortaEmTeste& porta) {
  // Only a valid function-1 frame with exactly one data byte counts, and that byte is read
  // unsigned as the code.
  if (!porta.escrever(kIdentificar)) return -1;
  const auto q = porta.lerQuadro();
  if (!q || !q->valido || q->funcao != 1 || q->dados.size() != 1) return -1;
  return quint8(q->dados[0]);
}

// The count a port's device answers to a read-one-sample; -1 when nothing sensible came.
int LerAmostra(PortaEmTeste& porta) {
  // A valid function-4 frame whose data is not three bytes still yields -1 through contagem.
  if (!porta.escrever(kLerAmostra)) return -1;
  const auto q = porta.lerQuadro();
  if (!q || !q->valido || q->funcao != 4) return -1;
  return q->contagem();
}

// Starts streaming on port 1 of a fresh simulator and returns the first n sample frames.
QList<QuadroLido> Transmitir(const QStringList& argumentos, int n) {
  // The simulator lives only during this call. Frames are kept even when invalid, so callers can
  // inspect valido and pulados. The start answer must have function 3, but its checksum is not
  // checked. A timeout returns fewer than n frames.
  ProcessoSimulador sim;
  QList<QuadroLido> quadros;
  if (!sim.iniciar(argumentos)) return quadros;
  PortaEmTeste porta(ProcessoSimulador::link(1));
  if (!porta.escrever(kIniciarColeta)) return quadros;
  const auto inicio = porta.lerQuadro();
  if (!inicio || inicio->funcao != 3) return quadros;
  while (quadros.size() < n) {
    const auto q = porta.lerQuadro();
    if (!q) break;
    quadros << *q;
  }
  return quadros;
}

// Starts streaming on a port and returns the counts of the first n sample frames; a frame that
// is not a valid sample ends the list early.
QList<int> ContagensTransmitidas(PortaEmTeste& porta, qsizetype n) {
  QList<int> contagens;
  // Unlike Transmitir, this uses a simulator the caller already started, and it stops at the first
  // invalid or non-sample frame.
  if (!porta.escrever(kIniciarColeta)) return contagens;
  const auto inicio = porta.lerQuadro();
  if (!inicio || inicio->funcao != 3) return contagens;
  while (contagens.size() < n) {
    const auto q = porta.lerQuadro();
    if (!q || !q->valido || q->funcao != 4) break;
    contagens << q->contagem();
  }
  return contagens;
}

// The count of a device for a force in newtons, by the count model the options set.
int ContagemEsperada(double forcaN, double zero, double contagensPorKg) {
  // Worked example: 500 N with zero 20000 and 2000 counts per kg is 50.968 kg, so 20000 + 101936.8
  // rounds to 121937.
  return int(std::lround(zero + forcaN / kGravidade * contagensPorKg));
}

}  // namespace

// Each test function starts its own ProcessoSimulador in its own scope. init runs before each
// function and each data row.
class TstSim : public QObject {
  Q_OBJECT

 private slots:
  void init() { AmbienteDeTeste::novaCasa(); }

  // By default ports 1 and 2 answer 111 and 112. Codes can be overridden, --trocar swaps which
  // port each device sits on, and with one device the other port has no link at all.
  void identificacao_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("codigoPorta1");  // -1: no port
    QTest::addColumn<int>("codigoPorta2");
    QTest::newRow("padrao") << QStringList{} << 111 << 112;
    QTest::newRow("codigos de teste")
        << QStringList{"--codigo1", "201", "--codigo2", "202"} << 201 << 202;
    QTest::newRow("cabos trocados") << QStringList{"--trocar"} << 112 << 111;
    QTest::newRow("um dispositivo") << QStringList{"--dispositivos", "1"} << 111 << -1;
    QTest::newRow("um dispositivo trocado")
        << QStringList{"--dispositivos", "1", "--trocar"} << -1 << 111;
  }
  void identificacao() {
    QFETCH(QStringList, argumentos);
    QFETCH(int, codigoPorta1);
    QFETCH(int, codigoPorta2);
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar(argumentos));
    const int codigos[] = {codigoPorta1, codigoPorta2};
    for (int porta = 1; porta <= 2; ++porta) {
      const QString link = ProcessoSimulador::link(porta);
      const int esperado = codigos[porta - 1];
      // A missing device must leave no symbolic link at its port path.
      if (esperado < 0) {
        QVERIFY(!QFileInfo(link).isSymLink());
        continue;
      }
      // The announcement starting "porta N " has eight space-separated words. The third is
      // ttySIMN, the fourth is the path the link points to, and the eighth is the code.
      const QStringList anuncio =
          sim.esperarLinha(QStringLiteral("porta %1 ").arg(porta)).split(' ');
      QCOMPARE(anuncio.size(), 8);
      QCOMPARE(anuncio[2], QStringLiteral("ttySIM%1").arg(porta));
      QCOMPARE(QFileInfo(link).symLinkTarget(), anuncio[3]);
      QCOMPARE(anuncio[7].toInt(), esperado);
      // The program opens and closes its ports again and again; each time must work.
      for (int vez = 0; vez < 3; ++vez) {
        PortaEmTeste p(link);
        QVERIFY(p.aberta());
        QCOMPARE(Identificar(p), esperado);
      }
    }
    // A clean shutdown removes both links.
    QVERIFY(sim.encerrar());
    QVERIFY(!QFileInfo(ProcessoSimulador::link(1)).isSymLink());
    QVERIFY(!QFileInfo(ProcessoSimulador::link(2)).isSymLink());
  }

  // Each row pairs the raw bytes sent with the exact reply expected. An empty reply means nothing
  // must come back at all, whether the frame was malformed or got no answer.
  void respostas_data() {
    QTest::addColumn<QByteArray>("enviado");
    QTest::addColumn<QByteArray>("resposta");
    const auto hex = [](const char* texto) { return QByteArray::fromHex(texto); };
    QTest::newRow("identificar apos lixo")
        << hex("0102030AC0D001006F0F") << hex("0AC0D001016FFF0F");
    QTest::newRow("configurar modo 2")
        << hex("0AC0D002060100000258020B0F") << hex("0AC0D002006E0F");
    QTest::newRow("configurar sem os seis dados")
        << hex("0AC0D00201016C0F") << hex("0AC0D0F10108760F");
    QTest::newRow("ler amostra") << hex("0AC0D004006C0F") << hex("0AC0D00403020F58000F");
    QTest::newRow("funcao desconhecida") << hex("0AC0D00700690F") << hex("0AC0D0F10107770F");
    QTest::newRow("checksum errado") << hex("0AC0D001006E0F") << QByteArray();
    QTest::newRow("fim errado") << hex("0AC0D001006F0E") << QByteArray();
    QTest::newRow("encerrar e TP3") << kEncerrarETP3 << QByteArray();
  }
  void respostas() {
    QFETCH(QByteArray, enviado);
    QFETCH(QByteArray, resposta);
    ProcessoSimulador sim;
    // --eco makes recebidos report what the device got, and zero noise fixes the value of the
    // sample reply.
    QVERIFY(sim.iniciar({"--eco", "--ruido", "0"}));
    PortaEmTeste porta(ProcessoSimulador::link(1));
    QVERIFY(porta.escrever(enviado));
    // One byte more than expected is requested with 300 ms per wait, so a stray extra byte shows
    // up as a mismatch. Rows expecting nothing simply wait out the timeout.
    QCOMPARE(porta.lerBytes(resposta.size() + 1, 300), resposta);
    // Even frames that get no answer must reach the device byte for byte.
    QTRY_COMPARE(sim.recebidos(1), enviado);
    // Nothing that came before leaves the device unable to answer.
    QCOMPARE(Identificar(porta), 111);
  }

  // Streaming is stopped three ways: by purging the port, by a stop frame, or by an
  // identification, which is answered with function 1 once the sample frames in flight have
  // passed.
  void transmissao_data() {
    QTest::addColumn<QByteArray>("parada");  // empty: a purge of the port
    QTest::addColumn<int>("respostaDaParada");
    QTest::newRow("limpeza da porta") << QByteArray() << 0;
    QTest::newRow("encerrar") << kEncerrarETP3 << 0;
    QTest::newRow("identificar") << kIdentificar << 1;
  }
  void transmissao() {
    QFETCH(QByteArray, parada);
    QFETCH(int, respostaDaParada);
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--ruido", "0"}));
    PortaEmTeste porta(ProcessoSimulador::link(1));
    // The clock starts before the start command, so the rate bound also covers start-up.
    QElapsedTimer relogio;
    relogio.start();
    QVERIFY(porta.escrever(kIniciarColeta));
    const auto inicio = porta.lerQuadro();
    QVERIFY(inicio && inicio->valido);
    QCOMPARE(inicio->funcao, 3);

    int quadros = 0;
    while (relogio.elapsed() < 1000) {
      // A stall longer than 500 ms fails the test instead of ending the loop.
      const auto q = porta.lerQuadro(500);
      QVERIFY(q && q->valido);
      QCOMPARE(q->funcao, 4);
      // With zero noise and the default scenario, every sample carries the same count.
      QCOMPARE(q->contagem(), 135000);
      ++quadros;
    }
    // Paced by absolute deadlines: never ahead of 600 per second, however slow the machine.
    QVERIFY2(quadros <= 600 * relogio.elapsed() / 1000 + 2, qPrintable(QString::number(quadros)));

    // Each way must make the simulator report the end of collection on port 1.
    if (parada.isEmpty())
      porta.limpar();
    else
      QVERIFY(porta.escrever(parada));
    QVERIFY(!sim.esperarLinha("coleta 1 fim").isEmpty());
    // Sample frames still in flight are drained up to the first other frame, which must be valid
    // and carry the expected function.
    if (respostaDaParada != 0) {
      std::optional<QuadroLido> q;
      while ((q = porta.lerQuadro()) && q->funcao == 4) {
      }
      QVERIFY(q && q->valido);
      QCOMPARE(q->funcao, respostaDaParada);
    }
    // After the stop and a flush, 300 ms of silence shows streaming really ended.
    porta.limpar();
    QVERIFY(!porta.lerQuadro(300));
  }

  void salto_data() {
    QTest::addColumn<QString>("cenario");
    QTest::newRow("contramovimento") << "cmj";
    QTest::newRow("agachado") << "sj";
    QTest::newRow("em profundidade") << "dj";
  }
  void salto() {
    QFETCH(QString, cenario);
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--cenario", cenario, "--taxa", "0"}));
    const QJsonObject verdade = sim.verdade();
    const double zero = verdade["zero"].toDouble();
    const double porKg = verdade["contagens_por_kg"].toDouble();
    const double decolagem = verdade["velocidade_decolagem_m_s"].toDouble();
    const double voo = verdade["tempo_voo_s"].toDouble();
    // The take-off instant becomes a 600 Hz sample. The read covers up to half a second past
    // landing: a landing at 1.2 s gives 1.7 × 600 = 1020 samples.
    const int amostraDecolagem = int(std::lround(verdade["instante_decolagem_s"].toDouble() * 600));
    const int amostras = int((verdade["instante_aterrissagem_s"].toDouble() + 0.5) * 600);
    QVERIFY(decolagem > 1.5);
    // The reported height and flight time must follow the projectile formulas from the take-off
    // speed: v²/2g and 2v/g.
    QVERIFY(qFuzzyCompare(verdade["altura_salto_m"].toDouble(),
                          decolagem * decolagem / (2 * kGravidade)));
    QVERIFY(qFuzzyCompare(voo, 2 * decolagem / kGravidade));

    // Force of both platforms per sample, sample 0 being the first frame after the start.
    QList<double> forca(amostras + 1, 0.0);
    // Each port streams in turn, and sample i of both devices adds to the same index, so each
    // stream must begin at the scenario's start when asked. Counts become newtons as (count −
    // zero) / counts per kg × g.
    for (int porta = 1; porta <= 2; ++porta) {
      PortaEmTeste p(ProcessoSimulador::link(porta));
      QVERIFY(p.escrever(kIniciarColeta));
      QCOMPARE(p.lerQuadro()->funcao, 3);
      for (int i = 0; i <= amostras; ++i) {
        const auto q = p.lerQuadro();
        QVERIFY(q && q->valido && q->funcao == 4);
        forca[i] += (q->contagem() - zero) / porKg * kGravidade;
      }
    }

    // As the program integrates: body mass from samples 1 to 600, trapezoid from rest. The drop
    // jump's platform is empty before the contact, so it starts there from the falling speed.
    double massa = 0.0;
    int primeira = 1;
    double velocidade = 0.0;
    // The drop jump takes its mass, first sample and downward contact speed from the ground truth,
    // since the platform reads empty before contact.
    if (cenario == "dj") {
      massa = verdade["massa_kg"].toDouble();
      primeira = int(std::lround(verdade["instante_contato_s"].toDouble() * 600));
      velocidade = -verdade["velocidade_contato_m_s"].toDouble();
    } else {
      // Mean force over the first second divided by g, which must give 70 kg within 0.1.
      for (int i = 1; i <= 600; ++i) massa += forca[i];
      massa /= 600 * kGravidade;
      QVERIFY(std::abs(massa - 70.0) < 0.1);
    }
    // Trapezoid over net acceleration, each step adding the mean of two samples divided by 600.
    // For example, 0.3 and 0.5 m/s² add 0.4/600 m/s.
    double anterior = cenario == "dj" ? forca[primeira] / massa - kGravidade : 0.0;
    for (int i = cenario == "dj" ? primeira + 1 : 1; i <= amostraDecolagem; ++i) {
      const double aceleracao = forca[i] / massa - kGravidade;
      velocidade += (anterior + aceleracao) / 2 / 600;
      anterior = aceleracao;
    }
    // The integrated speed must be within 2% of the true take-off speed.
    QVERIFY2(std::abs(velocidade - decolagem) < 0.02 * decolagem,
             qPrintable(QStringLiteral("%1 != %2").arg(velocidade).arg(decolagem)));

    // The platforms are empty from the take-off sample for the flight time.
    const double limiar = 0.05 * massa * kGravidade;
    QVERIFY(forca[amostraDecolagem] < limiar);
    // 30 samples, or 50 ms, before take-off the person must still load the platforms.
    QVERIFY(forca[amostraDecolagem - 30] > limiar);
    int aterrissagem = amostraDecolagem;
    while (aterrissagem < amostras && forca[aterrissagem] < limiar) ++aterrissagem;
    QVERIFY2(std::abs((aterrissagem - amostraDecolagem) / 600.0 - voo) < 0.01,
             qPrintable(QString::number(aterrissagem - amostraDecolagem)));
  }

  // Zero 20000 and 2000 counts per kg, without noise: every streamed count follows the file.
  void gravacao_data() {
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<int>("taxa");
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("dispositivos");
    // With one column, device 1 gets this share and device 2 the rest. A single device gets the
    // whole column, and two-column files ignore it.
    QTest::addColumn<double>("divisao");  // of a one-column file
    QTest::addColumn<double>("inicioS");
    const QString csv = QStringLiteral("cmj-2000hz/");
    const QString duplo = QStringLiteral("vj-1000hz/");
    QTest::newRow("uma coluna, metade em cada")
        << csv + "F01_CTRL3.csv" << 2000 << QStringList{} << 2 << 0.5 << 0.0;
    QTest::newRow("uma coluna, divisao e inicio")
        << csv + "F06_CTRL1.csv" << 2000 << QStringList{"--divisao", "0.3", "--inicio", "0.5"} << 2
        << 0.3 << 0.5;
    QTest::newRow("uma coluna, um dispositivo")
        << csv + "M06_CTRL3.csv" << 2000 << QStringList{"--dispositivos", "1", "--divisao", "0.3"}
        << 1 << 1.0 << 0.0;
    QTest::newRow("duas plataformas")
        << duplo + "Dual-CMJ-Fz.txt" << 1000 << QStringList{} << 2 << 0.0 << 0.0;
    QTest::newRow("duas plataformas, a divisao nao vale")
        << duplo + "Dual-DJ-Fz.txt" << 1000 << QStringList{"--divisao", "0.2", "--inicio", "1"} << 2
        << 0.0 << 1.0;
    QTest::newRow("duas plataformas, um dispositivo soma")
        << duplo + "Dual-CMJ-Fz.txt" << 1000 << QStringList{"--dispositivos", "1"} << 1 << 0.0
        << 0.0;
  }
  void gravacao() {
    QFETCH(QString, arquivo);
    QFETCH(int, taxa);
    QFETCH(QStringList, argumentos);
    QFETCH(int, dispositivos);
    QFETCH(double, divisao);
    QFETCH(double, inicioS);
    // The test reads the file itself, to compare against what the simulator streams.
    const auto g = LerGravacaoDeReferencia(arquivo, taxa);
    QVERIFY2(g, qPrintable("sem a gravacao " + CaminhoDaGravacao(arquivo)));
    const double zero = 20000;
    const double porKg = 2000;
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar(argumentos + QStringList{"--taxa", "0", "--cenario", "gravacao",
                                                 "--arquivo", CaminhoDaGravacao(arquivo),
                                                 "--taxa-arquivo", QString::number(taxa), "--ruido",
                                                 "0", "--zero", QString::number(zero),
                                                 "--contagens-por-kg", QString::number(porKg)}));
    const QJsonObject verdade = sim.verdade();
    QCOMPARE(verdade["cenario"].toString(), QStringLiteral("gravacao"));
    // The ground truth must echo the file's sample count, column count and rate, and must carry no
    // take-off velocity key.
    QCOMPARE(verdade["amostras_arquivo"].toInteger(), g->amostras());
    QCOMPARE(verdade["colunas"].toInteger(), g->colunas.size());
    QCOMPARE(verdade["taxa_arquivo_hz"].toDouble(), double(taxa));
    QVERIFY(!verdade.contains("velocidade_decolagem_m_s"));

    // Force each device must carry: the file's one column shared, or its own platform's.
    const qint64 inicio = std::lround(inicioS * 600);
    const auto forca = [&](int dispositivo, qint64 amostra) {
      if (g->colunas.size() == 2)
        return dispositivos == 1 ? g->forcaN(0, amostra, inicio) + g->forcaN(1, amostra, inicio)
                                 : g->forcaN(dispositivo - 1, amostra, inicio);
      // The share is 1 for a single device, divisao for device 1, and the rest for device 2.
      const double parte = dispositivos == 1 ? 1.0 : dispositivo == 1 ? divisao : 1.0 - divisao;
      return g->forcaN(0, amostra, inicio) * parte;
    };
    // Past the end by half a second, where the last value holds.
    const qint64 amostras = inicio + (g->amostras() - 1) * 600 / taxa + 300;
    for (int d = 1; d <= dispositivos; ++d) {
      PortaEmTeste porta(ProcessoSimulador::link(d));
      // At rest, the person stands on the platform as the recording starts.
      QCOMPARE(LerAmostra(porta), ContagemEsperada(forca(d, 0), zero, porKg));
      const QList<int> contagens = ContagensTransmitidas(porta, amostras);
      QCOMPARE(contagens.size(), amostras);
      // A tolerance of one count absorbs rounding on either side.
      for (qint64 n = 0; n < amostras; ++n) {
        const int esperada = ContagemEsperada(forca(d, n), zero, porKg);
        QVERIFY2(std::abs(contagens[n] - esperada) <= 1,
                 qPrintable(QStringLiteral("dispositivo %1, amostra %2: %3, esperada %4")
                                .arg(d)
                                .arg(n)
                                .arg(contagens[n])
                                .arg(esperada)));
      }
    }
  }

  // Played at 600 Hz, the recordings still give the weight and take-off velocity published for
  // them: the mean force of the first 0.25 s, and the trapezoid integral of the net force to the
  // take-off frame (the number of rows).
  void gravacaoResultadosPublicados_data() {
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<double>("peso");
    QTest::addColumn<double>("velocidade");
    QTest::addColumn<int>("quadroDecolagem");
    // Rows come from the published table when the data function runs. An empty or missing table
    // fails it.
    const auto resultados = LerResultadosPublicados();
    QVERIFY(!resultados.isEmpty());
    for (const auto& r : resultados)
      QTest::newRow(qPrintable(r["file_prefix"]))
          << "cmj-2000hz/" + r["file_prefix"] + ".csv" << r["body_weight_N"].toDouble()
          << r["takeoff_velocity"].toDouble() << r["frame_takeoff"].toInt();
  }
  void gravacaoResultadosPublicados() {
    QFETCH(QString, arquivo);
    QFETCH(double, peso);
    QFETCH(double, velocidade);
    QFETCH(int, quadroDecolagem);
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--taxa", "0", "--cenario", "gravacao", "--arquivo",
                         CaminhoDaGravacao(arquivo), "--taxa-arquivo", "2000", "--dispositivos",
                         "1", "--ruido", "0"}));
    // A 2000 Hz frame maps to the 600 Hz timeline: frame 1000 becomes 300.
    const int decolagem = int(std::lround(quadroDecolagem * 600.0 / 2000.0));
    PortaEmTeste porta(ProcessoSimulador::link(1));
    // One extra count makes the take-off sample itself available as an index.
    const QList<int> contagens = ContagensTransmitidas(porta, decolagem + 1);
    QCOMPARE(contagens.size(), decolagem + 1);
    QList<double> forca;
    // Counts are converted with zero 100000 and 1000 counts per kg, the values this test relies on
    // when no --zero or --contagens-por-kg is passed.
    for (const int c : contagens) forca << (c - 100000) / 1000.0 * kGravidade;

    double pesoMedido = 0;
    // 150 samples are 0.25 s at 600 Hz, and the mean must be within 0.1% of the published weight.
    for (int i = 0; i < 150; ++i) pesoMedido += forca[i];
    pesoMedido /= 150;
    QVERIFY2(std::abs(pesoMedido - peso) < 0.001 * peso,
             qPrintable(QStringLiteral("%1 != %2").arg(pesoMedido).arg(peso)));
    const double massa = pesoMedido / kGravidade;
    double v = 0;
    // Each trapezoid step adds the mean force over mass minus g, times 1/600 s. The result must be
    // within 1% of the published velocity.
    for (int i = 1; i <= decolagem; ++i)
      v += (forca[i - 1] + forca[i]) / 2 / massa / 600 - kGravidade / 600;
    QVERIFY2(std::abs(v - velocidade) < 0.01 * velocidade,
             qPrintable(QStringLiteral("%1 != %2").arg(v).arg(velocidade)));
  }

  // With the default noise the counts scatter about the recording by 0.05 kg (50 counts).
  void gravacaoComRuido() {
    const QString arquivo = QStringLiteral("cmj-2000hz/F02_CTRL1.csv");
    const auto g = LerGravacaoDeReferencia(arquivo, 2000);
    QVERIFY(g);
    ProcessoSimulador sim;
    QVERIFY(
        sim.iniciar({"--taxa", "0", "--cenario", "gravacao", "--arquivo",
                     CaminhoDaGravacao(arquivo), "--taxa-arquivo", "2000", "--dispositivos", "1"}));
    PortaEmTeste porta(ProcessoSimulador::link(1));
    const QList<int> contagens = ContagensTransmitidas(porta, 1000);
    QCOMPARE(contagens.size(), 1000);
    double soma = 0;
    double quadrados = 0;
    for (qsizetype n = 0; n < contagens.size(); ++n) {
      // Deviation is measured from the noise-free count at the same zero and counts per kg.
      const double desvio = contagens[n] - (100000 + g->forcaN(0, n, 0) / kGravidade * 1000);
      soma += desvio;
      quadrados += desvio * desvio;
    }
    const double media = soma / 1000;
    // Population standard deviation, from the mean of the squares minus the square of the mean. It
    // must lie between 45 and 55 counts, and the mean within 5.
    const double desvioPadrao = std::sqrt(quadrados / 1000 - media * media);
    QVERIFY2(std::abs(media) < 5, qPrintable(QString::number(media)));
    QVERIFY2(desvioPadrao > 45 && desvioPadrao < 55, qPrintable(QString::number(desvioPadrao)));
  }

  // A file the simulator cannot play stops it before "pronto", with the reason on its error
  // output, and never hangs.
  void gravacaoInvalida_data() {
    QTest::addColumn<QByteArray>("conteudo");  // null: no file at all
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("motivo");
    const QStringList taxa{"--taxa-arquivo", "2000"};
    QTest::newRow("arquivo que falta") << QByteArray() << taxa << "nao encontrado";
    // QByteArray("") is empty but not null, so an empty file is written, whereas the row above
    // writes none.
    QTest::newRow("arquivo vazio") << QByteArray("") << taxa << "vazio";
    QTest::newRow("cabecalho errado")
        << QByteArray("time,force\n0,500\n1,501\n") << taxa << "cabecalho";
    QTest::newRow("so o cabecalho") << QByteArray("FP1\tFP2\r\n\r\n") << taxa << "nenhuma amostra";
    QTest::newRow("texto no lugar da forca")
        << QByteArray("frame_number,force\n0,500.5\n1,n/a\n") << taxa << "linha 3";
    QTest::newRow("plataforma faltando")
        << QByteArray("FP1\tFP2\r\n300\t360\r\n301\r\n") << taxa << "linha 3";
    // A frame number jumping from 0 to 2 must be rejected at its line.
    QTest::newRow("quadro fora de ordem")
        << QByteArray("frame_number,force\n0,500\n2,501\n") << taxa << "linha 3";
    QTest::newRow("sem a taxa do arquivo")
        << QByteArray("frame_number,force\n0,500\n") << QStringList{} << "--taxa-arquivo";
  }
  void gravacaoInvalida() {
    QFETCH(QByteArray, conteudo);
    QFETCH(QStringList, argumentos);
    QFETCH(QString, motivo);
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString arquivo = pasta.filePath("salto.csv");
    if (!conteudo.isNull()) {
      QFile f(arquivo);
      QVERIFY(f.open(QIODevice::WriteOnly));
      QCOMPARE(f.write(conteudo), conteudo.size());
    }
    // Running the binary through QProcess gives the exit status, the exit code and both output
    // streams that the checks below read. Five seconds bounds a hang.
    QProcess sim;
    sim.start(QStringLiteral(BRIVANA_SIM),
              argumentos + QStringList{"--cenario", "gravacao", "--arquivo", arquivo});
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QVERIFY(sim.exitCode() != 0);
    QVERIFY(!sim.readAllStandardOutput().contains("pronto"));
    const QString erro = QString::fromUtf8(sim.readAllStandardError());
    QVERIFY2(erro.contains(motivo), qPrintable(erro));
    // A failed start must leave no port link behind.
    QVERIFY(!QFileInfo(ProcessoSimulador::link(1)).isSymLink());
  }

  // The faults are: a bad checksum every fourth frame, garbage before frames, counts above the
  // limit, and a frame dropped every third.
  void falhas_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("verificacao");
    QTest::newRow("checksum errado") << QStringList{"--checksum-errado", "4"} << "checksum";
    QTest::newRow("lixo") << QStringList{"--lixo"} << "lixo";
    QTest::newRow("acima do limite") << QStringList{"--acima-do-limite"} << "limite";
    QTest::newRow("perder") << QStringList{"--perder", "3"} << "perder";
  }
  void falhas() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, verificacao);
    // A movement from the first sample, without noise: every count differs from the next.
    const QStringList base{"--taxa", "0", "--cenario", "cmj", "--inicio", "0", "--ruido", "0"};
    // Forty frames are collected with each fault enabled.
    const QList<QuadroLido> quadros = Transmitir(base + argumentos, 40);
    QCOMPARE(quadros.size(), 40);
    for (qsizetype i = 0; i < quadros.size(); ++i) {
      const QuadroLido& q = quadros[i];
      QCOMPARE(q.funcao, 4);
      // With 4, frames 4, 8, 12 and so on are invalid, which are indexes 3, 7 and 11.
      if (verificacao == "checksum") QCOMPARE(q.valido, (i + 1) % 4 != 0);
      if (verificacao != "checksum") QVERIFY(q.valido);
      if (verificacao == "lixo") QVERIFY(q.pulados > 0);
      // A count above 16000000 is still within the 24 bits that contagem reads.
      if (verificacao == "limite") QVERIFY(q.contagem() > 16000000);
    }
    if (verificacao == "perder") {
      // A second, fault-free run from a fresh home streams 60 frames. Dropping positions 3, 6, 9
      // and so on leaves exactly 40, which must equal the lossy stream count for count.
      AmbienteDeTeste::novaCasa();
      const QList<QuadroLido> todos = Transmitir(base, 60);
      QCOMPARE(todos.size(), 60);
      QList<int> esperadas;
      for (qsizetype i = 0; i < todos.size() && esperadas.size() < 40; ++i)
        if ((i + 1) % 3 != 0) esperadas << todos[i].contagem();
      QList<int> contagens;
      for (const QuadroLido& q : quadros) contagens << q.contagem();
      QCOMPARE(contagens, esperadas);
    }
  }

  // Zero 100000 and 1000 counts per kg, without noise.
  void cargaPorComando_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QStringList>("comandos");
    // Read-one-sample counts of port 1 and port 2, before the commands and after each one.
    QTest::addColumn<QList<int>>("porta1");
    QTest::addColumn<QList<int>>("porta2");  // empty: no port 2
    // A load in kg shows as 100000 + kg × 1000: 50 gives 150000 and 20 gives 120000. "vazio"
    // returns to 100000.
    QTest::newRow("vazio") << QStringList{"--cenario", "vazio"}
                           << QStringList{"carga 1 50", "carga 2 20", "carga 1 vazio"}
                           << QList<int>{100000, 150000, 150000, 100000}
                           << QList<int>{100000, 100000, 120000, 120000};
    // "quieto" reads 135000 at rest. A load of 0 reads as 100000, and a bare "cenario" restores
    // the scenario's value on both devices.
    QTest::newRow("de volta ao cenario")
        << QStringList{"--cenario", "quieto"} << QStringList{"carga 1 50", "carga 2 0", "cenario"}
        << QList<int>{135000, 150000, 150000, 135000} << QList<int>{135000, 135000, 100000, 135000};
    // Device 2 sits on port 1 behind swapped cables, so its 20.5 kg (120500) shows on port 1.
    QTest::newRow("cabos trocados: o dispositivo, nao a porta")
        << QStringList{"--cenario", "vazio", "--trocar"} << QStringList{"carga 2 20.5"}
        << QList<int>{100000, 120500} << QList<int>{100000, 100000};
    // The default scenario reads 170000 at rest, and a 5 kg load replaces it with 105000.
    QTest::newRow("um dispositivo")
        << QStringList{"--dispositivos", "1"} << QStringList{"carga 1 5"}
        << QList<int>{170000, 105000} << QList<int>{};
  }
  void cargaPorComando() {
    QFETCH(QStringList, argumentos);
    QFETCH(QStringList, comandos);
    QFETCH(QList<int>, porta1);
    QFETCH(QList<int>, porta2);
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar(argumentos + QStringList{"--ruido", "0"}));
    PortaEmTeste p1(ProcessoSimulador::link(1));
    PortaEmTeste p2(ProcessoSimulador::link(2));
    // Step 0 reads before any command, so each list holds one entry more than the commands.
    for (qsizetype passo = 0; passo <= comandos.size(); ++passo) {
      if (passo > 0) QCOMPARE(sim.comandar(comandos[passo - 1]), QStringLiteral("ok"));
      QCOMPARE(LerAmostra(p1), porta1[passo]);
      if (!porta2.isEmpty()) QCOMPARE(LerAmostra(p2), porta2[passo]);
    }
    // Streaming carries the load the commands left.
    QVERIFY(p1.escrever(kIniciarColeta));
    QCOMPARE(p1.lerQuadro()->funcao, 3);
    // The first streamed frame after the start answer must carry the last load.
    QCOMPARE(p1.lerQuadro()->contagem(), porta1.last());
  }

  void cargaDuranteATransmissao() {
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--cenario", "vazio", "--ruido", "0"}));
    PortaEmTeste porta(ProcessoSimulador::link(1));
    QVERIFY(porta.escrever(kIniciarColeta));
    QCOMPARE(porta.lerQuadro()->funcao, 3);
    QCOMPARE(porta.lerQuadro()->contagem(), 100000);
    QCOMPARE(sim.comandar("carga 1 50"), QStringLiteral("ok"));
    // Frames already on their way keep the old load; from the first new one on, all are new.
    std::optional<QuadroLido> q;
    // Up to 600 frames still at the old load are skipped. After that, 30 frames in a row must
    // carry the new load, and any other value fails.
    for (int i = 0; i < 600 && (q = porta.lerQuadro()) && q->contagem() == 100000; ++i) {
    }
    for (int i = 0; i < 30; ++i) {
      QVERIFY(q && q->valido);
      QCOMPARE(q->contagem(), 150000);
      q = porta.lerQuadro();
    }
  }

  // Each line must be refused with "erro" and leave the empty load of 100000 in place.
  void comandoInvalido_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("linha");
    const QStringList vazio{"--cenario", "vazio", "--ruido", "0"};
    QTest::newRow("dispositivo 3") << vazio << "carga 3 10";
    QTest::newRow("dispositivo ausente")
        << vazio + QStringList{"--dispositivos", "1"} << "carga 2 10";
    QTest::newRow("sem carga") << vazio << "carga 1";
    QTest::newRow("carga negativa") << vazio << "carga 1 -5";
    QTest::newRow("carga infinita") << vazio << "carga 1 inf";
    QTest::newRow("carga por extenso") << vazio << "carga 1 dez";
    QTest::newRow("palavra a mais") << vazio << "carga 1 10 kg";
    QTest::newRow("cenario com argumento") << vazio << "cenario quieto";
    QTest::newRow("comando desconhecido") << vazio << "pesar 1 10";
    QTest::newRow("falhar a leitura zero") << vazio << "falhar 1 0";
  }
  void comandoInvalido() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, linha);
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar(argumentos));
    PortaEmTeste porta(ProcessoSimulador::link(1));
    QCOMPARE(sim.comandar(linha), QStringLiteral("erro"));
    QCOMPARE(LerAmostra(porta), 100000);
    // It carries on, and the end of its input neither stops it nor undoes a load.
    QCOMPARE(sim.comandar("carga 1 50"), QStringLiteral("ok"));
    // Closing standard input must leave the 50 kg load and the identification answer intact.
    sim.fecharEntrada();
    QCOMPARE(LerAmostra(porta), 150000);
    QCOMPARE(Identificar(porta), 111);
    QVERIFY(sim.encerrar());
  }

  void silencio() {
    ProcessoSimulador sim;
    // With --silencio neither command gets an answer within 500 ms, yet the echo shows both
    // arrived in full.
    QVERIFY(sim.iniciar({"--silencio", "--eco"}));
    PortaEmTeste porta(ProcessoSimulador::link(1));
    QVERIFY(porta.escrever(kIdentificar + kIniciarColeta));
    QVERIFY(!porta.lerQuadro(500));
    QTRY_COMPARE(sim.recebidos(1), kIdentificar + kIniciarColeta);
  }

  void sumirApos() {
    ProcessoSimulador sim;
    // The device that streamed must report "sumiu 1", hang up its port and remove its link.
    QVERIFY(sim.iniciar({"--sumir-apos", "0.3"}));
    PortaEmTeste porta1(ProcessoSimulador::link(1));
    PortaEmTeste porta2(ProcessoSimulador::link(2));
    QVERIFY(porta1.escrever(kIniciarColeta));
    QCOMPARE(porta1.lerQuadro()->funcao, 3);
    QVERIFY(!sim.esperarLinha("sumiu 1").isEmpty());
    QVERIFY(porta1.esperarDesligamento(5000));
    QVERIFY(!QFileInfo(ProcessoSimulador::link(1)).isSymLink());
    // The other device never streamed, so it stays.
    QCOMPARE(Identificar(porta2), 112);
    QVERIFY(sim.encerrar());
  }

  void bruto() {
    ProcessoSimulador sim;
    // Input lines go to a device by an "N:" prefix, with a bare line going to device 1. Spaces and
    // letter case in the hex do not matter. Behind swapped cables, device 1's bytes arrive on port
    // 2.
    QVERIFY(sim.iniciar({"--bruto", "--trocar"}));
    PortaEmTeste porta1(ProcessoSimulador::link(1));
    PortaEmTeste porta2(ProcessoSimulador::link(2));
    // Device 1 sits on port 2 behind swapped cables.
    QVERIFY(sim.escreverEntrada("0A C0 D0 01 01 6F 70 0F\n2: 01 02 03\n1:0a0b\n"));
    QCOMPARE(porta2.lerBytes(10), QByteArray::fromHex("0AC0D001016F700F0A0B"));
    QCOMPARE(porta1.lerBytes(3), QByteArray::fromHex("010203"));

    // No protocol: a command is reported, not answered.
    QVERIFY(porta2.escrever(kIdentificar.left(3)));
    QVERIFY(porta2.escrever(kIdentificar.mid(3)));
    QVERIFY(porta1.escrever(kEncerrarETP3));
    QTRY_COMPARE(sim.recebidos(1), kIdentificar);
    QTRY_COMPARE(sim.recebidos(2), kEncerrarETP3);
    QVERIFY(porta2.lerBytes(1, 300).isEmpty());
  }
};

BRIVANA_TEST_MAIN(TstSim)
#include "tst_sim.moc"
