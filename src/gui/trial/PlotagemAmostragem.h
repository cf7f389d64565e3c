#pragma once

class GraficoAmostragem;
struct ParametrosPlataformas;
struct TDados;

// The forces of the trial in memory on the trial chart: platform 1, platform 2 and their sum, in
// newtons against time, with the titles and legend entries the platforms' sides and states give.
void PlotarAmostragem(GraficoAmostragem& grafico, const TDados& dados,
                      const ParametrosPlataformas& parametros);
