#pragma once

#include <QChartView>
#include <QList>
#include <QPointF>

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <vector>

class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;

// The trial chart G1: eleven line series of samples taken at 600 Hz against time. It keeps each
// series' full data and hands Qt Charts only what the plot can show, a few points per pixel
// column, recomputed whenever the plot's width or the visible time range changes. Dragging with
// the left button zooms into a time range; a right click or a double click shows the whole trial
// again. There is no panning.
class GraficoAmostragem : public QChartView {
  Q_OBJECT

 public:
  static constexpr int kSeries = 11;
  static constexpr double kPeriodo = 1.0 / 600.0;
  // Sample i (counted from 1) lies at x = i × kPeriodo seconds.
  using Amostras = std::shared_ptr<const std::vector<double>>;

  explicit GraficoAmostragem(QWidget* parent = nullptr);

  // Changes made while a Lote lives are drawn together when the last one ends: a trial's series
  // are then reduced and handed to Qt Charts once, not once per change.
  class Lote {
   public:
    explicit Lote(GraficoAmostragem& grafico) : grafico_(grafico) { ++grafico_.lotes_; }
    ~Lote();
    Lote(const Lote&) = delete;
    Lote& operator=(const Lote&) = delete;

   private:
    GraficoAmostragem& grafico_;
  };

  // Series are numbered from 0 in the chart's order: forces 1, 2 and 3 in newtons, force 3 in
  // kgf, resultant force, acceleration, velocity, position in m and in cm, power, gravity.
  [[nodiscard]] QLineSeries* serie(int indice) const;
  [[nodiscard]] QValueAxis* eixoTempo() const { return eixoX_; }
  [[nodiscard]] QValueAxis* eixoValores() const { return eixoY_; }

  void definirTituloSerie(int indice, const QString& titulo);
  // The chart shares the samples without copying them. With comOrigem the point (0, 0) is drawn
  // in front of them, as a trial plot starts. Samples of another length undo the zoom.
  void definirAmostras(int indice, Amostras amostras, bool comOrigem = true);
  // A series out of the legend is still drawn; a hidden series is neither drawn nor listed.
  void mostrarNaLegenda(int indice, bool mostrar);
  void mostrarSerie(int indice, bool visivel);
  void definirTitulo(const QString& titulo);
  // Every series without points, the zoom undone.
  void limpar();

  // Shows only the samples between the two times; the value axis fits what is shown.
  void ampliar(double xInicio, double xFim);
  void desfazerAmpliacao();
  [[nodiscard]] bool ampliado() const { return ampliacao_.has_value(); }

 protected:
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  struct Serie {
    QLineSeries* linha = nullptr;
    Amostras amostras;
    bool comOrigem = false;
    bool naLegenda = true;
    QList<QPointF> pontos;  // what the line holds
    double yMinimo = 0.0;   // of those points within the visible range
    double yMaximo = 0.0;
    bool temValores = false;
  };

  [[nodiscard]] double fimDosDados() const;
  [[nodiscard]] std::pair<double, double> faixaVisivel() const;
  [[nodiscard]] int colunasDoGrafico() const;
  void marcarTodas();
  void atualizar();
  void reduzir(Serie& s, double xInicio, double xFim);
  struct FaixasDosEixos {
    double xMinimo, xMaximo, yMinimo, yMaximo;
    bool operator==(const FaixasDosEixos&) const = default;
  };
  [[nodiscard]] FaixasDosEixos faixasDosEixos() const;
  void ajustarEixos(const FaixasDosEixos& faixas);
  void atualizarLegenda(int indice);
  void posicionarTituloValores();
  void aoMudarFaixaDoTempo(double minimo, double maximo);

  std::array<Serie, kSeries> series_;
  QValueAxis* eixoX_ = nullptr;
  QValueAxis* eixoY_ = nullptr;
  QGraphicsSimpleTextItem* tituloValores_ = nullptr;
  std::optional<std::pair<double, double>> ampliacao_;
  std::bitset<kSeries> pendentes_;
  bool eixosPendentes_ = false;
  double fimDesenhado_ = 0.0;
  int colunas_ = 0;
  int lotes_ = 0;
  bool ajustando_ = false;
};
