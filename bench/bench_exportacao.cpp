// The export of one stored trial of 144,000 samples as the commands run it: the header read from
// the trials dataset, the samples read through the samples dataset and copied out, the workbook
// written and saved; against the workbook alone from samples already in memory.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include <vector>

#include "AmbienteDeMedicao.h"
#include "core/records/untDM.h"
#include "core/reports/AmostragemArmazenada.h"
#include "core/reports/ExportacaoAmostragem.h"
#include "core/reports/MotorPlanilhas.h"
#include "core/trial/GravacaoAmostragem.h"

namespace {

// At 600 samples per second (t = i / 600), 144,000 samples cover 240 s of trial; every benchmark
// below scales its item count by this.
constexpr int kAmostras = 144000;

std::vector<RegistroAmostra> Amostragem() {
  std::vector<RegistroAmostra> linhas(kAmostras);
  for (int i = 0; i < kAmostras; ++i) {
    const double t = i / 600.0;
    // All samples belong to trial 1, numbered from 1, each field a simple function of t; for
    // example i = 600 gives t = 1, Forca1N 701 and Forca2N 689.
    linhas[static_cast<size_t>(i)] = {.Avaliacao = 1,
                                      .SeqAmostra = i + 1,
                                      .Tempo = t,
                                      .Forca1N = 700 + t,
                                      .Forca2N = 690 - t,
                                      .Forca3N = 1390 + t / 3,
                                      .ForcaKGF = 141.7 + t / 30,
                                      .ForcaResultante = 1390.5 - t / 7,
                                      .Aceleracao = 0.5 * t,
                                      .Velocidade = 0.1 * t,
                                      .PosicaoM = 0.01 * t,
                                      .PosicaoCM = t,
                                      .PotenciaW = 350 * t,
                                      .Gravidade = 0.05 * t};
  }
  return linhas;
}

// A database holding trial 1 with its samples, the trials dataset on it.
TfrmDM& Banco() {
  // Function-local statics: the data module is opened once per process and shared by every
  // benchmark that calls Banco().
  static TfrmDM dm(CasaDeMedicao().path() + "/exportacao.db");
  // The lambda runs only on the first call, so the trial and its samples are written once however
  // many benchmarks ask for the database.
  static const bool gravada = [] {
    RegistroAvaliacao a;
    a.Avaliacao = 1;
    a.Data = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
    a.Peso = 70;
    return GravarAmostragem(dm, a, Amostragem()).ok;
  }();
  // Every measurement depends on this trial, so a failed write stops the program instead of timing
  // an empty read.
  if (!gravada) std::abort();
  // Runs on every call; CabecalhoDaAvaliacaoAtual reads whichever trial is current, here the last
  // row of the trials dataset.
  dm.qAvaliacoes().last();
  return dm;
}

QString Arquivo() {
  return CasaDeMedicao().path() + "/Brivana-Amostragem1.xlsx";
}

void BM_LerAmostragemParaExportar(benchmark::State& estado) {
  TfrmDM& dm = Banco();
  // Kept outside the loop so each read refills the same vector; the size check catches a read that
  // does not return exactly the rows written.
  std::vector<RegistroAmostra> amostras;
  for (auto _ : estado) {
    const CabecalhoAmostragem cabecalho = CabecalhoDaAvaliacaoAtual(dm.qAvaliacoes());
    if (!LerAmostrasDaAvaliacao(dm.qAvaliacoesDados(), cabecalho.avaliacao, amostras).ok ||
        amostras.size() != kAmostras)
      estado.SkipWithError("leitura falhou");
  }
  // Items are samples, so the report shows samples per second.
  estado.SetItemsProcessed(estado.iterations() * kAmostras);
}
BENCHMARK(BM_LerAmostragemParaExportar)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ExportarDoBanco(benchmark::State& estado) {
  TfrmDM& dm = Banco();
  for (auto _ : estado) {
    // Engine and vector are made inside the loop, so each iteration pays for a fresh read and a
    // fresh workbook, as one export command does.
    MotorPlanilhas motor;
    std::vector<RegistroAmostra> amostras;
    const CabecalhoAmostragem cabecalho = CabecalhoDaAvaliacaoAtual(dm.qAvaliacoes());
    if (!LerAmostrasDaAvaliacao(dm.qAvaliacoesDados(), cabecalho.avaliacao, amostras).ok ||
        !ExportarAmostragem(motor, {}, 1, cabecalho, amostras, Arquivo()).ok)
      estado.SkipWithError("exportação falhou");
  }
  estado.SetItemsProcessed(estado.iterations() * kAmostras);
}
BENCHMARK(BM_ExportarDoBanco)->Unit(benchmark::kMillisecond)->Iterations(5);

// Reference: the same workbook from samples already in memory.
void BM_ReferenciaSoAPasta(benchmark::State& estado) {
  // Built once before timing, so the loop measures only writing and saving the workbook; the
  // header carries just the trial number.
  const std::vector<RegistroAmostra> amostras = Amostragem();
  CabecalhoAmostragem cabecalho;
  cabecalho.avaliacao = 1;
  for (auto _ : estado) {
    MotorPlanilhas motor;
    if (!ExportarAmostragem(motor, {}, 1, cabecalho, amostras, Arquivo()).ok)
      estado.SkipWithError("exportação falhou");
  }
  estado.SetItemsProcessed(estado.iterations() * kAmostras);
}
BENCHMARK(BM_ReferenciaSoAPasta)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return ExecutarMedicoes<QCoreApplication>(argc, argv);
}
