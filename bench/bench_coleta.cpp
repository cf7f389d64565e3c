// A 240 s collection on two simulated platforms streaming at 600 Hz, read by the collection step
// the trial runs: frames lost or damaged, and the step's share of one core.
#include <QCoreApplication>

#include <ctime>

#include "AmbienteDeMedicao.h"
#include "ProcessoSimulador.h"
#include "core/device/MonitorDePlataformas.h"
#include "core/trial/ColetaAmostra.h"
#include "core/trial/PartidaDaColeta.h"

namespace {

// CPU seconds used so far by every thread of this process, with the seconds and nanoseconds joined
// into one double.
double TempoDeCpu() {
  timespec agora{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &agora);
  return double(agora.tv_sec) + double(agora.tv_nsec) * 1e-9;
}

void BM_Coleta240s(benchmark::State& estado) {
  ProcessoSimulador sim;
  if (!sim.iniciar({"--dispositivos", "2", "--cenario", "cmj"})) {
    estado.SkipWithError("brivana-sim did not start");
    return;
  }
  ParametrosPlataformas parametros;
  parametros.plataforma(1).Ativa = parametros.plataforma(2).Ativa = true;
  // The monitor's settings file sits under the temporary HOME.
  MonitorDePlataformas monitor(parametros, CasaDeMedicao().path() + "/brivana.conf");
  auto dados = NovoTDados();
  const std::array<bool, 2> ativas{true, true};
  // Each iteration links both platforms again, clears the data and starts the collection.
  for (auto _ : estado) {
    for (int n = 1; n <= 2; ++n)
      if (!monitor.vincular(n, sim.porta(n))) estado.SkipWithError("link not opened");
    LimparDados(*dados, 3);
    if (!IniciarColeta(monitor, ativas).ok()) estado.SkipWithError("start failed");
    OpcoesColeta opcoes;
    opcoes.ativa = ativas;
    dados->Amostras = -1;
    // The share is CPU seconds over wall seconds for the whole process; e.g. 12 s of CPU over a
    // 240 s collection gives 5 %.
    const double cpu = TempoDeCpu();
    const auto inicio = std::chrono::steady_clock::now();
    // The body is empty, so any waiting happens inside ColetarAmostra, which is called until it
    // reports an end other than Nenhum.
    while (ColetarAmostra(*dados, opcoes, monitor, false).fim == FimColeta::Nenhum) {
    }
    const double duracao =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    estado.counters["cpu_%"] = 100.0 * (TempoDeCpu() - cpu) / duracao;
    EncerrarColeta(monitor, ativas);
    int faltas = 0;
    int foraDeOrdem = 0;
    // Samples run from 1 to Amostras; a sample counts as out of order when either platform's
    // sequence number differs from its index.
    for (int i = 1; i <= dados->Amostras; ++i) {
      const TAmostra& a = dados->Dados[i];
      if (a.Faltas) ++faltas;
      if (a.SeqP1 != i || a.SeqP2 != i) ++foraDeOrdem;
    }
    estado.counters["amostras"] = dados->Amostras;
    estado.counters["faltas"] = faltas;
    estado.counters["fora_de_ordem"] = foraDeOrdem;
    sim.linhas();  // its output, read so that it never blocks
  }
}
// One iteration, with wall time as the reported figure.
BENCHMARK(BM_Coleta240s)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return ExecutarMedicoes<QCoreApplication>(argc, argv);
}
