// Analysis of a full-length two-platform trial (240 s at 600 Hz, 144,000 samples) holding 20
// countermovement jumps, against one bare pass that only sums the platforms and integrates; the
// analysis window shown for that trial; the results export of 100 stored trials.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include <cmath>
#include <vector>

#include "AmbienteDeMedicao.h"
#include "PrincipalDeMedicao.h"
#include "core/analysis/AnaliseSaltos.h"
#include "core/analysis/ExportacaoResultados.h"
#include "core/records/ConjuntoAmostras.h"
#include "core/records/untDM.h"
#include "core/trial/GravacaoAmostragem.h"
#include "gui/analysis/untAnaliseSalto.h"

namespace {

constexpr int kAmostras = 144000;
constexpr int kSaltos = 20;
constexpr double kPeso = 700.0;

// Standing with sway and noise for `parado` samples, then a smooth countermovement (a dip to
// 40 % of the weight, a push to 240 %), a 0.5 s flight and a landing that settles (1.6 s).
void saltar(std::vector<double>& f, int parado, unsigned& estado) {
  const auto ruido = [&estado] {
    estado = estado * 1664525u + 1013904223u;
    return 2.0 * (estado >> 8) / double(1u << 24) - 1.0;
  };
  const auto arco = [](int i, int n) { return std::sin(M_PI * i / n); };
  for (int i = 0; i < parado; ++i) f.push_back(kPeso + 3 * std::sin(i / 300.0) + ruido());
  for (int i = 0; i < 240; ++i) f.push_back(kPeso * (1 - 0.6 * arco(i, 240)) + ruido());
  for (int i = 0; i < 300; ++i) f.push_back(kPeso * (1 + 1.4 * arco(i, 300)) + ruido());
  for (int i = 0; i < 300; ++i) f.push_back(ruido());
  for (int i = 0; i < 960; ++i)
    f.push_back(kPeso * (1 + 2.0 * std::exp(-i / 60.0) * std::cos(i / 40.0)) + ruido());
}

// Twelve seconds per jump, nine of them standing.
std::vector<double> coleta() {
  std::vector<double> f;
  f.reserve(kAmostras);
  unsigned estado = 1;
  for (int s = 0; s < kSaltos; ++s) saltar(f, 5400, estado);
  return f;
}

EntradaAnalise entrada() {
  const std::vector<double> total = coleta();
  EntradaAnalise e;
  e.forcasN.assign(2, {});
  for (double v : total) {
    e.forcasN[0].push_back(0.45 * v);
    e.forcasN[1].push_back(0.55 * v);
  }
  e.lados = {"Direita", "Esquerda"};
  return e;
}

void BM_AnalisarColetaDe20Saltos(benchmark::State& estado) {
  const EntradaAnalise e = entrada();
  size_t saltos = 0;
  for (auto _ : estado) {
    const ResultadoAnalise r = analisarSaltos(e);
    saltos = r.saltos.size();
    benchmark::DoNotOptimize(r.saltos.data());
  }
  estado.counters["saltos"] = static_cast<double>(saltos);
  estado.SetItemsProcessed(estado.iterations() * kAmostras);
}
BENCHMARK(BM_AnalisarColetaDe20Saltos)->Unit(benchmark::kMillisecond);

// Reference: the least any impulse analysis does, one pass summing and integrating every sample.
void BM_ReferenciaSomaEIntegracao(benchmark::State& estado) {
  const EntradaAnalise e = entrada();
  for (auto _ : estado) {
    std::vector<double> v(kAmostras);
    double anterior = e.forcasN[0][0] + e.forcasN[1][0];
    for (int i = 1; i < kAmostras; ++i) {
      const double atual = e.forcasN[0][i] + e.forcasN[1][i];
      v[i] = v[i - 1] + (0.5 * (anterior + atual) - kPeso) * (9.81 / kPeso / 600.0);
      anterior = atual;
    }
    benchmark::DoNotOptimize(v.data());
  }
  estado.SetItemsProcessed(estado.iterations() * kAmostras);
}
BENCHMARK(BM_ReferenciaSomaEIntegracao)->Unit(benchmark::kMillisecond);

// Stores a trial of two platforms sharing `total` 45 % / 55 %, sides right and left.
bool gravar(TfrmDM& dm, qint64 avaliacao, const std::vector<double>& total) {
  RegistroAvaliacao a;
  a.Avaliacao = avaliacao;
  a.Avaliado = 1;
  a.Data = QDateTime(QDate(2024, 1, 1), QTime(8, 0));
  a.Avaliador = QStringLiteral("0");
  a.Peso = 71.4;
  a.LateralP1 = QStringLiteral("Direita");
  a.LateralP2 = QStringLiteral("Esquerda");
  std::vector<RegistroAmostra> linhas(total.size());
  for (size_t i = 0; i < total.size(); ++i) {
    RegistroAmostra& r = linhas[i];
    r.Avaliacao = avaliacao;
    r.SeqAmostra = static_cast<qint64>(i) + 1;
    r.Tempo = r.SeqAmostra / 600.0;
    r.Forca1N = 0.45 * total[i];
    r.Forca2N = 0.55 * total[i];
    r.Forca3N = total[i];
  }
  return GravarAmostragem(dm, a, linhas).ok;
}

QString banco(const char* nome) {
  const QString caminho = CasaDeMedicao().path() + '/' + nome;
  QFile::remove(caminho);
  return caminho;
}

// From the press of the browser's button to the window painted: the trial taken from the data
// module's samples, analysed, drawn and its table filled.
void BM_JanelaDeAnaliseCom20Saltos(benchmark::State& estado) {
  TfrmDM dm(banco("janela.db"));
  if (!gravar(dm, 1, coleta())) {
    estado.SkipWithError("could not store the trial");
    return;
  }
  ConjuntoAmostras& amostras = dm.qAvaliacoesDados();
  amostras.close();
  amostras.definirParametro(QStringLiteral("AVALIACAO"), 1);
  if (!dm.qAvaliacoes().locate(QStringLiteral("Avaliacao"), 1) || !amostras.open()) {
    estado.SkipWithError("could not read the trial");
    return;
  }
  PrincipalDeMedicao principal;
  for (auto _ : estado) {
    QTimer::singleShot(0, [] {
      if (QWidget* janela = QApplication::activeModalWidget()) {
        janela->repaint();
        janela->close();
      }
    });
    ExecutarAnaliseSalto(principal, dm, nullptr);
  }
}
BENCHMARK(BM_JanelaDeAnaliseCom20Saltos)->Unit(benchmark::kMillisecond);

// 100 trials of 6 s on two platforms, one countermovement jump each: read, analysed, written as
// a workbook and a text file.
void BM_ExportarResultadosDe100Amostragens(benchmark::State& estado) {
  TfrmDM dm(banco("resultados.db"));
  QList<qint64> avaliacoes;
  unsigned semente = 7;
  for (qint64 n = 1; n <= 100; ++n) {
    std::vector<double> f;
    saltar(f, 900, semente);
    f.resize(3600, kPeso);
    if (!gravar(dm, n, f)) {
      estado.SkipWithError("could not store the trials");
      return;
    }
    avaliacoes << n;
  }
  const QString base = CasaDeMedicao().path() + "/resultados";
  for (auto _ : estado) {
    const Resultado r = exportarResultados(dm.conexao(), avaliacoes, base + ".xlsx", base + ".csv");
    if (!r.ok) estado.SkipWithError(r.erro.toStdString().c_str());
  }
}
BENCHMARK(BM_ExportarResultadosDe100Amostragens)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return ExecutarMedicoes<QApplication>(argc, argv);
}
