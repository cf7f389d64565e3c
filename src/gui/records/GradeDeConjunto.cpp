/*
 * Binds a plain dataset model to a single-selection table and keeps the grid's row and the
 * dataset's recNo in step. User moves go through escolher, which asks the dataset to move.
 * linhaAtualMudou calls sincronizar, which selects the dataset's row, and sincronizando_ marks
 * those changes so they are not sent back. Register keys are caught in event and turned into
 * request signals.
 */
#include "gui/records/GradeDeConjunto.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

#include "core/records/Conjunto.h"
#include "gui/records/ModeloConjunto.h"

GradeDeConjunto::GradeDeConjunto(Conjunto& conjunto, const char* nome, QWidget* pai)
    : QTableView(pai), conjunto_(conjunto), modelo_(new ModeloConjunto(conjunto, this)) {
  setObjectName(nome);
  setModel(modelo_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  verticalHeader()->setFixedWidth(12);
  const int letra = fontMetrics().averageCharWidth();
  for (int c = 0; c < conjunto_.quantidadeCampos(); ++c) {
    const DefinicaoCampo& campo = conjunto_.campos()[c];
    const int titulo = fontMetrics().horizontalAdvance(campo.rotuloExibido());
    // The field's width in average characters, or 8 when unset, widened to the heading and padded
    // by 12 pixels.
    const int largura = campo.largura > 0 ? campo.largura * letra : 8 * letra;
    setColumnWidth(c, std::max(largura, titulo) + 12);
  }
  connect(&conjunto_, &Conjunto::linhaAtualMudou, this, &GradeDeConjunto::sincronizar);
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& atual) {
            // Only user moves to a row other than the dataset's reach the dataset.
            if (!sincronizando_ && atual.isValid() && atual.row() != conjunto_.recNo())
              escolher(atual.row());
          });
  // A click calls escolher even on the current row, whereas currentRowChanged fires only on a
  // change.
  connect(this, &QTableView::clicked, this,
          [this](const QModelIndex& indice) { escolher(indice.row()); });
  sincronizar();
}

// Both the press and the release of a claimed key are consumed, so the table never acts on either
// half; for F3 only the press is kept.
bool GradeDeConjunto::event(QEvent* evento) {
  const bool pressionada = evento->type() == QEvent::KeyPress;
  if (!pressionada && evento->type() != QEvent::KeyRelease) return QTableView::event(evento);
  const auto* tecla = static_cast<QKeyEvent*>(evento);
  switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (pressionada) emit alterarPedido();
      return true;
    case Qt::Key_Insert:
      if (pressionada) emit inserirPedido();
      return true;
    case Qt::Key_Delete:
      if (pressionada) emit excluirPedido();
      return true;
    case Qt::Key_F3:
      if (!pressionada) return QTableView::event(evento);
      // Ctrl+F3 asks to search on; plain F3 asks for a new search.
      if (tecla->modifiers() & Qt::ControlModifier)
        emit localizarProximoPedido();
      else
        emit localizarPedido();
      return true;
    default:
      return QTableView::event(evento);
  }
}

// A refused move puts the grid back on the dataset's row.
void GradeDeConjunto::escolher(int linha) {
  if (!conjunto_.moveTo(linha)) sincronizar();
}

// The dataset's row becomes the only selected row; with recNo out of range (end of data, no rows)
// the selection is cleared.
void GradeDeConjunto::sincronizar() {
  sincronizando_ = true;
  const int linha = conjunto_.recNo();
  if (linha >= 0 && linha < modelo_->rowCount()) {
    const QModelIndex indice = modelo_->index(linha, 0);
    selectionModel()->setCurrentIndex(
        indice, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(indice);
  } else {
    selectionModel()->clearSelection();
  }
  sincronizando_ = false;
}
