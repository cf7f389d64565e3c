/*
 * Builds a settings folder once per run, holding a SQLite database of synthetic trial samples and
 * four small files. It then times backup, restore and per-level compression of that folder, with
 * the zip and unzip programs doing the same work for comparison. Every benchmark calls
 * prepararPasta() first, and its static result keeps the costly setup to the first call. Archives
 * go to a separate output folder. The two restore benchmarks share one archive, which is made only
 * when it is missing. The database callbacks handed to backup and restore do nothing and report
 * success.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <random>

#include <sqlite3.h>
#include <zip.h>

#include "core/backup/Backup.h"
#include "core/backup/FonteComprimida.h"

// Backup and restore of a settings folder whose database holds about 100 MB of trial samples,
// against the zip and unzip command lines doing the same work on the same files.

namespace {

// Version number handed to backup and restore; it matches the text written to BDVersao.dat below.
constexpr int kVersaoBanco = 1008;
// Enough 600 Hz samples (about 7 minutes of trials a day for a year) for a ~100 MB database.
constexpr int kAmostras = 760000;
// 3,000 samples make 5 s at 600 Hz per trial, so 760,000 rows form 253 full trials plus one of
// 1,000.
constexpr int kAmostrasPorAvaliacao = 3000;

// Function-local static: the folder is made on first use and, by QTemporaryDir's default, removed
// with its contents when the process exits.
QTemporaryDir& raiz() {
  static QTemporaryDir pasta(QDir::tempPath() + "/brivana-bench-backup-XXXXXX");
  return pasta;
}
QString pastaConfiguracao() {
  return raiz().path() + "/configuracao";
}
QString pastaSaida() {
  return raiz().path() + "/saida";
}

// True only when the statement ran without error; no error text is kept.
bool executar(sqlite3* banco, const char* sql) {
  return sqlite3_exec(banco, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Samples as a trial stores them: two platforms' counts with noise turned into forces, then
// resultant force, acceleration, velocity, position and power.
bool criarBanco(const QString& caminho) {
  sqlite3* banco = nullptr;
  // certo carries the first failure: once it is false, each later && skips its step, but finalize
  // and close still run.
  bool certo = sqlite3_open(QFile::encodeName(caminho).constData(), &banco) == SQLITE_OK;
  // The five small tables receive no rows; only their schema goes into the file.
  for (const char* tabela : {"AVALIADOS (Avaliado INTEGER PRIMARY KEY, Nome TEXT)",
                             "GRUPOS (Grupo INTEGER PRIMARY KEY, Nome TEXT)",
                             "AVALIADORES (Avaliador INTEGER PRIMARY KEY, Nome TEXT)",
                             "LABORATORIO (Laboratorio INTEGER PRIMARY KEY, Nome TEXT)",
                             "AVALIACOES (Avaliacao INTEGER PRIMARY KEY, Peso REAL)"})
    certo = certo && executar(banco, QByteArray("CREATE TABLE ") + tabela);
  // The composite primary key makes SQLite keep a separate index on (Avaliacao, SeqAmostra), which
  // adds to the file size.
  certo = certo && executar(banco,
                            "CREATE TABLE AVALIACOESDADOS (Avaliacao INTEGER, SeqAmostra INTEGER "
                            "NOT NULL, Tempo REAL, Forca1N REAL, Forca2N REAL, Forca3N REAL, "
                            "ForcaKGF REAL, ForcaResultante REAL, Aceleracao REAL, Velocidade "
                            "REAL, PosicaoM REAL, PosicaoCM REAL, PotenciaW REAL, Gravidade REAL, "
                            "PRIMARY KEY (Avaliacao, SeqAmostra))");
  // All inserts go into one transaction that is committed at the end.
  certo = certo && executar(banco, "BEGIN");
  sqlite3_stmt* inserir = nullptr;
  certo = certo && sqlite3_prepare_v2(banco,
                                      "INSERT INTO AVALIACOESDADOS VALUES "
                                      "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                      -1, &inserir, nullptr) == SQLITE_OK;
  // Fixed seeds give the file the same content on every run.
  std::mt19937 gerador(1);
  std::normal_distribution<double> ruido(0.0, 40.0);
  const double massa = 75.0, g = 9.81, idc = 1000.0;
  double v = 0, p = 0;
  for (int n = 0; certo && n < kAmostras; ++n) {
    // n = 0 gives trial 1, sample 1; n = 3000 gives trial 2, sample 1.
    const int avaliacao = n / kAmostrasPorAvaliacao + 1, i = n % kAmostrasPorAvaliacao + 1;
    // Velocity and position restart at the first sample of each trial.
    if (i == 1) v = p = 0;
    const double t = i / 600.0, onda = 1 + 0.3 * std::sin(2 * t);
    // Counts are a slow sine plus Gaussian noise, rounded to whole counts, then divided by idc and
    // multiplied by g; e.g. with onda = 1 and no noise this gives 37000 / 1000 × 9.81 = 362.97.
    const double f1 = std::round(37000 * onda + ruido(gerador)) / idc * g;
    const double f2 = std::round(36000 * onda + ruido(gerador)) / idc * g;
    const double f = f1 + f2, r = f - massa * g, a = r / massa;
    // The first sample keeps v and p at 0; each later sample steps velocity by a/600, then steps
    // position by the new velocity.
    if (i > 1) {
      v += a / 600;
      p += v / 600;
    }
    // Twelve doubles, bound in this order to parameters 3..14 after the two keys.
    const double valores[] = {t, f1, f2, f, f / g, r, a, v, p, p * 100, f * v, (g + a) / g};
    sqlite3_bind_int64(inserir, 1, avaliacao);
    sqlite3_bind_int64(inserir, 2, i);
    for (int c = 0; c < 12; ++c) sqlite3_bind_double(inserir, c + 3, valores[c]);
    // A failed step or reset ends the loop through its condition on certo.
    certo = sqlite3_step(inserir) == SQLITE_DONE && sqlite3_reset(inserir) == SQLITE_OK;
  }
  // Finalized before COMMIT and close, because sqlite3_close returns SQLITE_BUSY while a statement
  // is still open, and that result decides the return value.
  sqlite3_finalize(inserir);
  certo = certo && executar(banco, "COMMIT");
  return sqlite3_close(banco) == SQLITE_OK && certo;
}

// True only if every byte was written; the QFile destructor closes the file.
bool gravar(const QString& caminho, const QByteArray& conteudo) {
  QFile arquivo(caminho);
  return arquivo.open(QIODevice::WriteOnly) && arquivo.write(conteudo) == conteudo.size();
}

// The settings folder, made once per run.
bool prepararPasta() {
  // Runs on the first call only, and a failure is remembered too, so later benchmarks skip at once
  // without retrying.
  static const bool pronta = [] {
    std::mt19937 gerador(2);
    // The bytes are random, so these two files hardly compress; the second file takes the first
    // 20,000 of them.
    QByteArray logo(60000, Qt::Uninitialized);
    for (char& b : logo) b = static_cast<char>(gerador());
    // The && chain stops at the first failure and leaves the later files unwritten.
    return QDir().mkpath(pastaConfiguracao()) && QDir().mkpath(pastaSaida()) &&
           criarBanco(pastaConfiguracao() + "/brivana.db") &&
           gravar(pastaConfiguracao() + "/BDVersao.dat", "1008\r\n") &&
           gravar(pastaConfiguracao() + "/brivana.conf", "[Parametros]\r\nP1Ativa=1\r\n") &&
           gravar(pastaConfiguracao() + "/RelLogotipo.jpg", logo) &&
           gravar(pastaConfiguracao() + "/RelLogotipoMarvoda.jpg", logo.left(20000));
  }();
  return pronta;
}

// The five files prepararPasta() writes, in a fixed order; they serve as zip's input list and as
// the source of the size counters.
QStringList arquivosDaPasta() {
  QStringList arquivos;
  for (const char* nome :
       {"BDVersao.dat", "brivana.db", "brivana.conf", "RelLogotipo.jpg", "RelLogotipoMarvoda.jpg"})
    arquivos << pastaConfiguracao() + '/' + nome;
  return arquivos;
}

// Three callbacks: one does nothing, and two return true for any call.
OperacoesBanco bancoParado() {
  return {[] {}, [] { return true; }, [](int) { return true; }};
}

// Waits up to 600,000 ms; a timeout, a crash or a non-zero exit counts as failure, and so does a
// program that never starts, because waitForFinished then returns false.
bool programa(const QString& nome, const QStringList& argumentos) {
  QProcess processo;
  processo.start(nome, argumentos);
  return processo.waitForFinished(600000) && processo.exitStatus() == QProcess::NormalExit &&
         processo.exitCode() == 0;
}

// Sizes are in MB of 10^6 bytes, and throughput counts the whole input folder once per iteration;
// e.g. 3 iterations over a 100 MB folder count 300 MB.
void contar(benchmark::State& state, const QString& arquivo) {
  qint64 entrada = 0;
  for (const QString& a : arquivosDaPasta()) entrada += QFileInfo(a).size();
  state.counters["arquivo_MB"] = QFileInfo(arquivo).size() / 1e6;
  state.counters["pasta_MB"] = entrada / 1e6;
  state.SetBytesProcessed(state.iterations() * entrada);
}

void BM_Backup(benchmark::State& state) {
  // Returning SkipWithError's void result ends the benchmark before any timed iteration.
  if (!prepararPasta()) return state.SkipWithError("pasta não preparada");
  const QString arquivo = pastaSaida() + "/Brivana.zip";
  for (auto _ : state) {
    // Deleting the previous archive stays outside the timing, and every iteration writes a new
    // file.
    state.PauseTiming();
    QFile::remove(arquivo);
    state.ResumeTiming();
    const ResultadoBackup r =
        efetuarBackup(pastaConfiguracao(), arquivo, kVersaoBanco, bancoParado());
    if (!r.sucesso) return state.SkipWithError(qPrintable(r.detalhe));
  }
  contar(state, arquivo);
}
// MeasureProcessCPUTime sums the CPU time of all threads in this process, and UseRealTime makes
// wall time the reported figure.
BENCHMARK(BM_Backup)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(3);

// The same files through the zip command line at its default level, and at its fastest.
void BM_ReferenciaZip(benchmark::State& state) {
  if (!prepararPasta()) return state.SkipWithError("pasta não preparada");
  const QString arquivo = pastaSaida() + "/Referencia.zip";
  // state.range(0) is the level: Arg(6) gives -6, and Arg(1) gives -1.
  const QString nivel = QStringLiteral("-%1").arg(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(arquivo);
    state.ResumeTiming();
    // -q silences output and -j stores bare file names; because the old archive was deleted, zip
    // always makes a new one.
    if (!programa("zip", QStringList{"-q", "-j", nivel, arquivo} + arquivosDaPasta()))
      return state.SkipWithError("zip falhou");
  }
  contar(state, arquivo);
}
// No process CPU measure, because the compression runs in the child zip process, whose CPU time
// this process does not count.
BENCHMARK(BM_ReferenciaZip)
    ->Arg(6)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// One archive of the same files at each deflate level, through the backup's own compressor.
void BM_NivelCompressao(benchmark::State& state) {
  if (!prepararPasta()) return state.SkipWithError("pasta não preparada");
  const QString arquivo = pastaSaida() + "/Nivel.zip";
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(arquivo);
    state.ResumeTiming();
    int erro = 0;
    // A new archive through libzip, with each file added through criarFonteComprimida at this
    // run's level.
    zip_t* za = zip_open(QFile::encodeName(arquivo).constData(), ZIP_CREATE, &erro);
    if (!za) return state.SkipWithError("zip_open");
    for (const QString& a : arquivosDaPasta()) {
      zip_source_t* fonte =
          criarFonteComprimida(za, a, static_cast<int>(state.range(0)), {}, nullptr);
      if (!fonte || zip_file_add(za, QFileInfo(a).fileName().toUtf8().constData(), fonte, 0) < 0) {
        // Frees the handle without writing an archive.
        zip_discard(za);
        return state.SkipWithError("zip_file_add");
      }
    }
    // libzip reads the added sources and writes the archive in zip_close; if that fails, the
    // handle stays open, so it still has to be discarded.
    if (zip_close(za) != 0) {
      zip_discard(za);
      return state.SkipWithError("zip_close");
    }
  }
  contar(state, arquivo);
}
// Five levels, 2 iterations each.
BENCHMARK(BM_NivelCompressao)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(6)
    ->Arg(9)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(2);

void BM_Restauracao(benchmark::State& state) {
  if (!prepararPasta()) return state.SkipWithError("pasta não preparada");
  const QString arquivo = pastaSaida() + "/Restaurar.zip";
  // The path is shared with BM_ReferenciaUnzip, so whichever restore benchmark runs first makes
  // the archive, outside the timing.
  if (!QFile::exists(arquivo) &&
      !efetuarBackup(pastaConfiguracao(), arquivo, kVersaoBanco, bancoParado()).sucesso)
    return state.SkipWithError("backup falhou");
  // Each iteration restores the archive over the same folder it was made from.
  for (auto _ : state) {
    const ResultadoRestauracao r =
        restaurarBackup(arquivo, pastaConfiguracao(), kVersaoBanco, bancoParado());
    if (!r.sucesso) return state.SkipWithError(qPrintable(r.detalhe));
  }
  contar(state, arquivo);
}
BENCHMARK(BM_Restauracao)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// unzip writing the same archive over the same folder (no checks, no way back).
void BM_ReferenciaUnzip(benchmark::State& state) {
  if (!prepararPasta()) return state.SkipWithError("pasta não preparada");
  const QString arquivo = pastaSaida() + "/Restaurar.zip";
  if (!QFile::exists(arquivo) &&
      !efetuarBackup(pastaConfiguracao(), arquivo, kVersaoBanco, bancoParado()).sucesso)
    return state.SkipWithError("backup falhou");
  for (auto _ : state) {
    // -o overwrites without asking, -q silences output, and -d sets the target folder.
    if (!programa("unzip", {"-o", "-q", arquivo, "-d", pastaConfiguracao()}))
      return state.SkipWithError("unzip falhou");
  }
  contar(state, arquivo);
}
BENCHMARK(BM_ReferenciaUnzip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

// No CasaDeMedicao() here: every file this program writes lives in its own temporary folder.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
