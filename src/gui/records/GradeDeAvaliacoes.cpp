/*
 * Shows the trials dataset through a model that picks sixteen fields by name and maps each grid
 * column to that field's index, so the grid keeps its own column order whatever the dataset's
 * layout. When the user moves the grid's current row, the dataset's current row moves too. The
 * grid follows the dataset back through linhaAtualMudou, and restaurando_ keeps the view's own
 * changes from being taken as user moves. The selection is held as a set of trial numbers:
 * lembrarSelecao records it, and restaurarSelecao matches it against the re-read rows after each
 * model reset.
 */
#include "gui/records/GradeDeAvaliacoes.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

#include "core/records/Conjunto.h"
#include "gui/records/ModeloConjunto.h"

namespace {

// Fields shown, in order; the body mass heading names its unit.
const char* const kColunas[] = {"Avaliacao", "NomeAvaliado",  "Apelido",     "Modalidade",
                                "Posicao",   "NomeGrupo",     "Temporada",   "Data",
                                "Idade",     "Sexo",          "Peso",        "Altura",
                                "Exercicio", "NomeAvaliador", "Laboratorio", "Observacao"};

// Narrows the generic dataset model to kColunas: data and horizontal headings are asked of the
// base model at the field index each grid column maps to.
class ModeloAvaliacoes final : public ModeloConjunto {
 public:
  using ModeloConjunto::ModeloConjunto;

  int columnCount(const QModelIndex& pai = QModelIndex()) const override {
    return pai.isValid() ? 0 : static_cast<int>(std::size(kColunas));
  }
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override {
    return ModeloConjunto::data(paraCampo(indice), papel);
  }
  QVariant headerData(int secao, Qt::Orientation orientacao,
                      int papel = Qt::DisplayRole) const override {
    // Only the "Peso" column gets its own heading, with the unit; every other column takes the
    // field's label from the base model.
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 &&
        secao < columnCount(QModelIndex()) && QLatin1String(kColunas[secao]) == "Peso")
      return QStringLiteral("Massa Corporal (Kg)");
    // Vertical sections pass through unchanged, and the base answers them with an empty string.
    return ModeloConjunto::headerData(orientacao == Qt::Horizontal ? campo(secao) : secao,
                                      orientacao, papel);
  }

 private:
  // Looks the field up by name on every call; a column out of range gives -1, which the base
  // headerData answers with an empty QVariant.
  int campo(int coluna) const {
    if (coluna < 0 || coluna >= columnCount(QModelIndex())) return -1;
    return conjunto().indiceCampo(QString::fromLatin1(kColunas[coluna]));
  }
  // Keeps the row and swaps the grid column for the field's position in the dataset; column -1
  // makes an invalid index, so the base data returns nothing.
  QModelIndex paraCampo(const QModelIndex& indice) const {
    if (!indice.isValid()) return indice;
    return createIndex(indice.row(), campo(indice.column()));
  }
};

}  // namespace

GradeDeAvaliacoes::GradeDeAvaliacoes(Conjunto& avaliacoes, QWidget* pai)
    : QTableView(pai), avaliacoes_(avaliacoes) {
  setObjectName("dbAvaliacoes");
  auto* modelo = new ModeloAvaliacoes(avaliacoes_, this);
  setModel(modelo);
  // Rows are never edited in place, and several whole rows can be selected at once.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Every row is one text line plus 6 pixels high, so the grid never measures rows.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  verticalHeader()->setFixedWidth(12);
  // Each column is the field's declared width in average characters (at least 8), or the heading's
  // width if wider, plus 12 pixels; e.g. width 5 with 7-pixel letters gives 8*7=56, and a 90-pixel
  // heading makes it 102.
  const int letra = fontMetrics().averageCharWidth();
  for (int c = 0; c < modelo->columnCount(); ++c) {
    const int campo = avaliacoes_.indiceCampo(QString::fromLatin1(kColunas[c]));
    const int largura = std::max(avaliacoes_.campos()[campo].largura, 8) * letra;
    const int titulo =
        fontMetrics().horizontalAdvance(modelo->headerData(c, Qt::Horizontal).toString());
    setColumnWidth(c, std::max(largura, titulo) + 12);
  }

  connect(&avaliacoes_, &Conjunto::linhaAtualMudou, this, &GradeDeAvaliacoes::seguirConjunto);
  connect(modelo, &QAbstractItemModel::modelReset, this, &GradeDeAvaliacoes::restaurarSelecao);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &GradeDeAvaliacoes::lembrarSelecao);
  // A user move of the grid's row moves the dataset; if the dataset refuses, the grid goes back to
  // the dataset's row.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& atual) {
            if (!restaurando_ && atual.isValid() && atual.row() != avaliacoes_.recNo() &&
                !avaliacoes_.moveTo(atual.row()))
              seguirConjunto();
          });
  // Scrolling by either bar is reported as rolada.
  for (QScrollBar* barra : {verticalScrollBar(), horizontalScrollBar()})
    connect(barra, &QScrollBar::valueChanged, this, &GradeDeAvaliacoes::rolada);
  // Starts on the dataset's current row.
  seguirConjunto();
}

qint64 GradeDeAvaliacoes::chaveDaLinha(int linha) const {
  return avaliacoes_.valorNaLinha(linha, QStringLiteral("Avaliacao")).toLongLong();
}

// Walks the dataset rows in order and keeps those whose number is in the set, so the result
// follows grid order and leaves out trials no longer present.
QList<qint64> GradeDeAvaliacoes::selecionadas() const {
  QList<qint64> chaves;
  for (int linha = 0; linha < avaliacoes_.recordCount(); ++linha) {
    const qint64 chave = chaveDaLinha(linha);
    if (selecionadas_.contains(chave)) chaves.append(chave);
  }
  return chaves;
}

void GradeDeAvaliacoes::selecionarAtual() {
  const int linha = avaliacoes_.recNo();
  if (linha < 0 || linha >= model()->rowCount()) return;
  // Select adds the row to the existing selection, and selectionChanged then records it in the
  // set.
  selectionModel()->select(model()->index(linha, 0),
                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Out-of-range rows (end of data, no rows) leave the grid untouched. Otherwise the current column
// is kept, or column 0 is used if there is none.
void GradeDeAvaliacoes::seguirConjunto() {
  const int linha = avaliacoes_.recNo();
  if (linha < 0 || linha >= model()->rowCount()) return;
  const QModelIndex indice = model()->index(linha, std::max(currentIndex().column(), 0));
  if (currentIndex().row() != linha) {
    // NoUpdate moves the focus row without touching a multi-row selection; restaurando_ stops the
    // currentRowChanged handler from moving the dataset back.
    restaurando_ = true;
    selectionModel()->setCurrentIndex(indice, QItemSelectionModel::NoUpdate);
    restaurando_ = false;
  }
  scrollTo(indice);
}

void GradeDeAvaliacoes::lembrarSelecao() {
  // Skipped during a restore, so the intermediate states of ClearAndSelect do not overwrite the
  // set.
  if (restaurando_) return;
  selecionadas_.clear();
  for (const QModelIndex& linha : selectionModel()->selectedRows())
    selecionadas_.insert(chaveDaLinha(linha.row()));
}

// After a reset the view's selection is empty. The rows whose trial number is still in the set are
// selected again across all columns. lembrarSelecao then rebuilds the set from what was actually
// selected, so numbers of vanished trials drop out.
void GradeDeAvaliacoes::restaurarSelecao() {
  QItemSelection selecao;
  const int ultimaColuna = model()->columnCount() - 1;
  for (int linha = 0; linha < avaliacoes_.recordCount(); ++linha) {
    if (selecionadas_.contains(chaveDaLinha(linha)))
      selecao.select(model()->index(linha, 0), model()->index(linha, ultimaColuna));
  }
  restaurando_ = true;
  selectionModel()->select(selecao, QItemSelectionModel::ClearAndSelect);
  restaurando_ = false;
  lembrarSelecao();
  seguirConjunto();
}

void GradeDeAvaliacoes::keyPressEvent(QKeyEvent* evento) {
  // Repaints on every key press before the key is handled.
  viewport()->update();
  // Delete is taken from the table and only raised as excluirPedido; the grid itself deletes
  // nothing.
  if (evento->key() == Qt::Key_Delete) {
    emit excluirPedido();
    return;
  }
  QTableView::keyPressEvent(evento);
}

void GradeDeAvaliacoes::keyReleaseEvent(QKeyEvent* evento) {
  // The table handles the release first, so listeners see the row it moved to.
  QTableView::keyReleaseEvent(evento);
  emit teclaSolta();
}

void GradeDeAvaliacoes::wheelEvent(QWheelEvent* evento) {
  QTableView::wheelEvent(evento);
  emit rolada();
}
