/*
 * Computes the per-sample forces of platforms 1 and 2 and their sum into shared vectors, then
 * configures the chart inside one Lote. The Lote is destroyed at the function's end, so titles,
 * legend flags and the four series' samples are reduced and drawn in a single pass.
 */
#include "gui/trial/PlotagemAmostragem.h"

#include <memory>
#include <vector>

#include "core/trial/Dados.h"
#include "core/trial/Processamento.h"
#include "gui/trial/GraficoAmostragem.h"

void PlotarAmostragem(GraficoAmostragem& grafico, const TDados& dados,
                      const ParametrosPlataformas& parametros) {
  // A negative sample count becomes 0, so the vectors are empty rather than being sized from a
  // negative value.
  const int amostras = std::max(dados.Amostras, 0);
  auto f1 = std::make_shared<std::vector<double>>(amostras);
  auto f2 = std::make_shared<std::vector<double>>(amostras);
  auto f3 = std::make_shared<std::vector<double>>(amostras);
  // Samples are numbered from 1, as ForcaDaPlataforma takes them, and stored at index i − 1.
  // Sample 1 therefore plots at x = kPeriodo.
  for (int i = 1; i <= amostras; ++i) {
    (*f1)[i - 1] = ForcaDaPlataforma(dados, parametros, 1, i);
    (*f2)[i - 1] = ForcaDaPlataforma(dados, parametros, 2, i);
    (*f3)[i - 1] = (*f1)[i - 1] + (*f2)[i - 1];
  }
  GraficoAmostragem::Lote lote(grafico);
  for (int n = 1; n <= 2; ++n)
    grafico.definirTituloSerie(
        n - 1, QStringLiteral("Força %1 / %2 (N)").arg(n).arg(parametros.plataforma(n).Lateral));
  grafico.mostrarNaLegenda(0, parametros.plataforma(1).Ativa);
  grafico.mostrarNaLegenda(1, parametros.plataforma(2).Ativa);
  grafico.mostrarNaLegenda(2, true);
  // Series 3 to 10 are left out of the legend, though the chart still draws any points they hold.
  for (int s = 3; s < GraficoAmostragem::kSeries; ++s) grafico.mostrarNaLegenda(s, false);
  grafico.definirAmostras(0, f1);
  grafico.definirAmostras(1, f2);
  grafico.definirAmostras(2, f3);
  // An empty vector leaves series 3 with no samples in place of whatever it held before.
  grafico.definirAmostras(3, std::make_shared<std::vector<double>>());
  grafico.definirTitulo(QStringLiteral("Gráfico"));
}
