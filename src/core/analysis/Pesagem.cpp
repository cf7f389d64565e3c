#include "core/analysis/Pesagem.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPassosPorJanela = 10;

double media(const std::vector<double>& f, int a, int b) {
  double soma = 0;
  for (int i = a; i < b; ++i) soma += f[i];
  return soma / (b - a);
}

double desvio(const std::vector<double>& f, int a, int b, double m) {
  double soma = 0;
  for (int i = a; i < b; ++i) soma += (f[i] - m) * (f[i] - m);
  return std::sqrt(soma / (b - a));
}

}  // namespace

std::optional<JanelaQuieta> janelaMaisQuieta(const SerieForca& s, int de, int ate) {
  de = std::max(de, 0);
  ate = std::min(ate, s.tamanho());
  const int comprimento = s.amostras(kDuracaoPesagemS);
  if (ate - de < comprimento / 2 || ate - de < 2) return std::nullopt;

  const int largura = std::min(comprimento, ate - de);
  const int passo = std::max(1, largura / kPassosPorJanela);
  int melhor = de;
  double menorDesvio = -1;
  for (int a = de; a + largura <= ate; a += passo) {
    const double d = desvio(s.total, a, a + largura, media(s.total, a, a + largura));
    if (menorDesvio < 0 || d < menorDesvio) {
      menorDesvio = d;
      melhor = a;
    }
  }

  JanelaQuieta j;
  j.inicio = melhor;
  j.fim = melhor + largura;
  j.media = media(s.total, j.inicio, j.fim);
  j.desvio = menorDesvio;
  const int meio = j.inicio + largura / 2;
  j.deriva = media(s.total, meio, j.fim) - media(s.total, j.inicio, meio);
  for (const auto& p : s.plataformas) j.mediasPorPlataforma.push_back(media(p, j.inicio, j.fim));
  return j;
}

double limiteDesvioPesagem(double pesoN) {
  return std::max(3.0, 0.01 * std::abs(pesoN));
}

double limiteDerivaPesagem(double pesoN) {
  return std::max(3.0, 0.005 * std::abs(pesoN));
}
