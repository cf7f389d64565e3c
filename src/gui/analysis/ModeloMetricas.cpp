/*
 * Serves one jump's metrics to a Qt table view, one row per metric. It keeps only a pointer to the
 * jump and the side names, so each data() call reads the jump as it is now. definir swaps both
 * inside a model reset, so attached views drop their rows before the pointer changes. Cells are
 * formatted for the Brazilian locale, and any value that is not finite shows as blank.
 */
#include "gui/analysis/ModeloMetricas.h"

#include <cmath>

#include "core/analysis/CasasDecimais.h"
#include "core/analysis/ResultadoAnalise.h"

namespace {

constexpr int kColunasFixas = 3;

}  // namespace

ModeloMetricas::ModeloMetricas(QObject* pai)
    : QAbstractTableModel(pai), local_(QLocale::Portuguese, QLocale::Brazil) {}

void ModeloMetricas::definir(const ResultadoSalto* salto, const QStringList& lados) {
  beginResetModel();
  salto_ = salto;
  // The side names are kept only when there are exactly two; any other count gives an empty list
  // and the three-column table.
  lados_ = lados.size() == 2 ? lados : QStringList();
  endResetModel();
}

int ModeloMetricas::rowCount(const QModelIndex& pai) const {
  return pai.isValid() || !salto_ ? 0 : static_cast<int>(salto_->metricas.size());
}

int ModeloMetricas::columnCount(const QModelIndex& pai) const {
  if (pai.isValid()) return 0;
  return lados_.isEmpty() ? kColunasFixas : kColunasFixas + 3;
}

QVariant ModeloMetricas::data(const QModelIndex& indice, int papel) const {
  // rowCount() with its default parent bounds the row against the jump held now, not against what
  // the view cached.
  if (!salto_ || !indice.isValid() || indice.row() >= rowCount()) return {};
  const Metrica& m = salto_->metricas[indice.row()];
  const int c = indice.column();
  // The name and unit columns (0 and 1) are left-aligned, and the numeric columns from 2 on are
  // right-aligned.
  if (papel == Qt::TextAlignmentRole)
    return c < 2 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (papel != Qt::DisplayRole) return {};
  if (c == 0) return m.nome;
  if (c == 1) return m.unidade;
  double valor = m.valor;
  int casas = casasDecimais(m.unidade);
  if (c == 3 || c == 4) {
    // A metric without exactly two per-platform values leaves both side cells blank rather than
    // repeating the total.
    if (m.porPlataforma.size() != 2) return {};
    valor = m.porPlataforma[c - 3];
  } else if (c == 5) {
    valor = m.assimetria;
    // Asymmetry always gets one decimal, whatever unit the metric has.
    casas = 1;
  }
  return std::isfinite(valor) ? textoComCasas(valor, casas, local_) : QString();
}

QVariant ModeloMetricas::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole) return {};
  switch (secao) {
    case 0:
      return QStringLiteral("Métrica");
    case 1:
      return QStringLiteral("Unidade");
    case 2:
      return QStringLiteral("Valor");
    case 3:
    case 4:
      return lados_.value(secao - 3);
    case 5:
      return QStringLiteral("Assimetria (%)");
    default:
      return {};
  }
}
