#pragma once

#include <QList>

#include <functional>

#include "gui/app/Dialogo.h"

class GradeDeAvaliacoes;
class GradeDeConjunto;
class OperacoesPrincipais;
class QPushButton;
class QSplitter;
class TfrmDM;

// The trial browser "Consultas": every stored trial above, the samples of the current one below.
// From it the current trial is deleted with its samples; the export, overlay and analysis buttons
// only ask (the ...Pedido signals) for the windows that do that work.
class TfrmConsulta : public Dialogo {
  Q_OBJECT

 public:
  // The samples area keeps at least this much of the window's height.
  static constexpr int kAlturaDasAmostras = 180;

  TfrmConsulta(OperacoesPrincipais& principal, TfrmDM& dm, QWidget* pai);
  ~TfrmConsulta() override;

  // Set for the whole run until the first browser is shown: only that one starts with the
  // current trial selected.
  static bool& primeiraExibicao();

  QWidget* pnAvaliacoes;
  QSplitter* Splitter1;
  QWidget* pnResultados;
  QPushButton* btExpExcel;
  QPushButton* btExpResultados;
  QPushButton* btFechar;
  QPushButton* btExcluirAvaliacao;
  QPushButton* btSobreporGrafico;
  QPushButton* btAnaliseSalto;
  GradeDeAvaliacoes* dbAvaliacoes;
  GradeDeConjunto* dbResultados;

  // The selected trials' numbers, in grid order.
  QList<qint64> selecionadas() const;

  // The trial-change handler: the samples of the current trial below (read only when another
  // trial is loaded), and the buttons' enabled state.
  void dbAvaliacoesCellClick();
  void btExcluirAvaliacaoClick();

 signals:
  void exportarPedido();
  void sobreporPedido();
  void exportarResultadosPedido();
  void analisarPedido();

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Splitter1Moved();
  void CompletarAmostras();
  void ajustarColunasDasAmostras();
  bool algumaAvaliacao() const;

  OperacoesPrincipais& principal_;
  TfrmDM& dm_;
};

// Connects the browser's requests to the windows that serve them, which live above this area.
using LigarConsulta = std::function<void(TfrmConsulta&)>;

// The VisualizarAvaliacao command: the browser, modal, with the commands and the status monitor
// off; the logo back in the main window before the browser is freed.
void ExecutarVisualizarAvaliacao(OperacoesPrincipais& principal, TfrmDM& dm, QWidget* pai,
                                 const LigarConsulta& ligar = {});
