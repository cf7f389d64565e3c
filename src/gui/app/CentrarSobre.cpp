/*
 * Centres a window over the main window's frame moved down by the toolbar, using the frame size
 * the window will really have.
 */
#include "gui/app/CentrarSobre.h"

#include <QWidget>

#include "core/settings/CentralizarJanela.h"

void CentrarSobre(QWidget* janela, const QRect& principal, int alturaBarra) {
  if (!janela->isVisible() && !janela->testAttribute(Qt::WA_Resized)) janela->adjustSize();
  janela->move(PosicaoCentralizada(principal, alturaBarra, janela->frameGeometry().size()));
}
