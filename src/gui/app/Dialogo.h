#pragma once

#include <QDialog>

class QAbstractButton;

// The base of every window of the program. In these windows ENTER (and the keypad's Enter)
// moves the focus to the next control instead of pressing a button, so no button is a default
// button; ESC presses the window's cancel button when it has one, so a cancel that asks first
// asks on ESC too. The close box keeps QDialog's plain reject.
class Dialogo : public QDialog {
  Q_OBJECT

 public:
  explicit Dialogo(QWidget* pai);

 protected:
  void definirBotaoCancelar(QAbstractButton* botao) { botaoCancelar_ = botao; }
  void keyPressEvent(QKeyEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  QAbstractButton* botaoCancelar_ = nullptr;
};
