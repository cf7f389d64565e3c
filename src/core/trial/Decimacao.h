#pragma once

#include <QList>
#include <QPointF>

#include <cstdint>
#include <span>

// A series sampled at a fixed period: valores[k] lies at x = (primeiroIndice + k) × periodo.
struct SerieUniforme {
  std::span<const double> valores;
  double periodo = 1.0;
  std::int64_t primeiroIndice = 0;
};

// The x range of a plot and how many pixel columns it spans.
struct FaixaDeDesenho {
  double xInicio = 0.0;
  double xFim = 0.0;
  int colunas = 1;
};

// Replaces `pontos` with what a line plot of `serie` over `faixa` needs: for each pixel column the
// first, lowest, highest and last samples in it, in x order, so the drawn line keeps the exact
// envelope and joins the columns where the samples do; a column of four samples or fewer keeps
// them all. One sample on each side just outside the range is added so that the line reaches
// both edges of the plot. Reads only the samples in the range and reuses the capacity of `pontos`.
// An empty or reversed range, or a period that is not positive, gives no points.
void decimar(const SerieUniforme& serie, const FaixaDeDesenho& faixa, QList<QPointF>& pontos);
