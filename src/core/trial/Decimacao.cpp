#include "core/trial/Decimacao.h"

#include <algorithm>
#include <cmath>

namespace {

using Indice = std::int64_t;

// Index of the first sample at or after the fractional sample position u, kept within [0, n].
Indice primeiraEmOuApos(double u, Indice n) {
  if (!(u > 0.0)) return 0;
  if (u >= static_cast<double>(n)) return n;
  return std::min(static_cast<Indice>(std::ceil(u)), n);
}

// One past the last sample at or before the fractional sample position u, kept within [0, n].
Indice alemDaUltimaAte(double u, Indice n) {
  if (!(u >= 0.0)) return 0;
  if (u >= static_cast<double>(n - 1)) return n;
  return static_cast<Indice>(std::floor(u)) + 1;
}

class Saida {
 public:
  Saida(const SerieUniforme& serie, QList<QPointF>& pontos) : serie_(serie), pontos_(pontos) {}

  void ponto(Indice k) {
    pontos_.append(QPointF(static_cast<double>(serie_.primeiroIndice + k) * serie_.periodo,
                           serie_.valores[static_cast<std::size_t>(k)]));
  }

  // Samples [a, b) of one pixel column.
  void coluna(Indice a, Indice b) {
    if (b - a <= 4) {
      for (Indice k = a; k < b; ++k) ponto(k);
      return;
    }
    const double* v = serie_.valores.data();
    Indice menor = a;
    Indice maior = a;
    for (Indice k = a + 1; k < b; ++k) {
      if (v[k] < v[menor]) menor = k;
      if (v[k] > v[maior]) maior = k;
    }
    const Indice ultimo = b - 1;
    ponto(a);
    const Indice primeiroExtremo = std::min(menor, maior);
    const Indice segundoExtremo = std::max(menor, maior);
    if (primeiroExtremo != a && primeiroExtremo != ultimo) ponto(primeiroExtremo);
    if (segundoExtremo != primeiroExtremo && segundoExtremo != a && segundoExtremo != ultimo)
      ponto(segundoExtremo);
    ponto(ultimo);
  }

 private:
  const SerieUniforme& serie_;
  QList<QPointF>& pontos_;
};

}  // namespace

void decimar(const SerieUniforme& serie, const FaixaDeDesenho& faixa, QList<QPointF>& pontos) {
  pontos.clear();
  const auto n = static_cast<Indice>(serie.valores.size());
  if (n == 0 || !(serie.periodo > 0.0) || !(faixa.xFim >= faixa.xInicio)) return;
  const int colunas = std::max(faixa.colunas, 1);

  // Positions in units of samples, counted from valores[0].
  const double uInicio = faixa.xInicio / serie.periodo - static_cast<double>(serie.primeiroIndice);
  const double uFim = faixa.xFim / serie.periodo - static_cast<double>(serie.primeiroIndice);
  const Indice inicio = primeiraEmOuApos(uInicio, n);
  const Indice fim = std::max(inicio, alemDaUltimaAte(uFim, n));

  pontos.reserve(4 * colunas + 2);
  Saida saida(serie, pontos);
  if (inicio > 0) saida.ponto(inicio - 1);
  // Column c holds the samples from u = uInicio + c × passo up to the next column's start; each
  // boundary is computed once, so every sample lands in exactly one column.
  const double passo = (uFim - uInicio) / colunas;
  Indice a = inicio;
  for (int c = 1; c <= colunas && a < fim; ++c) {
    const Indice b =
        c == colunas ? fim : std::clamp(primeiraEmOuApos(uInicio + c * passo, n), a, fim);
    if (b > a) saida.coluna(a, b);
    a = b;
  }
  if (fim < n) saida.ponto(fim);
}
