#pragma once

#include <QChartView>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QStringList>

#include <array>
#include <vector>

class QLineSeries;
class QValueAxis;
struct ResultadoSalto;

// The forces of one trial against time with one jump's events and phases drawn over them: the
// total force and, with two platforms, each platform's, the events as labelled vertical lines,
// the unweighting, braking, propulsion and flight shaded. Only what the plot can show is handed
// to Qt Charts, a few points per pixel column of the framed time range.
class GraficoAnalise : public QChartView {
  Q_OBJECT

 public:
  explicit GraficoAnalise(QWidget* pai = nullptr);

  // Sample i (from 0) lies at (i + 1) × periodo seconds, as on the trial chart.
  void definirForcas(std::vector<std::vector<double>> plataformas, const QStringList& lados,
                     double periodo);
  // Frames the jump and marks it; without a jump the whole trial is shown unmarked.
  void mostrarSalto(const ResultadoSalto* salto);

  struct Marca {
    double x = 0;
    QString rotulo;
  };
  struct Fase {
    double xInicio = 0;
    double xFim = 0;
    QString nome;
    QColor cor;
  };
  [[nodiscard]] const std::vector<Marca>& marcas() const { return marcas_; }
  [[nodiscard]] const std::vector<Fase>& fases() const { return fases_; }
  [[nodiscard]] QValueAxis* eixoTempo() const { return eixoX_; }
  [[nodiscard]] QLineSeries* serie(int indice) const { return linhas_.at(indice); }

  // The chart drawn on a picture of this size, as a copy of what the window shows.
  [[nodiscard]] QImage figura(const QSize& tamanho);

 protected:
  void drawBackground(QPainter* pintor, const QRectF& area) override;
  void drawForeground(QPainter* pintor, const QRectF& area) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  [[nodiscard]] double xDaAmostra(int amostra) const { return (amostra + 1) * periodo_; }
  [[nodiscard]] double fimDosDados() const;
  void redesenhar();
  void desenharFases(QPainter& pintor) const;
  void desenharMarcas(QPainter& pintor) const;

  // Total first, then the platforms in order.
  std::vector<std::vector<double>> series_;
  std::array<QLineSeries*, 3> linhas_{};
  QValueAxis* eixoX_ = nullptr;
  QValueAxis* eixoY_ = nullptr;
  QList<QPointF> pontos_;
  double periodo_ = 1.0 / 600.0;
  double xInicio_ = 0;
  double xFim_ = 1;
  std::vector<Marca> marcas_;
  std::vector<Fase> fases_;
};
