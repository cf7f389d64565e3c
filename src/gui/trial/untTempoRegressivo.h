#pragma once

#include "gui/app/Dialogo.h"

class OperacoesPrincipais;
class QLabel;
class QPushButton;
class QTimer;
class Sons;

// The countdown before a collection: "mm:ss" going down once a second, a short beep at 5, 4, 3,
// 2 and 1 and a long one at 0 when asked for. It ends with OK at 0, or with Cancel when the user
// confirms the interruption.
class TfrmTempoRegressivo : public Dialogo {
  Q_OBJECT

 public:
  TfrmTempoRegressivo(OperacoesPrincipais& principal, int segundos, bool sinalSonoro, Sons& sons,
                      QWidget* pai);

  int segundos() const { return segundos_; }

  QLabel* lbTempo;
  QPushButton* btCancelar;
  QPushButton* btOK;
  QTimer* tmTempo;

 private:
  void Mostrar();
  void tmTempoTimer();
  void btCancelarClick();

  int segundos_;
  bool sinalSonoro_;
  Sons& sons_;
};

// "mm:ss" of the seconds left (60 gives 01:00).
QString TextoDoTempo(int segundos);
