#include "gui/trial/GraficoAmostragem.h"

#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "core/trial/Decimacao.h"

namespace {

struct Desenho {
  const char* titulo;
  QColor cor;
};

const std::array<Desenho, GraficoAmostragem::kSeries> kDesenhos{{
    {"Força 1 (N)", QColor(0, 128, 0)},
    {"Força 2 (N)", QColor(230, 0, 0)},
    {"Força 3 (N)", QColor(0, 0, 255)},
    {"Força 3 (kgf)", QColor(255, 158, 62)},
    {"Força Resultante (N)", QColor(128, 128, 128)},
    {"Aceleração (m/s^2)", QColor(255, 0, 255)},
    {"Velocidade (m/s)", QColor(0, 128, 128)},
    {"Posição (m)", QColor(0, 0, 128)},
    {"Posição (cm)", QColor(128, 0, 0)},
    {"Potencia (w)", QColor(79, 166, 255)},
    {"Gravidade (g)", QColor(0, 0, 0)},
}};

constexpr int kMargem = 2;
const QColor kPrata(192, 192, 192);

// 1, 2 or 5 times a power of ten, giving about `intervalos` steps over `extensao`.
double passoRedondo(double extensao, int intervalos) {
  const double bruto = extensao / std::max(intervalos, 1);
  const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
  for (double fator : {1.0, 2.0, 5.0})
    if (fator * potencia >= bruto) return fator * potencia;
  return 10.0 * potencia;
}

// The range with ticks on multiples of a round step, labelled with as many decimals as the step
// needs, kept within the axis' own bounds: "###0" shows none, "#,##0.0##" one to three.
void ajustarEixo(QValueAxis& eixo, double minimo, double maximo, double pixels,
                 double pixelsPorMarca, int minimoCasas) {
  const double passo = passoRedondo(maximo - minimo, static_cast<int>(pixels / pixelsPorMarca));
  const int casas =
      std::clamp(static_cast<int>(-std::floor(std::log10(passo) + 1e-9)), minimoCasas, 3);
  // Qt makes a label and a grid line for every tick at once: the step grows before the range and
  // shrinks after it, so that no moment in between has thousands of ticks.
  if (passo > eixo.tickInterval()) eixo.setTickInterval(passo);
  eixo.setRange(minimo, maximo);
  eixo.setTickInterval(passo);
  eixo.setLabelFormat(QStringLiteral("%.%1f").arg(casas));
}

QValueAxis* novoEixo(const QString& titulo) {
  auto* eixo = new QValueAxis;
  eixo->setLineVisible(false);
  eixo->setGridLinePen(QPen(kPrata, 1, Qt::DotLine));
  eixo->setTitleText(titulo);
  eixo->setTickType(QValueAxis::TicksDynamic);
  eixo->setTickAnchor(0.0);
  eixo->setMinorTickCount(0);
  return eixo;
}

}  // namespace

// The chart is handed to the view at construction: setChart() would leave the view's own first
// chart behind, undeleted.
GraficoAmostragem::GraficoAmostragem(QWidget* parent) : QChartView(new QChart, parent) {
  QChart* grafico = chart();
  grafico->setBackgroundBrush(Qt::white);
  grafico->setBackgroundRoundness(0);
  grafico->setDropShadowEnabled(false);
  grafico->layout()->setContentsMargins(0, 0, 0, 0);
  grafico->setAnimationOptions(QChart::NoAnimation);
  QFont fonteTitulo(QStringLiteral("Arial"));
  fonteTitulo.setPixelSize(11);
  grafico->setTitleFont(fonteTitulo);
  grafico->setTitleBrush(Qt::black);
  // Numbers read as in Brazil: comma decimals, dot thousands.
  grafico->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
  grafico->setLocalizeNumbers(true);

  QLegend* legenda = grafico->legend();
  legenda->setAlignment(Qt::AlignBottom);
  legenda->setMarkerShape(QLegend::MarkerShapeRectangle);
  legenda->setBackgroundVisible(true);
  legenda->setColor(Qt::white);
  legenda->setPen(QPen(kPrata, 1, Qt::DotLine));
  // The colour box follows the legend font's height: at 10 pixels it is about 10 wide.
  QFont fonteLegenda = legenda->font();
  fonteLegenda.setPixelSize(10);
  legenda->setFont(fonteLegenda);

  eixoX_ = novoEixo(QStringLiteral("(s)"));
  // The value axis' title is written horizontally beside the axis, which Qt Charts cannot do:
  // the axis keeps the title text and our own item draws it.
  eixoY_ = novoEixo(QStringLiteral("(N)"));
  eixoY_->setTitleVisible(false);
  grafico->addAxis(eixoX_, Qt::AlignBottom);
  grafico->addAxis(eixoY_, Qt::AlignLeft);
  tituloValores_ = new QGraphicsSimpleTextItem(eixoY_->titleText(), grafico);
  tituloValores_->setFont(eixoY_->titleFont());
  const int larguraTitulo = static_cast<int>(std::ceil(tituloValores_->boundingRect().width()));
  grafico->setMargins(QMargins(kMargem + larguraTitulo + 4, kMargem, kMargem, kMargem));

  for (int i = 0; i < kSeries; ++i) {
    auto* linha = new QLineSeries;
    linha->setName(QString::fromUtf8(kDesenhos[i].titulo));
    grafico->addSeries(linha);
    linha->attachAxis(eixoX_);
    linha->attachAxis(eixoY_);
    // After addSeries, which paints the series in the theme's colours.
    linha->setPen(QPen(kDesenhos[i].cor, 1));
    series_[i].linha = linha;
  }
  setBackgroundBrush(Qt::white);
  setRubberBand(QChartView::HorizontalRubberBand);

  connect(eixoX_, &QValueAxis::rangeChanged, this, &GraficoAmostragem::aoMudarFaixaDoTempo);
  connect(grafico, &QChart::plotAreaChanged, this, [this] {
    posicionarTituloValores();
    if (!ajustando_ && colunasDoGrafico() != colunas_) atualizar();
  });
  marcarTodas();
  atualizar();
}

GraficoAmostragem::Lote::~Lote() {
  if (--grafico_.lotes_ == 0) grafico_.atualizar();
}

QLineSeries* GraficoAmostragem::serie(int indice) const {
  return series_.at(indice).linha;
}

void GraficoAmostragem::definirTituloSerie(int indice, const QString& titulo) {
  series_.at(indice).linha->setName(titulo);
}

void GraficoAmostragem::definirAmostras(int indice, Amostras amostras, bool comOrigem) {
  Serie& s = series_.at(indice);
  s.amostras = std::move(amostras);
  s.comOrigem = comOrigem;
  pendentes_.set(indice);
  if (lotes_ == 0) atualizar();
}

void GraficoAmostragem::mostrarNaLegenda(int indice, bool mostrar) {
  series_.at(indice).naLegenda = mostrar;
  atualizarLegenda(indice);
}

void GraficoAmostragem::mostrarSerie(int indice, bool visivel) {
  series_.at(indice).linha->setVisible(visivel);
  atualizarLegenda(indice);
  eixosPendentes_ = true;
  if (lotes_ == 0) atualizar();
}

void GraficoAmostragem::definirTitulo(const QString& titulo) {
  chart()->setTitle(titulo);
}

void GraficoAmostragem::limpar() {
  for (Serie& s : series_) {
    s.amostras.reset();
    s.comOrigem = false;
  }
  ampliacao_.reset();
  marcarTodas();
  if (lotes_ == 0) atualizar();
}

void GraficoAmostragem::ampliar(double xInicio, double xFim) {
  if (!(xFim > xInicio)) return;
  ampliacao_ = std::pair(xInicio, xFim);
  marcarTodas();
  if (lotes_ == 0) atualizar();
}

void GraficoAmostragem::desfazerAmpliacao() {
  ampliacao_.reset();
  marcarTodas();
  if (lotes_ == 0) atualizar();
}

void GraficoAmostragem::mousePressEvent(QMouseEvent* evento) {
  // Only the left button starts something (the rubber band); QChartView 6.4 crashes on other
  // buttons pressed where no chart item lies.
  if (evento->button() != Qt::LeftButton) {
    evento->accept();
    return;
  }
  QChartView::mousePressEvent(evento);
}

void GraficoAmostragem::mouseReleaseEvent(QMouseEvent* evento) {
  // Qt would zoom out by half on a right click; here it shows the whole trial.
  if (evento->button() == Qt::RightButton) {
    desfazerAmpliacao();
    evento->accept();
    return;
  }
  QChartView::mouseReleaseEvent(evento);
}

void GraficoAmostragem::mouseDoubleClickEvent(QMouseEvent* evento) {
  desfazerAmpliacao();
  evento->accept();
}

double GraficoAmostragem::fimDosDados() const {
  qsizetype amostras = 0;
  for (const Serie& s : series_)
    if (s.amostras) amostras = std::max(amostras, static_cast<qsizetype>(s.amostras->size()));
  return static_cast<double>(amostras) * kPeriodo;
}

std::pair<double, double> GraficoAmostragem::faixaVisivel() const {
  if (ampliacao_) return *ampliacao_;
  // With only the origin points there is no time to show; one second keeps the axis valid.
  const double fim = fimDosDados();
  return {0.0, fim > 0.0 ? fim : 1.0};
}

int GraficoAmostragem::colunasDoGrafico() const {
  const double largura = chart()->plotArea().width() * devicePixelRatioF();
  return std::max(1, static_cast<int>(std::ceil(largura)));
}

void GraficoAmostragem::marcarTodas() {
  pendentes_.set();
  eixosPendentes_ = true;
}

void GraficoAmostragem::reduzir(Serie& s, double xInicio, double xFim) {
  if (s.amostras)
    decimar({*s.amostras, kPeriodo, 1}, {xInicio, xFim, colunas_}, s.pontos);
  else
    s.pontos.clear();
  // The origin is drawn when in range, or as the neighbour that takes the line to the left edge.
  if (s.comOrigem && xInicio < kPeriodo && (s.pontos.isEmpty() || s.pontos.first().x() == kPeriodo))
    s.pontos.prepend(QPointF(0.0, 0.0));
  s.temValores = false;
  for (const QPointF& p : std::as_const(s.pontos)) {
    if (p.x() < xInicio || p.x() > xFim) continue;
    s.yMinimo = s.temValores ? std::min(s.yMinimo, p.y()) : p.y();
    s.yMaximo = s.temValores ? std::max(s.yMaximo, p.y()) : p.y();
    s.temValores = true;
  }
}

void GraficoAmostragem::atualizar() {
  // Another trial's length shows the whole of it.
  const double fim = fimDosDados();
  if (fim != fimDesenhado_) {
    fimDesenhado_ = fim;
    ampliacao_.reset();
    marcarTodas();
  }
  if (colunasDoGrafico() != colunas_) pendentes_.set();
  if (pendentes_.none() && !eixosPendentes_) return;
  colunas_ = colunasDoGrafico();
  const auto [xInicio, xFim] = faixaVisivel();
  for (int i = 0; i < kSeries; ++i)
    if (pendentes_.test(i)) reduzir(series_[i], xInicio, xFim);
  std::bitset<kSeries> recolocar = pendentes_;
  pendentes_.reset();
  eixosPendentes_ = false;

  const FaixasDosEixos faixas = faixasDosEixos();
  // Qt Charts lays every line out again (an outline of all its points) when the ranges or the
  // plot's size change. The lines are emptied meanwhile, so only the final points are laid out.
  if (faixas != FaixasDosEixos{eixoX_->min(), eixoX_->max(), eixoY_->min(), eixoY_->max()}) {
    for (int i = 0; i < kSeries; ++i) {
      if (series_[i].linha->count() == 0) continue;
      series_[i].linha->clear();
      recolocar.set(i);
    }
  }
  ajustando_ = true;
  ajustarEixos(faixas);
  // New labels may widen or narrow the plot: settled now, before the points go in.
  chart()->layout()->activate();
  ajustando_ = false;
  if (colunasDoGrafico() != colunas_) {
    colunas_ = colunasDoGrafico();
    for (int i = 0; i < kSeries; ++i) reduzir(series_[i], xInicio, xFim);
    recolocar.set();
  }
  for (int i = 0; i < kSeries; ++i)
    if (recolocar.test(i)) series_[i].linha->replace(series_[i].pontos);
}

GraficoAmostragem::FaixasDosEixos GraficoAmostragem::faixasDosEixos() const {
  const auto [xInicio, xFim] = faixaVisivel();
  bool temValores = false;
  double yMinimo = 0.0;
  double yMaximo = 0.0;
  for (const Serie& s : series_) {
    if (!s.temValores || !s.linha->isVisible()) continue;
    yMinimo = temValores ? std::min(yMinimo, s.yMinimo) : s.yMinimo;
    yMaximo = temValores ? std::max(yMaximo, s.yMaximo) : s.yMaximo;
    temValores = true;
  }
  const double folga = yMaximo > yMinimo ? 0.05 * (yMaximo - yMinimo) : 1.0;
  return {xInicio, xFim, yMinimo - folga, yMaximo + folga};
}

void GraficoAmostragem::ajustarEixos(const FaixasDosEixos& faixas) {
  const QRectF area = chart()->plotArea();
  ajustarEixo(*eixoX_, faixas.xMinimo, faixas.xMaximo, area.width(), 60.0, 0);
  ajustarEixo(*eixoY_, faixas.yMinimo, faixas.yMaximo, area.height(), 40.0, 1);
}

void GraficoAmostragem::resizeEvent(QResizeEvent* evento) {
  // The same for a new size: the lines are emptied while Qt Charts lays the chart out again.
  for (int i = 0; i < kSeries; ++i) {
    if (series_[i].linha->count() == 0) continue;
    series_[i].linha->clear();
    pendentes_.set(i);
  }
  ajustando_ = true;
  QChartView::resizeEvent(evento);
  chart()->layout()->activate();
  ajustando_ = false;
  atualizar();
}

void GraficoAmostragem::atualizarLegenda(int indice) {
  const Serie& s = series_[indice];
  for (QLegendMarker* marcador : chart()->legend()->markers(s.linha))
    marcador->setVisible(s.naLegenda && s.linha->isVisible());
  // The legend spaces its entries only when laid out again.
  chart()->legend()->layout()->invalidate();
}

void GraficoAmostragem::posicionarTituloValores() {
  const QRectF area = chart()->plotArea();
  const QRectF texto = tituloValores_->boundingRect();
  tituloValores_->setPos(kMargem, area.center().y() - texto.height() / 2);
}

void GraficoAmostragem::aoMudarFaixaDoTempo(double minimo, double maximo) {
  // The rubber band zooms by setting the time axis; our own settings pass through untouched.
  if (ajustando_) return;
  ampliar(minimo, maximo);
}
