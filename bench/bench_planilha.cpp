// Exporting the largest trial (144,000 samples) to a workbook, blank and through a template,
// against zlib alone deflating the same sheet text: the floor any .xlsx writer stands on.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <zip.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/reports/MotorPlanilhas.h"
#include "core/reports/PlanilhaAmostragem.h"
#include "core/reports/TextoXml.h"

namespace {

// Also the number of rows each export writes and the item count per iteration.
constexpr int kAmostras = 144000;

// One directory for the whole run, removed when the program exits; the memory child process gets
// its own.
QTemporaryDir& pastaDeMedicao() {
  static QTemporaryDir pasta;
  return pasta;
}

std::vector<RegistroAmostra> amostragem() {
  std::vector<RegistroAmostra> lista(kAmostras);
  for (int i = 0; i < kAmostras; ++i) {
    // Example: i = 600 gives t = 1.0; the last sample, i = 143999, gives t ≈ 239.998.
    const double t = i / 600.0;
    lista[static_cast<size_t>(i)] = {.Avaliacao = 1,
                                     .SeqAmostra = i + 1,
                                     .Tempo = t,
                                     .Forca1N = 700 + t / 3,
                                     .Forca2N = 690 - t / 7,
                                     .Forca3N = 1390 + t / 11,
                                     .ForcaKGF = 141.7 + t / 9,
                                     .ForcaResultante = 1390.5 - t / 13,
                                     .Aceleracao = 0.5 * t / 17,
                                     .Velocidade = 0.1 * t / 19,
                                     .PosicaoM = 0.01 * t / 23,
                                     .PosicaoCM = t / 29,
                                     .PotenciaW = 350 * t / 31,
                                     .Gravidade = 0.05 * t / 37};
  }
  return lista;
}

// Fixed header written above the samples on every export.
CabecalhoAmostragem cabecalho() {
  CabecalhoAmostragem c;
  c.avaliacao = 144;
  c.avaliado = QStringLiteral("AVALIADO DE MEDIÇÃO");
  c.data = QStringLiteral("13/12/2026");
  c.idade = 30;
  c.massa = 80.0;
  c.altura = 1.8;
  c.lateralP1 = QStringLiteral("Direita");
  c.lateralP2 = QStringLiteral("Esquerda");
  return c;
}

// The template of the tests (a cover, the data-entry sheet, formulas and a chart, macros).
QString modelo() {
  // The template is built once per process by a Python script; the path is empty when the script
  // left no file, which callers take as a reason to skip.
  static const QString caminho = [] {
    const QString destino = pastaDeMedicao().filePath("Modelo.xltm");
    QProcess::execute("/usr/bin/python3", {BRIVANA_SCRIPTS_PLANILHA "/fazer_modelo.py", destino,
                                           "Entrada de Dados", "xltm"});
    return QFile::exists(destino) ? destino : QString();
  }();
  return caminho;
}

bool exportar(const std::vector<RegistroAmostra>& amostras, const QString& caminhoModelo,
              const QString& arquivo) {
  MotorPlanilhas motor;
  // An empty template path selects the blank export; the three steps run in order, and && stops at
  // the first failure.
  return AbrirPastaDestino(motor, caminhoModelo, caminhoModelo.isEmpty() ? 0 : 2, 144).ok &&
         EscreverPlanilhaAmostragem(motor, cabecalho(), amostras).ok &&
         SalvarPastaDestino(motor, 1, arquivo).ok;
}

long kibDoStatus(const char* campo) {
  std::ifstream status("/proc/self/status");
  std::string linha;
  while (std::getline(status, linha))
    if (linha.rfind(campo, 0) == 0) return std::stol(linha.substr(std::string(campo).size()));
  return -1;
}

// One export in a fresh process (this program started again with --memoria), with the samples
// already in its memory; it prints its peak resident memory in all and above what it held just
// before the export, in KiB.
int medirNesteProcesso(const QString& caminhoModelo) {
  const auto amostras = amostragem();
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
  // Baseline taken after the reset; the second printed number is the peak minus it.
  const long antes = kibDoStatus("VmRSS:");
  if (!exportar(amostras, caminhoModelo, pastaDeMedicao().filePath("memoria.xlsx"))) return 1;
  std::printf("%ld %ld\n", kibDoStatus("VmHWM:"), kibDoStatus("VmHWM:") - antes);
  return 0;
}

// Runs the export in a child process so memory held from earlier benchmarks in this process does
// not count; the child is given up to 120 s.
void medirMemoria(benchmark::State& estado, const QString& caminhoModelo) {
  QProcess filho;
  filho.start(QCoreApplication::applicationFilePath(), {"--memoria", caminhoModelo});
  filho.waitForFinished(120000);
  // simplified trims the trailing newline and collapses spaces, so a successful child yields
  // exactly two fields.
  const QList<QByteArray> numeros = filho.readAllStandardOutput().simplified().split(' ');
  // The framework requires the state to be iterated; nothing is timed here.
  for (auto _ : estado) {
  }
  // A timeout, failed export or malformed output all land here.
  if (filho.exitCode() != 0 || numeros.size() != 2) return estado.SkipWithError("export failed");
  estado.counters["pico_MiB"] = numeros[0].toDouble() / 1024.0;
  estado.counters["acima_da_entrada_MiB"] = numeros[1].toDouble() / 1024.0;
}

void BM_ExportarEmBranco(benchmark::State& estado) {
  const auto amostras = amostragem();
  const QString arquivo = pastaDeMedicao().filePath("Brivana-Amostragem144.xlsx");
  for (auto _ : estado)
    if (!exportar(amostras, {}, arquivo)) estado.SkipWithError("export failed");
  estado.counters["arquivo_MiB"] = QFile(arquivo).size() / 1048576.0;
  // Opens the written archive read-only to report the uncompressed size of the sheet XML;
  // zip_discard closes it without writing.
  if (zip_t* z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, nullptr)) {
    zip_stat_t st;
    if (zip_stat(z, "xl/worksheets/sheet1.xml", 0, &st) == 0)
      estado.counters["xml_da_planilha_MiB"] = st.size / 1048576.0;
    zip_discard(z);
  }
  // Items are samples, so the reported rate is samples per second.
  estado.SetItemsProcessed(estado.iterations() * kAmostras);
}
BENCHMARK(BM_ExportarEmBranco)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ExportarComModelo(benchmark::State& estado) {
  if (modelo().isEmpty()) return estado.SkipWithError("python3-openpyxl needed for the template");
  const auto amostras = amostragem();
  const QString arquivo = pastaDeMedicao().filePath("Brivana-Amostragem144-modelo.xlsx");
  for (auto _ : estado)
    if (!exportar(amostras, modelo(), arquivo)) estado.SkipWithError("export failed");
  estado.SetItemsProcessed(estado.iterations() * kAmostras);
}
BENCHMARK(BM_ExportarComModelo)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MemoriaEmBranco(benchmark::State& estado) {
  medirMemoria(estado, {});
}
// One iteration, since the child does one export either way.
BENCHMARK(BM_MemoriaEmBranco)->Iterations(1);

void BM_MemoriaComModelo(benchmark::State& estado) {
  if (modelo().isEmpty()) return estado.SkipWithError("python3-openpyxl needed for the template");
  medirMemoria(estado, modelo());
}
BENCHMARK(BM_MemoriaComModelo)->Iterations(1);

// Reference: the sample rows as sheet XML built in memory beforehand, deflated by zlib at the
// same level into a buffer. Only the compression is timed.
void BM_ReferenciaSoZlib(benchmark::State& estado) {
  const auto amostras = amostragem();
  std::string xml;
  for (const RegistroAmostra& a : amostras) {
    // Row and cell references are fixed, so the text matches a real sheet only in size and shape,
    // not in content.
    xml += "<row r=\"1\"><c r=\"A1\"><v>";
    acrescentarInteiro(xml, a.SeqAmostra);
    xml += "</v></c>";
    const double v[] = {a.Tempo,    a.Forca1N,         a.Forca2N,    a.ForcaKGF,
                        a.Forca3N,  a.ForcaResultante, a.Aceleracao, a.Velocidade,
                        a.PosicaoM, a.PosicaoCM,       a.PotenciaW,  a.Gravidade};
    for (const double d : v) {
      xml += "<c r=\"B1\" s=\"8\"><v>";
      acrescentarReal(xml, d);
      xml += "</v></c>";
    }
    xml += "</row>";
  }
  // 256 KiB buffer reused for each chunk; compressed bytes are counted, not kept.
  std::vector<unsigned char> saida(256 * 1024);
  for (auto _ : estado) {
    z_stream z{};
    // Level 1 with windowBits −15 gives raw deflate with no zlib header.
    deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    z.next_in = reinterpret_cast<Bytef*>(xml.data());
    z.avail_in = static_cast<uInt>(xml.size());
    uLong total = 0;
    do {
      z.next_out = saida.data();
      z.avail_out = static_cast<uInt>(saida.size());
      deflate(&z, Z_FINISH);
      total += saida.size() - z.avail_out;
    } while (z.avail_out == 0);
    deflateEnd(&z);
    benchmark::DoNotOptimize(total);
  }
  estado.counters["xml_MiB"] = xml.size() / 1048576.0;
}
BENCHMARK(BM_ReferenciaSoZlib)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Checked before benchmark::Initialize, so the child does one export, prints and exits without
  // running any benchmark.
  if (argc == 3 && std::string(argv[1]) == "--memoria")
    return medirNesteProcesso(QString::fromLocal8Bit(argv[2]));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
