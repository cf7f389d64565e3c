// The platform status monitor driven tick by tick against simulated devices.
#include <QtTest>

#include "ProcessoSimulador.h"
#include "core/device/MonitorDePlataformas.h"
#include "core/settings/ArquivoConfiguracao.h"
#include "support/AmbienteDeTeste.h"

namespace {

QString ArquivoConf() {
  // The settings file sits in the fresh test home made by init, so each test starts with no
  // remembered ports.
  return AmbienteDeTeste::casa() + "/brivana.conf";
}

// Platform settings with both platforms in the given states.
ParametrosPlataformas Plataformas(bool ativa1, bool ativa2) {
  ParametrosPlataformas p;
  p.plataforma(1).Ativa = ativa1;
  p.plataforma(2).Ativa = ativa2;
  return p;
}

}  // namespace

class TstMonitor : public QObject {
  Q_OBJECT

 private slots:
  void init() { AmbienteDeTeste::novaCasa(); }

  void semNenhumaPorta() {
    ParametrosPlataformas p = Plataformas(true, false);
    MonitorDePlataformas m(p, ArquivoConf());
    const auto r = m.Verificar();
    QVERIFY(r);
    QCOMPARE(*r->rotulo[0], QString("Sem COM"));
    QCOMPARE(*r->rotulo[1], QString("Sem COM"));
    QCOMPARE(r->lampada[0], EstadoLampada::Vermelho);
    // With no port at all, platform 2 is counted as failed too, so it shows red instead of the
    // black an inactive platform gets.
    QCOMPARE(r->lampada[1], EstadoLampada::Vermelho);  // inactive too: its counter was raised
    QVERIFY(!r->portasEncontradas);
  }

  void plataformasEncontradasFicamVerdes() {
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--dispositivos", "2"}));
    ParametrosPlataformas p = Plataformas(true, true);
    MonitorDePlataformas m(p, ArquivoConf());
    const auto r = m.Verificar();
    QVERIFY(r && r->portasEncontradas);
    QCOMPARE(r->lampada[0], EstadoLampada::Verde);
    QCOMPARE(r->lampada[1], EstadoLampada::Verde);
    // The labels name the ports each platform was found on, and the same names are written to the
    // settings file under HardP1COM and HardP2COM.
    QCOMPARE(*r->rotulo[0], sim.porta(1));
    QCOMPARE(*r->rotulo[1], sim.porta(2));
    const ArquivoConfiguracao conf(ArquivoConf());
    QCOMPARE(conf.lerTexto("HardP1COM"), sim.porta(1));
    QCOMPARE(conf.lerTexto("HardP2COM"), sim.porta(2));
    // Later ticks only check the bound links.
    const auto depois = m.Verificar();
    QCOMPARE(depois->lampada[0], EstadoLampada::Verde);
    QCOMPARE(depois->lampada[1], EstadoLampada::Verde);
    QVERIFY(m.identificada(1) && m.identificada(2));
  }

  void plataformaInativaFicaPreta() {
    ProcessoSimulador sim;
    QVERIFY(sim.iniciar({"--dispositivos", "2"}));
    ParametrosPlataformas p = Plataformas(true, false);
    MonitorDePlataformas m(p, ArquivoConf());
    const auto r = m.Verificar();
    QCOMPARE(r->lampada[0], EstadoLampada::Verde);
    QCOMPARE(r->lampada[1], EstadoLampada::Preto);
    QCOMPARE(*r->rotulo[1], QString("INATIVA"));
  }

  void portaUnicaDaPlataforma2() {
    ProcessoSimulador sim;
    // Code 112 identifies the only device as platform 2, leaving platform 1 with no device of its
    // own.
    QVERIFY(sim.iniciar({"--dispositivos", "1", "--codigo1", "112"}));
    ParametrosPlataformas p = Plataformas(true, true);
    MonitorDePlataformas m(p, ArquivoConf());
    const auto primeira = m.Verificar();
    // On the first tick platform 1 is reported as not identified; on the next tick it reads "Sem
    // COM", since the one port is already bound to platform 2.
    QCOMPARE(primeira->lampada[0], EstadoLampada::Vermelho);
    QCOMPARE(*primeira->rotulo[0], QString("Não Ident."));
    QCOMPARE(primeira->lampada[1], EstadoLampada::Verde);
    const auto segunda = m.Verificar();
    QCOMPARE(segunda->lampada[0], EstadoLampada::Vermelho);
    QCOMPARE(*segunda->rotulo[0], QString("Sem COM"));
    QCOMPARE(segunda->lampada[1], EstadoLampada::Verde);
    QCOMPARE(*segunda->rotulo[1], sim.porta(1));
  }

  void dispositivoDesligado() {
    ProcessoSimulador outro;  // a port that stays, with a device nobody knows
    // This second simulator keeps a port present after the first one goes, so platform 1 later has
    // a port to probe but nothing that answers with a known code.
    QVERIFY(outro.iniciar({"--dispositivos", "1", "--nome", "ttyOUTRO", "--codigo1", "99"}));
    auto sim = std::make_unique<ProcessoSimulador>();
    QVERIFY(sim->iniciar({"--dispositivos", "1"}));
    ParametrosPlataformas p = Plataformas(true, false);
    MonitorDePlataformas m(p, ArquivoConf());
    QCOMPARE(m.Verificar()->lampada[0], EstadoLampada::Verde);

    sim.reset();  // unplugged
    // The first tick after unplugging only sees the bound link fail; on the following tick the
    // probe finds only the unknown device and reports it as not identified.
    QCOMPARE(m.Verificar()->lampada[0], EstadoLampada::Vermelho);
    const auto depois = m.Verificar();
    QCOMPARE(depois->lampada[0], EstadoLampada::Vermelho);
    QCOMPARE(*depois->rotulo[0], QString("Não Ident."));
  }

  void codigoAntigoVinculadoMasVermelho() {
    ProcessoSimulador sim;
    // Code 201 is bound to platform 1 by the probe, yet the status check refuses it on every tick.
    QVERIFY(sim.iniciar({"--dispositivos", "1", "--codigo1", "201"}));
    ParametrosPlataformas p = Plataformas(true, false);
    MonitorDePlataformas m(p, ArquivoConf());
    for (int tick = 0; tick < 2; ++tick) {
      const auto r = m.Verificar();
      QCOMPARE(r->lampada[0], EstadoLampada::Vermelho);
      // The probe bound it (the port is remembered in the file), the check refused it.
      QCOMPARE(ArquivoConfiguracao(ArquivoConf()).lerTexto("HardP1COM"), sim.porta(1));
      QVERIFY(!m.identificada(1));
    }
  }

  void falhasParamNoTopo() {
    ParametrosPlataformas p = Plataformas(true, true);
    MonitorDePlataformas m(p, ArquivoConf());
    // 300 failures push the counter past 255; it must stop there, because wrapping back to 0 would
    // read as no failures and turn the lamp green.
    for (int i = 0; i < 300; ++i) m.contarFalha(1);
    QCOMPARE(int(m.falhas(1)), 255);  // a wrap to 0 would show the platform green
    QCOMPARE(m.Verificar()->lampada[0], EstadoLampada::Vermelho);
  }

  void sondagemEmCursoNaoVerifica() {
    ParametrosPlataformas p = Plataformas(true, false);
    MonitorDePlataformas m(p, ArquivoConf());
    m.definirLocalizando(true);
    // While a port search is running, the tick is skipped and returns no result at all.
    QVERIFY(!m.Verificar());
  }
};

BRIVANA_TEST_MAIN(TstMonitor)
#include "tst_monitor.moc"
