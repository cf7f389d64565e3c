#pragma once

#include <QColor>
#include <QWidget>

// Every window of the program has this colour (red 155, green 65, blue 65) with white texts.
inline const QColor kCorJanela(155, 65, 65);

inline void PintarJanela(QWidget* janela) {
  QPalette cores = janela->palette();
  cores.setColor(QPalette::Window, kCorJanela);
  cores.setColor(QPalette::WindowText, Qt::white);
  janela->setPalette(cores);
  janela->setAutoFillBackground(true);
}
