// The trial chart shown with a full-length trial, and redrawn after a resize, against the same
// points handed straight to Qt Charts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <QWindow>

#include <memory>
#include <random>
#include <vector>

#include "AmbienteDeMedicao.h"
#include "core/trial/Decimacao.h"
#include "gui/trial/GraficoAmostragem.h"

namespace {

constexpr int kAmostras = 144000;
const QSize kTamanho(1280, 640);
const QSize kOutroTamanho(1100, 560);

// Three forces of a 240 s trial: standing around 350 N on each platform, noise, and jumps.
const std::array<GraficoAmostragem::Amostras, 3>& Forcas() {
  static const auto forcas = [] {
    std::mt19937 gerador(11);
    std::normal_distribution<double> ruido(0.0, 4.0);
    std::vector<double> f1(kAmostras), f2(kAmostras), soma(kAmostras);
    for (int i = 0; i < kAmostras; ++i) {
      const double t = (i + 1) / 600.0;
      const double fase = std::fmod(t, 12.0);
      const double salto = fase > 9.0 && fase < 9.5 ? -350.0 : (fase > 9.5 && fase < 9.6 ? 900 : 0);
      f1[i] = 350.0 + salto + ruido(gerador);
      f2[i] = 340.0 + salto + ruido(gerador);
      soma[i] = f1[i] + f2[i];
    }
    using V = std::vector<double>;
    return std::array<GraficoAmostragem::Amostras, 3>{std::make_shared<const V>(std::move(f1)),
                                                      std::make_shared<const V>(std::move(f2)),
                                                      std::make_shared<const V>(std::move(soma))};
  }();
  return forcas;
}

void MostrarEEsperar(QWidget& janela) {
  janela.show();
  while (!janela.windowHandle() || !janela.windowHandle()->isExposed())
    QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

// Lays out what is pending and paints the whole view once, as a screen update would.
void Pintar(QWidget& janela) {
  QCoreApplication::processEvents();
  janela.repaint();
}

void Plotar(GraficoAmostragem& g) {
  const auto& forcas = Forcas();
  GraficoAmostragem::Lote lote(g);
  g.definirTituloSerie(0, QStringLiteral("Força 1 / Direita (N)"));
  g.definirTituloSerie(1, QStringLiteral("Força 2 / Esquerda (N)"));
  for (int i = 3; i < GraficoAmostragem::kSeries; ++i) g.mostrarNaLegenda(i, false);
  for (int i = 0; i < 3; ++i) g.definirAmostras(i, forcas[i]);
  g.definirAmostras(3, std::make_shared<const std::vector<double>>());
  g.definirTitulo(QStringLiteral("Gráfico"));
}

// The chart already on screen (as in the main window) receives a trial and paints it.
void BM_MostrarGrafico(benchmark::State& estado) {
  Forcas();
  GraficoAmostragem g;
  g.resize(kTamanho);
  MostrarEEsperar(g);
  for (auto _ : estado) {
    Plotar(g);
    Pintar(g);
    estado.PauseTiming();
    estado.counters["pontos_por_serie"] = static_cast<double>(g.serie(0)->count());
    g.limpar();
    Pintar(g);
    estado.ResumeTiming();
  }
}
BENCHMARK(BM_MostrarGrafico)->Unit(benchmark::kMillisecond);

// One resize of the window holding a full trial: new columns, new points, one paint.
void BM_RedesenharAposRedimensionar(benchmark::State& estado) {
  GraficoAmostragem g;
  g.resize(kTamanho);
  MostrarEEsperar(g);
  Plotar(g);
  Pintar(g);
  bool outro = false;
  for (auto _ : estado) {
    outro = !outro;
    g.resize(outro ? kOutroTamanho : kTamanho);
    Pintar(g);
  }
}
BENCHMARK(BM_RedesenharAposRedimensionar)->Unit(benchmark::kMillisecond);

// Reference: every sample of the three forces handed to plain QLineSeries in one replace() each,
// with the axes set once, then painted; and a resize of that chart.
struct GraficoIngenuo {
  QChartView vista;
  std::array<QLineSeries*, 3> series{};
  GraficoIngenuo() {
    auto* grafico = new QChart;
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    grafico->addAxis(x, Qt::AlignBottom);
    grafico->addAxis(y, Qt::AlignLeft);
    for (auto*& s : series) {
      s = new QLineSeries;
      grafico->addSeries(s);
      s->attachAxis(x);
      s->attachAxis(y);
      s->setPen(QPen(Qt::darkGreen, 1));
    }
    x->setRange(0, 240);
    y->setRange(-100, 1900);
    vista.setChart(grafico);
    vista.resize(kTamanho);
  }
  void plotar() {
    const auto& forcas = Forcas();
    for (int s = 0; s < 3; ++s) {
      QList<QPointF> pontos;
      pontos.reserve(kAmostras + 1);
      pontos.append(QPointF(0, 0));
      for (int i = 0; i < kAmostras; ++i) pontos.append(QPointF((i + 1) / 600.0, (*forcas[s])[i]));
      series[s]->replace(pontos);
    }
  }
};

void BM_ReferenciaTodosOsPontos(benchmark::State& estado) {
  Forcas();
  GraficoIngenuo g;
  MostrarEEsperar(g.vista);
  for (auto _ : estado) {
    g.plotar();
    Pintar(g.vista);
    estado.PauseTiming();
    for (auto* s : g.series) s->clear();
    Pintar(g.vista);
    estado.ResumeTiming();
  }
}
BENCHMARK(BM_ReferenciaTodosOsPontos)->Unit(benchmark::kMillisecond);

void BM_ReferenciaRedimensionar(benchmark::State& estado) {
  GraficoIngenuo g;
  MostrarEEsperar(g.vista);
  g.plotar();
  Pintar(g.vista);
  bool outro = false;
  for (auto _ : estado) {
    outro = !outro;
    g.vista.resize(outro ? kOutroTamanho : kTamanho);
    Pintar(g.vista);
  }
}
BENCHMARK(BM_ReferenciaRedimensionar)->Unit(benchmark::kMillisecond);

// The reduction alone: the three forces over the whole trial into 1,200 columns.
void BM_DecimarTresForcas(benchmark::State& estado) {
  const auto& forcas = Forcas();
  QList<QPointF> pontos;
  for (auto _ : estado) {
    for (const auto& f : forcas) {
      decimar({*f, GraficoAmostragem::kPeriodo, 1}, {0.0, 240.0, 1200}, pontos);
      benchmark::DoNotOptimize(pontos.data());
    }
  }
}
BENCHMARK(BM_DecimarTresForcas)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return ExecutarMedicoes<QApplication>(argc, argv);
}
