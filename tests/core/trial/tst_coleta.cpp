// The collection against simulated platforms over pseudo-terminals: the devices started and
// ended as a trial does it, every stop rule, and samples that were not read.
#include <QtTest>

#include <memory>

#include "ProcessoSimulador.h"
#include "core/device/MonitorDePlataformas.h"
#include "core/device/untProtocolo.h"
#include "core/trial/ColetaAmostra.h"
#include "core/trial/PartidaDaColeta.h"
#include "core/trial/Processamento.h"
#include "support/AmbienteDeTeste.h"

namespace {

// Platforms bound to the simulator's ports and streaming, as a trial leaves them before its
// first step.
struct Bancada {
  ProcessoSimulador sim;
  ParametrosPlataformas parametros;
  std::unique_ptr<MonitorDePlataformas> monitor;
  std::unique_ptr<TDados> dados = NovoTDados();
  OpcoesColeta opcoes;

  bool iniciar(const QStringList& opcoesSim, std::array<bool, 2> ativas) {
    if (!sim.iniciar(opcoesSim)) return false;
    for (int n = 1; n <= 2; ++n) parametros.plataforma(n).Ativa = ativas[n - 1];
    monitor =
        std::make_unique<MonitorDePlataformas>(parametros, AmbienteDeTeste::arquivoConfiguracao());
    for (int n = 1; n <= 2; ++n)
      if (ativas[n - 1] && !monitor->vincular(n, sim.porta(n))) return false;
    opcoes.ativa = ativas;
    if (!IniciarColeta(*monitor, ativas).ok()) return false;
    dados->Amostras = -1;
    return true;
  }

  // Steps until a stop rule fires; `teclas` says when SHIFT+ESC are held. The entries at which
  // the body-mass beep was asked for go to `sinais`.
  FimColeta coletar(const std::function<bool(const TDados&)>& teclas = {},
                    QList<int>* sinais = nullptr) {
    for (;;) {
      const PassoColeta passo = ColetarAmostra(*dados, opcoes, *monitor, teclas && teclas(*dados));
      if (passo.sinalMassa && sinais) *sinais << dados->Amostras;
      if (passo.fim != FimColeta::Nenhum) {
        EncerrarColeta(*monitor, opcoes.ativa);
        return passo.fim;
      }
    }
  }
};

}  // namespace

class TstColeta : public QObject {
  Q_OBJECT

 private slots:
  void init() { AmbienteDeTeste::novaCasa(); }

  // 3 s store 1800 samples read in order on both platforms, the beep after the 601st frame.
  void duracaoDe3Segundos() {
    Bancada b;
    QVERIFY(b.iniciar({"--dispositivos", "2", "--cenario", "quieto"}, {true, true}));
    b.opcoes.DuracaoTotal = true;
    b.opcoes.DuracaoTotalTempo = 3;
    b.opcoes.SinalSonoroMC = true;
    QList<int> sinais;
    QCOMPARE(b.coletar({}, &sinais), FimColeta::Duracao);
    QCOMPARE(b.dados->Amostras, 1800);
    QCOMPARE(sinais, QList<int>({600}));
    for (int i = 1; i <= 1800; ++i) {
      const TAmostra& a = b.dados->Dados[i];
      QVERIFY2(a.SeqP1 == i && a.SeqP2 == i && a.Faltas == 0, qPrintable(QString::number(i)));
      QVERIFY(a.ContagemP1 > 0 && a.ContagemP2 > 0);
    }
    QCOMPARE(b.dados->Dados[1801].SeqP1, 0);
  }

  // Only platform 2: platform 1's count stays 0 in every entry.
  void soPlataforma2() {
    Bancada b;
    QVERIFY(b.iniciar({"--dispositivos", "2", "--cenario", "quieto"}, {false, true}));
    b.opcoes.DuracaoTotal = true;
    b.opcoes.DuracaoTotalTempo = 3;
    QCOMPARE(b.coletar(), FimColeta::Duracao);
    for (int i = 0; i <= 1800; ++i) {
      QCOMPARE(b.dados->Dados[i].ContagemP1, 0.0);
      QCOMPARE(b.dados->Dados[i].SeqP1, 0);
      QVERIFY(b.dados->Dados[i].ContagemP2 > 0);
    }
  }

  // SHIFT+ESC held when the step that reaches sample 100 runs (the keys are read as it ends):
  // samples 1 to 100 are kept.
  void shiftEscNaAmostra100() {
    Bancada b;
    QVERIFY(b.iniciar({"--dispositivos", "1", "--cenario", "quieto"}, {true, false}));
    QCOMPARE(b.coletar([](const TDados& d) { return d.Amostras == 99; }), FimColeta::Teclas);
    QCOMPARE(b.dados->Amostras, 100);
  }

  // A device that stops answering: more than 10 failed reads in a row end the collection, and
  // what came before is there to be saved.
  void dispositivoQueParaDeResponder() {
    Bancada b;
    QVERIFY(b.iniciar({"--dispositivos", "1", "--cenario", "quieto", "--sumir-apos", "1"},
                      {true, false}));
    const FimColeta fim = b.coletar();
    QCOMPARE(fim, FimColeta::Falhas);
    QCOMPARE(int(b.monitor->falhas(1)), kFalhasToleradas + 1);
    const int ultima = b.dados->Amostras;
    QVERIFY2(ultima > 200, qPrintable(QString::number(ultima)));
    for (int i = ultima - kFalhasToleradas; i <= ultima; ++i)
      QVERIFY(b.dados->Dados[i].Faltas & FaltaDaPlataforma(1));
    QVERIFY(!(b.dados->Dados[ultima - kFalhasToleradas - 1].Faltas & FaltaDaPlataforma(1)));
    Preenchimento p = PreencherFaltas(*b.dados, b.parametros);
    QCOMPARE(p.preenchidas[0], kFalhasToleradas + 1);
    QVERIFY(p.aproveitavel());
  }

  // Frames that arrive damaged, and counts beyond the limit, are missing samples: marked, then
  // filled from their neighbours and counted for the save question.
  void quadrosDanificados() {
    Bancada b;
    QVERIFY(b.iniciar(
        {"--dispositivos", "2", "--cenario", "quieto", "--checksum-errado", "50", "--lixo"},
        {true, true}));
    b.opcoes.DuracaoTotal = true;
    b.opcoes.DuracaoTotalTempo = 3;
    QCOMPARE(b.coletar(), FimColeta::Duracao);
    std::array<int, 2> marcadas{};
    for (int i = 1; i <= b.dados->Amostras; ++i)
      for (int n = 1; n <= 2; ++n)
        if (b.dados->Dados[i].Faltas & FaltaDaPlataforma(n)) {
          ++marcadas[n - 1];
          QCOMPARE(b.dados->contagem(n, i), 0.0);
        }
    // Every 50th frame of each device is damaged.
    QVERIFY2(marcadas[0] >= 30 && marcadas[1] >= 30, qPrintable(QString::number(marcadas[0])));
    const Preenchimento p = PreencherFaltas(*b.dados, b.parametros);
    QCOMPARE(p.preenchidas[0], marcadas[0]);
    QCOMPARE(p.preenchidas[1], marcadas[1]);
    for (int i = 1; i <= b.dados->Amostras; ++i)
      QVERIFY(b.dados->Dados[i].ContagemP1 > 0 && b.dados->Dados[i].ContagemP2 > 0);
  }

  void contagensAcimaDoLimite() {
    Bancada b;
    QVERIFY(b.iniciar({"--dispositivos", "1", "--cenario", "quieto", "--acima-do-limite"},
                      {true, false}));
    QCOMPARE(b.coletar([](const TDados& d) { return d.Amostras == 49; }), FimColeta::Teclas);
    for (int i = 1; i <= 50; ++i) {
      QCOMPARE(b.dados->Dados[i].ContagemP1, 0.0);
      QVERIFY(b.dados->Dados[i].Faltas & FaltaDaPlataforma(1));
    }
    QVERIFY(!PreencherFaltas(*b.dados, b.parametros).aproveitavel());
  }

  // With no open link on an active platform nothing could ever stop the collection: it ends at
  // once as a failed one.
  void semLigacao() {
    Bancada b;
    QVERIFY(b.iniciar({"--dispositivos", "1", "--cenario", "quieto"}, {true, false}));
    b.monitor->fecharLink(1);
    QCOMPARE(b.coletar(), FimColeta::SemLigacao);
    QCOMPARE(b.dados->Amostras, -1);
  }
};

BRIVANA_TEST_MAIN(TstColeta)
#include "tst_coleta.moc"
