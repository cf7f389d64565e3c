/*
 * Gives every window ENTER as "next field" and routes ESC through the cancel button set by
 * definirBotaoCancelar.
 */
#include "gui/app/Dialogo.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>

Dialogo::Dialogo(QWidget* pai) : QDialog(pai) {}

void Dialogo::showEvent(QShowEvent* evento) {
  // Before QDialog looks for a button to make the default one on showing.
  for (QPushButton* botao : findChildren<QPushButton*>()) {
    botao->setAutoDefault(false);
    botao->setDefault(false);
  }
  QDialog::showEvent(evento);
}

void Dialogo::keyPressEvent(QKeyEvent* evento) {
  // Any modifier except the keypad flag sends the key to QDialog untouched, so only bare Return,
  // Enter and Escape are remapped.
  if (evento->modifiers() & ~Qt::KeypadModifier) {
    QDialog::keyPressEvent(evento);
    return;
  }
  switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      focusNextChild();
      return;
    case Qt::Key_Escape:
      // With a cancel button that is disabled, ESC does nothing. QDialog's own ESC handling is
      // never reached, so reject happens only when no cancel button was set.
      if (botaoCancelar_ && botaoCancelar_->isEnabled())
        botaoCancelar_->click();
      else if (!botaoCancelar_)
        reject();
      return;
    default:
      QDialog::keyPressEvent(evento);
  }
}
