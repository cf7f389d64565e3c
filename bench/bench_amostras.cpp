// Storing and reading back one full trial (144,000 sample rows), against plain SQLite doing the
// same inserts and reads with one prepared statement in one transaction.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include <sqlite3.h>

#include <vector>

#include "AmbienteDeMedicao.h"
#include "core/records/untDM.h"
#include "core/trial/GravacaoAmostragem.h"
#include "core/trial/Processamento.h"

namespace {

// Rows per trial: 144,000 samples one 1/600 s step apart make 240 s.
constexpr int kAmostras = 144000;

// Builds one trial's rows for trial number avaliacao, with SeqAmostra counting from 1 and the time
// at 600 Hz; e.g. i = 600 gives SeqAmostra 601 and Tempo 1.0, and every other column is a simple
// function of Tempo.
std::vector<RegistroAmostra> Amostragem(qint64 avaliacao) {
  std::vector<RegistroAmostra> linhas(kAmostras);
  for (int i = 0; i < kAmostras; ++i) {
    RegistroAmostra& r = linhas[i];
    const double t = i / 600.0;
    r = {avaliacao, i + 1,   t,       700 + t,  690 - t, 1390.0,  141.7,
         700.0,     0.5 * t, 0.1 * t, 0.01 * t, t,       350 * t, 0.05 * t};
  }
  return linhas;
}

// Deletes any file left at the path first, so each benchmark opens a database file that did not
// exist before the call.
QString Banco(const char* nome) {
  const QString caminho = CasaDeMedicao().path() + '/' + nome;
  QFile::remove(caminho);
  return caminho;
}

void BM_GravarAmostragem(benchmark::State& estado) {
  TfrmDM dm(Banco("gravar.db"));
  qint64 avaliacao = 0;
  for (auto _ : estado) {
    // A new trial number on each pass, so no iteration writes rows under the trial number of an
    // earlier one.
    const auto linhas = Amostragem(++avaliacao);
    // Both the batch and the commit are timed; on failure SkipWithError stops the loop at its next
    // check and reports the error instead of timings.
    if (!dm.qAvaliacoesDados().acrescentarLote(linhas) || !dm.Commit())
      estado.SkipWithError("gravação falhou");
  }
  // Items are rows, so the rate reads as rows per second: 8 iterations count 8 × 144,000 =
  // 1,152,000 rows.
  estado.SetItemsProcessed(estado.iterations() * kAmostras);
}
// A fixed 8 iterations, because each one adds 144,000 rows to the same file.
BENCHMARK(BM_GravarAmostragem)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_ReferenciaSqliteGravar(benchmark::State& estado) {
  TfrmDM criador(Banco("referencia.db"));  // same schema, then plain SQLite on the file
  const QByteArray caminho = criador.caminhoBanco().toUtf8();
  // The data module closes its connection before sqlite3 opens the same file, so the two never
  // hold it at once; the returned value is discarded.
  static_cast<void>(criador.FecharBanco());
  sqlite3* db = nullptr;
  sqlite3_open(caminho.constData(), &db);
  sqlite3_stmt* insert = nullptr;
  // Fourteen placeholders, bound below as the two integer keys followed by twelve doubles.
  sqlite3_prepare_v2(db, "INSERT INTO AVALIACOESDADOS VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)", -1,
                     &insert, nullptr);
  qint64 avaliacao = 0;
  for (auto _ : estado) {
    const auto linhas = Amostragem(++avaliacao);
    // One explicit transaction per trial, matching the single Commit per batch above; without it
    // SQLite would commit each row on its own.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const RegistroAmostra& r : linhas) {
      sqlite3_bind_int64(insert, 1, r.Avaliacao);
      sqlite3_bind_int64(insert, 2, r.SeqAmostra);
      const double valores[] = {r.Tempo,    r.Forca1N,         r.Forca2N,    r.Forca3N,
                                r.ForcaKGF, r.ForcaResultante, r.Aceleracao, r.Velocidade,
                                r.PosicaoM, r.PosicaoCM,       r.PotenciaW,  r.Gravidade};
      // Parameters are 1-based, so the doubles go to 3..14 after the two keys.
      for (int c = 0; c < 12; ++c) sqlite3_bind_double(insert, c + 3, valores[c]);
      sqlite3_step(insert);
      // Reset lets the same prepared statement run for the next row; the bindings stay until they
      // are overwritten.
      sqlite3_reset(insert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
  estado.SetItemsProcessed(estado.iterations() * kAmostras);
}
BENCHMARK(BM_ReferenciaSqliteGravar)->Unit(benchmark::kMillisecond)->Iterations(8);

// What a save costs after a 240 s two-platform collection: the series derived from the counts,
// then every sample row and the trial row stored in one transaction.
void BM_ProcessarEGravarAmostragem(benchmark::State& estado) {
  TfrmDM dm(Banco("processar.db"));
  auto dados = NovoTDados();
  ParametrosPlataformas parametros;
  // Platforms 1 and 2 are both active, with the same calibration values.
  for (int n = 1; n <= 2; ++n) {
    parametros.plataforma(n).Ativa = true;
    parametros.plataforma(n).SemPeso = 100000;
    parametros.plataforma(n).IDC = 1000;
  }
  dados->Amostras = kAmostras;
  for (int i = 1; i <= kAmostras; ++i) {
    // Dados is filled from index 1. The counts move by (i % 600) × 10 in opposite directions, so
    // their sum stays at 270,000; e.g. i = 599 gives 140,990 and 129,010.
    dados->Dados[i].ContagemP1 = 135000 + (i % 600) * 10;
    dados->Dados[i].ContagemP2 = 135000 - (i % 600) * 10;
  }
  // The counts are built once, outside the loop; each pass processes them again under a new trial
  // number.
  qint64 avaliacao = 0;
  for (auto _ : estado) {
    dados->Avaliacao = static_cast<std::int32_t>(++avaliacao);
    // Body mass is worked out on every pass, so its cost is part of the timing; when it has no
    // value, 0 is passed on.
    const std::optional<double> massa = MassaCorporal(*dados, parametros, false);
    const auto linhas = ProcessarAmostragem(*dados, parametros, massa.value_or(0));
    RegistroAvaliacao cabecalho;
    cabecalho.Avaliacao = avaliacao;
    cabecalho.Avaliador = QStringLiteral("0");
    if (!GravarAmostragem(dm, cabecalho, linhas).ok) estado.SkipWithError("gravação falhou");
  }
  estado.SetItemsProcessed(estado.iterations() * kAmostras);
}
BENCHMARK(BM_ProcessarEGravarAmostragem)->Unit(benchmark::kMillisecond)->Iterations(8);

// One trial is stored once, and then only refresh() is timed, each call reloading trial 1.
void BM_LerAmostragem(benchmark::State& estado) {
  TfrmDM dm(Banco("ler.db"));
  // If SkipWithError is called before the loop, no timed iteration runs.
  if (!dm.qAvaliacoesDados().acrescentarLote(Amostragem(1)) || !dm.Commit())
    estado.SkipWithError("preparo falhou");
  // Filters the data set to trial 1, the only trial stored.
  dm.qAvaliacoesDados().definirParametro(QStringLiteral("AVALIACAO"), 1);
  for (auto _ : estado) {
    // The row-count check confirms that each refresh fetched all 144,000 rows.
    if (!dm.qAvaliacoesDados().refresh() || dm.qAvaliacoesDados().recordCount() != kAmostras)
      estado.SkipWithError("leitura falhou");
  }
  estado.SetItemsProcessed(estado.iterations() * kAmostras);
}
// No fixed iteration count here, because reading adds nothing to the file.
BENCHMARK(BM_LerAmostragem)->Unit(benchmark::kMillisecond);

void BM_ReferenciaSqliteLer(benchmark::State& estado) {
  TfrmDM dm(Banco("ler-referencia.db"));
  if (!dm.qAvaliacoesDados().acrescentarLote(Amostragem(1)) || !dm.Commit())
    estado.SkipWithError("preparo falhou");
  const QByteArray caminho = dm.caminhoBanco().toUtf8();
  // Closed for the same reason as in the write reference: during timing only sqlite3 holds the
  // file.
  static_cast<void>(dm.FecharBanco());
  sqlite3* db = nullptr;
  sqlite3_open(caminho.constData(), &db);
  sqlite3_stmt* select = nullptr;
  // The reads below take columns by position: the two keys at 0 and 1, and the doubles at 2..13.
  sqlite3_prepare_v2(db, "select * from AVALIACOESDADOS where AVALIACAO = ?", -1, &select, nullptr);
  std::vector<RegistroAmostra> linhas;
  for (auto _ : estado) {
    // Each pass refills the vector from empty, so at its end the vector holds every row of the
    // trial.
    linhas.clear();
    // Bound on each pass, although the value never changes and reset keeps bindings anyway.
    sqlite3_bind_int64(select, 1, 1);
    while (sqlite3_step(select) == SQLITE_ROW) {
      RegistroAmostra r;
      r.Avaliacao = sqlite3_column_int64(select, 0);
      r.SeqAmostra = sqlite3_column_int64(select, 1);
      double* destino[] = {&r.Tempo,    &r.Forca1N,         &r.Forca2N,    &r.Forca3N,
                           &r.ForcaKGF, &r.ForcaResultante, &r.Aceleracao, &r.Velocidade,
                           &r.PosicaoM, &r.PosicaoCM,       &r.PotenciaW,  &r.Gravidade};
      for (int c = 0; c < 12; ++c) *destino[c] = sqlite3_column_double(select, c + 2);
      linhas.push_back(r);
    }
    // Rewinds the statement, so the next pass starts again from the first row.
    sqlite3_reset(select);
  }
  sqlite3_finalize(select);
  sqlite3_close(db);
  estado.SetItemsProcessed(estado.iterations() * kAmostras);
}
BENCHMARK(BM_ReferenciaSqliteLer)->Unit(benchmark::kMillisecond);

}  // namespace

// QCoreApplication is enough, because nothing here draws.
int main(int argc, char** argv) {
  return ExecutarMedicoes<QCoreApplication>(argc, argv);
}
