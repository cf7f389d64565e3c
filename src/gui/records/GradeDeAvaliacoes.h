#pragma once

#include <QList>
#include <QSet>
#include <QTableView>

class Conjunto;

// The trials grid of the browser: the trials dataset's columns that a person reads, several rows
// selectable (Ctrl with a click, Shift with the arrow keys), and the current row kept in step
// with the dataset's both ways. The selection is kept by trial number, so it survives the
// re-reads that follow every commit; trials that are gone leave it.
class GradeDeAvaliacoes : public QTableView {
  Q_OBJECT

 public:
  GradeDeAvaliacoes(Conjunto& avaliacoes, QWidget* pai);

  // Trial numbers of the selected rows, in grid order.
  QList<qint64> selecionadas() const;
  bool temSelecao() const { return !selecionadas_.isEmpty(); }
  // Adds the current row to the selection.
  void selecionarAtual();

 signals:
  void excluirPedido();
  void teclaSolta();
  // A scroll or a turn of the wheel, after the grid has handled it.
  void rolada();

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void keyReleaseEvent(QKeyEvent* evento) override;
  void wheelEvent(QWheelEvent* evento) override;

 private:
  void seguirConjunto();
  void lembrarSelecao();
  void restaurarSelecao();
  qint64 chaveDaLinha(int linha) const;

  Conjunto& avaliacoes_;
  QSet<qint64> selecionadas_;
  bool restaurando_ = false;
};
