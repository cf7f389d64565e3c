#include "core/analysis/Voos.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kVooMinimoS = 0.1;     // 1.2 cm of jump height
constexpr double kToqueBreveS = 0.05;   // a touch this short does not end a flight
constexpr double kMargemBordaS = 0.02;  // edges of a flight left out of its noise
constexpr double kRuidoMinimoS = 0.1;   // flight needed to measure the noise
constexpr double kMargemMinimaN = 5.0;  // above the empty level, whatever the noise
constexpr double kDesviosRuido = 5.0;

struct Trecho {
  int inicio;
  int fim;
  bool toque;
};

std::vector<Trecho> trechosAbaixo(const std::vector<double>& f, double limiar) {
  std::vector<Trecho> r;
  const int n = static_cast<int>(f.size());
  for (int i = 0; i < n;) {
    if (f[i] >= limiar) {
      ++i;
      continue;
    }
    int j = i;
    while (j < n && f[j] < limiar) ++j;
    r.push_back({i, j, false});
    i = j;
  }
  return r;
}

double limiarDoRuido(const SerieForca& s, const Trecho& t) {
  const int borda = s.amostras(kMargemBordaS);
  const int a = t.inicio + borda;
  const int b = t.fim - borda;
  if (b - a < s.amostras(kRuidoMinimoS)) return kLimiarForaN;
  double soma = 0, soma2 = 0;
  for (int i = a; i < b; ++i) soma += s.total[i];
  const double media = soma / (b - a);
  for (int i = a; i < b; ++i) soma2 += (s.total[i] - media) * (s.total[i] - media);
  const double desvio = std::sqrt(soma2 / (b - a));
  return std::min(kLimiarForaN, media + std::max(kDesviosRuido * desvio, kMargemMinimaN));
}

}  // namespace

std::vector<TrechoFora> encontrarTrechosFora(const SerieForca& s) {
  const int n = s.tamanho();
  std::vector<Trecho> brutos = trechosAbaixo(s.total, kLimiarForaN);

  std::vector<Trecho> unidos;
  for (const Trecho& t : brutos) {
    if (!unidos.empty() && t.inicio - unidos.back().fim < s.amostras(kToqueBreveS)) {
      unidos.back().fim = t.fim;
      unidos.back().toque = true;
    } else {
      unidos.push_back(t);
    }
  }

  std::vector<TrechoFora> r;
  for (const Trecho& t : unidos) {
    const bool inicia = t.inicio == 0;
    const bool termina = t.fim == n;
    if (t.fim - t.inicio < s.amostras(kVooMinimoS) && !termina) continue;
    TrechoFora v;
    v.limiarN = limiarDoRuido(s, t);
    v.iniciaColeta = inicia;
    v.terminaColeta = termina;
    v.contatoNoMeio = t.toque;
    // The 20 N crossings bracket the flight; its own threshold moves each edge to where the
    // force really reaches the empty level.
    v.inicio = t.inicio;
    while (!inicia && v.inicio < t.fim - 1 && s.total[v.inicio] >= v.limiarN) ++v.inicio;
    v.fim = t.fim;
    while (!termina && v.fim > v.inicio + 1 && s.total[v.fim - 1] >= v.limiarN) --v.fim;
    r.push_back(v);
  }
  return r;
}
