/*
 * Finds a window of quiet standing for the weighing. janelaDePesagem slides a window of
 * kDuracaoPesagemS, or the whole stretch when that is shorter, across [de, ate). Each step is
 * about a tenth of the width, and each position's mean and standard deviation of the total force
 * is recorded. It picks one position by the EscolhaJanela rule and returns that window's
 * statistics. Both limits scale with the weight and never go below 3 N.
 */
#include "core/analysis/Pesagem.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPassosPorJanela = 10;
constexpr double kFolgaRelativa = 1.5;
constexpr double kFolgaAbsolutaN = 0.5;
constexpr double kFolgaLimite = 2.0;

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

std::optional<JanelaQuieta> janelaDePesagem(const SerieForca& s, int de, int ate,
                                            EscolhaJanela escolha) {
  de = std::max(de, 0);
  ate = std::min(ate, s.tamanho());
  const int comprimento = s.amostras(kDuracaoPesagemS);
  // Example at 600 Hz: comprimento is 150, so the stretch needs at least 75 samples.
  if (ate - de < comprimento / 2 || ate - de < 2) return std::nullopt;

  const int largura = std::min(comprimento, ate - de);
  const int passo = std::max(1, largura / kPassosPorJanela);
  std::vector<double> medias, desvios;
  for (int a = de; a + largura <= ate; a += passo) {
    medias.push_back(media(s.total, a, a + largura));
    desvios.push_back(desvio(s.total, a, a + largura, medias.back()));
  }
  const double menor = *std::min_element(desvios.begin(), desvios.end());
  // Example: menor 2 N gives aceito 3.5 N. At 800 N, twice the limit is 16 N, so PrimeiraFirme
  // takes the first window at or under 16 N. If no window qualifies, the last one is taken.
  const double aceito = kFolgaRelativa * menor + kFolgaAbsolutaN;
  size_t k = 0;
  while (k + 1 < desvios.size() &&
         (escolha == EscolhaJanela::MaisFirme
              ? desvios[k] > menor
              : desvios[k] > std::max(aceito, kFolgaLimite * limiteDesvioPesagem(medias[k]))))
    ++k;
  const int escolhida = de + static_cast<int>(k) * passo;

  JanelaQuieta j;
  j.inicio = escolhida;
  j.fim = escolhida + largura;
  j.media = media(s.total, j.inicio, j.fim);
  j.desvio = desvios[k];
  const int meio = j.inicio + largura / 2;
  j.deriva = media(s.total, meio, j.fim) - media(s.total, j.inicio, meio);
  for (const auto& p : s.plataformas) j.mediasPorPlataforma.push_back(media(p, j.inicio, j.fim));
  return j;
}

double limiteDesvioPesagem(double pesoN) {
  // Example: 800 N gives 8 N, while 200 N gives the 3 N floor.
  return std::max(3.0, 0.01 * std::abs(pesoN));
}

double limiteDerivaPesagem(double pesoN) {
  return std::max(3.0, 0.005 * std::abs(pesoN));
}
