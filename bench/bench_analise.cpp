// Analysis of a full-length two-platform trial (240 s at 600 Hz, 144,000 samples) holding 20
// countermovement jumps, against one bare pass that only sums the platforms and integrates.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/analysis/AnaliseSaltos.h"

namespace {

constexpr int kAmostras = 144000;
constexpr int kSaltos = 20;
constexpr double kPeso = 700.0;

// Twelve seconds per jump: standing with sway and noise, then a smooth countermovement (a dip to
// 40 % of the weight, a push to 240 %), a 0.5 s flight and a landing that settles.
std::vector<double> coleta() {
  std::vector<double> f;
  f.reserve(kAmostras);
  unsigned estado = 1;
  const auto ruido = [&estado] {
    estado = estado * 1664525u + 1013904223u;
    return 2.0 * (estado >> 8) / double(1u << 24) - 1.0;
  };
  const auto arco = [](int i, int n) { return std::sin(M_PI * i / n); };
  for (int s = 0; s < kSaltos; ++s) {
    for (int i = 0; i < 5400; ++i) f.push_back(kPeso + 3 * std::sin(i / 300.0) + ruido());
    for (int i = 0; i < 240; ++i) f.push_back(kPeso * (1 - 0.6 * arco(i, 240)) + ruido());
    for (int i = 0; i < 300; ++i) f.push_back(kPeso * (1 + 1.4 * arco(i, 300)) + ruido());
    for (int i = 0; i < 300; ++i) f.push_back(ruido());
    for (int i = 0; i < 960; ++i)
      f.push_back(kPeso * (1 + 2.0 * std::exp(-i / 60.0) * std::cos(i / 40.0)) + ruido());
  }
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

}  // namespace

BENCHMARK_MAIN();
