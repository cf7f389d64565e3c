/*
 * Draws a trial's force curves in a Qt chart and frames them around a jump's events. definirForcas
 * stores the summed series, plus each platform's when there are two, and resets the framing.
 * mostrarSalto turns the events into labelled markers and shaded phases and picks the x range.
 * redesenhar then decimates each series to the plot's pixel width and sets both axes. Phases are
 * painted in the view's background and markers in its foreground, both mapped to scene coordinates
 * on every paint. figura rebuilds the same state on a hidden copy to render an image.
 */
#include "gui/analysis/GraficoAnalise.h"

#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/analysis/ResultadoAnalise.h"
#include "core/trial/Decimacao.h"

namespace {

// The trial chart's colours: the sum blue, platform 1 green, platform 2 red.
const std::array<QColor, 3> kCores{QColor(0, 0, 255), QColor(0, 128, 0), QColor(230, 0, 0)};
const QColor kPrata(192, 192, 192);

// Standing before and settling after the jump that the framing keeps in view.
constexpr double kAntesS = 0.6;
constexpr double kDepoisS = 0.6;

// Rows of event labels above the plot.
constexpr int kLinhasDeRotulos = 4;

// 1, 2 or 5 times a power of ten, giving about `marcas` ticks over `extensao`.
double passoDasMarcas(double extensao, int marcas) {
  // The 1e-6 floor keeps log10 finite for an empty range. For 3.2 s over 8 ticks: raw 0.4, scale
  // 0.1, fraction 4, so the step is 0.5.
  const double bruto = std::max(extensao, 1e-6) / marcas;
  const double escala = std::pow(10.0, std::floor(std::log10(bruto)));
  const double fracao = bruto / escala;
  return escala * (fracao <= 1 ? 1 : fracao <= 2 ? 2 : fracao <= 5 ? 5 : 10);
}

QValueAxis* novoEixo(const QString& titulo) {
  auto* eixo = new QValueAxis;
  eixo->setLineVisible(false);
  eixo->setGridLinePen(QPen(kPrata, 1, Qt::DotLine));
  eixo->setTitleText(titulo);
  return eixo;
}

}  // namespace

GraficoAnalise::GraficoAnalise(QWidget* pai) : QChartView(new QChart, pai) {
  setObjectName("grAnalise");
  QChart* grafico = chart();
  // The view paints the white background, so the phases can be shaded under the lines.
  grafico->setBackgroundVisible(false);
  grafico->layout()->setContentsMargins(0, 0, 0, 0);
  // The top margin leaves room for the four rows of event labels drawn above the plot.
  grafico->setMargins(QMargins(4, kLinhasDeRotulos * fontMetrics().height() + 8, 8, 2));
  grafico->setAnimationOptions(QChart::NoAnimation);
  grafico->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
  grafico->setLocalizeNumbers(true);
  grafico->legend()->setAlignment(Qt::AlignBottom);
  grafico->legend()->setMarkerShape(QLegend::MarkerShapeRectangle);
  eixoX_ = novoEixo(QStringLiteral("(s)"));
  eixoY_ = novoEixo(QStringLiteral("(N)"));
  eixoX_->setTickType(QValueAxis::TicksDynamic);
  // Dynamic ticks anchored at 0 fall on multiples of the step, wherever the range starts.
  eixoX_->setTickAnchor(0.0);
  eixoY_->setLabelFormat(QStringLiteral("%.0f"));
  grafico->addAxis(eixoX_, Qt::AlignBottom);
  grafico->addAxis(eixoY_, Qt::AlignLeft);
  for (size_t k = 0; k < linhas_.size(); ++k) {
    auto* linha = new QLineSeries;
    grafico->addSeries(linha);
    linha->attachAxis(eixoX_);
    linha->attachAxis(eixoY_);
    linha->setPen(QPen(kCores[k], k == 0 ? 1.5 : 1.0));
    linhas_[k] = linha;
  }
  setBackgroundBrush(Qt::white);
  setRenderHint(QPainter::Antialiasing, false);
  // Phases and markers are placed from the plot area, so any change in it needs a repaint.
  connect(grafico, &QChart::plotAreaChanged, this, [this] { viewport()->update(); });
}

void GraficoAnalise::definirForcas(std::vector<std::vector<double>> plataformas,
                                   const QStringList& lados, double periodo) {
  periodo_ = periodo;
  // series_[0] is the sum. It takes the first platform's length, and samples a longer platform has
  // beyond that length are ignored.
  series_.assign(1, {});
  if (!plataformas.empty()) {
    series_[0] = plataformas[0];
    for (size_t p = 1; p < plataformas.size(); ++p)
      for (size_t i = 0; i < series_[0].size() && i < plataformas[p].size(); ++i)
        series_[0][i] += plataformas[p][i];
  }
  const bool duas = plataformas.size() == 2;
  // With exactly two platforms they follow the sum as series 1 and 2, matching linhas_ 1 and 2;
  // otherwise those lines and their legend entries are hidden.
  if (duas) std::move(plataformas.begin(), plataformas.end(), std::back_inserter(series_));
  linhas_[0]->setName(duas ? QStringLiteral("Força total (N)") : QStringLiteral("Força (N)"));
  for (int k = 1; k < 3; ++k) {
    linhas_[k]->setName(QStringLiteral("Força / %1 (N)").arg(lados.value(k - 1)));
    linhas_[k]->setVisible(duas);
    for (QLegendMarker* m : chart()->legend()->markers(linhas_[k])) m->setVisible(duas);
  }
  // Clears any jump framing and shows the whole trial with the new data.
  mostrarSalto(nullptr);
}

double GraficoAnalise::fimDosDados() const {
  return series_.empty() ? 0.0 : xDaAmostra(static_cast<int>(series_[0].size()) - 1);
}

void GraficoAnalise::mostrarSalto(const ResultadoSalto* salto) {
  marcas_.clear();
  fases_.clear();
  // At least one period wide, so an empty trial still gets a range of non-zero width.
  const double fim = std::max(fimDosDados(), periodo_);
  if (!salto) {
    xInicio_ = 0;
    xFim_ = fim;
    redesenhar();
    return;
  }
  const EventosSalto& e = salto->eventos;
  const auto marcar = [this](int amostra, const char* rotulo) {
    if (amostra != kSemEvento) marcas_.push_back({xDaAmostra(amostra), QString::fromUtf8(rotulo)});
  };
  marcar(e.primeiroContato, "Contato");
  marcar(e.inicioMovimento, "Início");
  marcar(e.inicioFrenagem, "Frenagem");
  marcar(e.inicioPropulsao, "Propulsão");
  marcar(e.decolagem, "Decolagem");
  marcar(e.aterrissagem, "Aterrissagem");
  const auto sombrear = [this](int de, int ate, const char* nome, QColor cor) {
    if (de != kSemEvento && ate != kSemEvento && ate > de)
      fases_.push_back({xDaAmostra(de), xDaAmostra(ate), QString::fromUtf8(nome), cor});
  };
  sombrear(e.inicioMovimento, e.inicioFrenagem, "Descarga", QColor(255, 220, 120, 90));
  sombrear(e.inicioFrenagem, e.inicioPropulsao, "Frenagem", QColor(240, 120, 120, 80));
  sombrear(e.inicioPropulsao, e.decolagem, "Propulsão", QColor(110, 200, 110, 80));
  // Without a landing, the flight runs to the last sample; without a takeoff there is no flight
  // phase.
  const int fimDoVoo = e.aterrissagem != kSemEvento
                           ? e.aterrissagem
                           : (e.decolagem != kSemEvento ? int(series_[0].size()) - 1 : kSemEvento);
  sombrear(e.decolagem, fimDoVoo, "Voo", QColor(120, 170, 240, 80));

  double primeiro = std::numeric_limits<double>::max();
  double ultimo = 0;
  for (const Marca& m : marcas_) {
    primeiro = std::min(primeiro, m.x);
    ultimo = std::max(ultimo, m.x);
  }
  // With no markers, the framing starts at 0 and, since ultimo stays 0, ends at kDepoisS or at the
  // end of the data.
  if (marcas_.empty()) primeiro = 0;
  xInicio_ = std::max(0.0, primeiro - kAntesS);
  // From 0.6 s before the first event to 0.6 s after the last, kept within 0 and the data's end:
  // events at 1.0 and 2.5 s give 0.4 to 3.1 s.
  xFim_ = std::min(fim, std::max(ultimo, primeiro) + kDepoisS);
  // When clamping leaves no width, one sample period is kept.
  if (!(xFim_ > xInicio_)) xFim_ = xInicio_ + periodo_;
  redesenhar();
}

void GraficoAnalise::redesenhar() {
  const double xInicio = xInicio_;
  const double xFim = xFim_;
  // Ticks on round times, whatever the framing: the step grows before the range and shrinks after
  // it, so that no moment in between has thousands of ticks.
  const double passo = passoDasMarcas(xFim - xInicio, 8);
  if (passo > eixoX_->tickInterval()) eixoX_->setTickInterval(passo);
  eixoX_->setRange(xInicio, xFim);
  eixoX_->setTickInterval(passo);
  // Two decimals when the step is below 0.1 s, so neighbouring labels differ.
  eixoX_->setLabelFormat(passo < 0.1 ? QStringLiteral("%.2f") : QStringLiteral("%.1f"));
  // One decimation column per pixel of plot width.
  const int colunas = std::max(1, static_cast<int>(std::ceil(chart()->plotArea().width())));
  double minimo = std::numeric_limits<double>::max();
  double maximo = std::numeric_limits<double>::lowest();
  for (size_t k = 0; k < linhas_.size(); ++k) {
    pontos_.clear();
    // primeiroIndice 1 puts valores[0] at x = one period, not at 0.
    if (k < series_.size()) decimar({series_[k], periodo_, 1}, {xInicio, xFim, colunas}, pontos_);
    for (const QPointF& p : pontos_) {
      // decimar adds one sample just outside the range on each side; these are left out of the y
      // extent.
      if (p.x() < xInicio || p.x() > xFim) continue;
      minimo = std::min(minimo, p.y());
      maximo = std::max(maximo, p.y());
    }
    linhas_[k]->replace(pontos_);
  }
  // When no point is in view, min stays above max, so a 0 to 1 range is used instead.
  if (minimo > maximo) {
    minimo = 0;
    maximo = 1;
  }
  // A 5% margin on each side, at least 1 N: data from 100 to 900 N gets 40 N, giving 60 to 940
  // before nice numbers.
  const double folga = std::max(1.0, 0.05 * (maximo - minimo));
  eixoY_->setRange(minimo - folga, maximo + folga);
  eixoY_->applyNiceNumbers();
  viewport()->update();
}

void GraficoAnalise::resizeEvent(QResizeEvent* evento) {
  QChartView::resizeEvent(evento);
  // A new width changes the number of columns, so the series are decimated again.
  redesenhar();
}

void GraficoAnalise::drawBackground(QPainter* pintor, const QRectF& area) {
  QChartView::drawBackground(pintor, area);
  desenharFases(*pintor);
}

void GraficoAnalise::drawForeground(QPainter* pintor, const QRectF& area) {
  QChartView::drawForeground(pintor, area);
  desenharMarcas(*pintor);
}

void GraficoAnalise::desenharFases(QPainter& pintor) const {
  const QRectF plot = chart()->mapToScene(chart()->plotArea()).boundingRect();
  for (const Fase& f : fases_) {
    const double x0 = chart()->mapToScene(chart()->mapToPosition({f.xInicio, 0})).x();
    const double x1 = chart()->mapToScene(chart()->mapToPosition({f.xFim, 0})).x();
    // Clipped to the plot, so a phase partly outside the framing is filled only where it is
    // visible.
    const QRectF faixa =
        QRectF(QPointF(x0, plot.top()), QPointF(x1, plot.bottom())).intersected(plot);
    if (faixa.isEmpty()) continue;
    pintor.fillRect(faixa, f.cor);
    // The name is drawn only when it fits in the band with 4 px to spare.
    if (pintor.fontMetrics().horizontalAdvance(f.nome) + 4 > faixa.width()) continue;
    pintor.setPen(QColor(90, 90, 90));
    pintor.drawText(faixa.adjusted(2, 0, 0, -4), Qt::AlignHCenter | Qt::AlignBottom, f.nome);
  }
}

void GraficoAnalise::desenharMarcas(QPainter& pintor) const {
  const QRectF plot = chart()->mapToScene(chart()->plotArea()).boundingRect();
  const QFontMetrics medidas(pintor.font());
  // Events can lie a few pixels apart (a drop jump's arrival, onset and braking): each label
  // takes the lowest row where it does not run into the one before it, or the freest one.
  std::array<double, kLinhasDeRotulos> fimDaLinha;
  fimDaLinha.fill(std::numeric_limits<double>::lowest());
  for (const Marca& m : marcas_) {
    const double x = chart()->mapToScene(chart()->mapToPosition({m.x, 0})).x();
    // A marker outside the plot gets neither a line nor a label.
    if (x < plot.left() || x > plot.right()) continue;
    pintor.setPen(QPen(QColor(60, 60, 60), 1, Qt::DashLine));
    pintor.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    const double largura = medidas.horizontalAdvance(m.rotulo);
    // The label is centred on the line but kept within the view's width.
    const double esquerda = std::clamp(x - largura / 2, 0.0, std::max(0.0, width() - largura));
    int linha = 0;
    while (linha < kLinhasDeRotulos && esquerda < fimDaLinha[linha] + 4) ++linha;
    // When every row is taken, the row whose last label ends furthest left is reused.
    if (linha == kLinhasDeRotulos)
      linha = static_cast<int>(std::min_element(fimDaLinha.begin(), fimDaLinha.end()) -
                               fimDaLinha.begin());
    fimDaLinha[linha] = esquerda + largura;
    pintor.setPen(Qt::black);
    pintor.drawText(QPointF(esquerda, plot.top() - 4 - linha * medidas.height()), m.rotulo);
  }
}

QImage GraficoAnalise::figura(const QSize& tamanho) {
  // A separate hidden view copies the data and framing, so the on-screen chart is neither resized
  // nor redrawn.
  GraficoAnalise copia;
  copia.setAttribute(Qt::WA_DontShowOnScreen);
  copia.series_ = series_;
  copia.periodo_ = periodo_;
  for (size_t k = 0; k < linhas_.size(); ++k) {
    copia.linhas_[k]->setName(linhas_[k]->name());
    copia.linhas_[k]->setVisible(linhas_[k]->isVisible());
    for (QLegendMarker* m : copia.chart()->legend()->markers(copia.linhas_[k]))
      m->setVisible(linhas_[k]->isVisible());
  }
  copia.xInicio_ = xInicio_;
  copia.xFim_ = xFim_;
  copia.marcas_ = marcas_;
  copia.fases_ = fases_;
  copia.resize(tamanho);
  // With WA_DontShowOnScreen, show gives the copy its geometry without putting it on screen,
  // before redesenhar reads the plot width.
  copia.show();
  copia.redesenhar();
  QImage imagem(tamanho, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  QPainter pintor(&imagem);
  copia.render(&pintor);
  return imagem;
}
