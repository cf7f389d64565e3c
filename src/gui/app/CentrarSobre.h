#pragma once

#include <QRect>

class QWidget;

// Places `janela` so that its centre is the centre of `principal` (the main window's frame) moved
// down by the toolbar. A window that has not been laid out yet measures 100 x 30; Qt sizes it this
// same way when it is first shown, so the centre is taken on the size it will really have.
void CentrarSobre(QWidget* janela, const QRect& principal, int alturaBarra);
