#pragma once

#include <QAbstractTableModel>
#include <QLocale>
#include <QStringList>

struct ResultadoSalto;

// The results table of one jump: Métrica, Unidade, Valor and, when the trial had two platforms,
// one column per side (named by it) and "Assimetria (%)". Numbers read as in Brazil, with the
// decimals their unit has; what the jump does not have stays blank.
class ModeloMetricas : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ModeloMetricas(QObject* pai = nullptr);

  // The jump shown (nullptr for none) and the sides of the trial's platforms; the jump must
  // outlive its showing here.
  void definir(const ResultadoSalto* salto, const QStringList& lados);

  int rowCount(const QModelIndex& pai = {}) const override;
  int columnCount(const QModelIndex& pai = {}) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao,
                      int papel = Qt::DisplayRole) const override;

 private:
  const ResultadoSalto* salto_ = nullptr;
  QStringList lados_;
  QLocale local_;
};
