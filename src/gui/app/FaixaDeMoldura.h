#pragma once

#include <QPixmap>

class TfrmImagens;

// The image holder's frame pictures (left corner, centre strip, right corner) joined into one
// strip of the given width, as the windows show it above their contents.
QPixmap FaixaDeMoldura(const TfrmImagens& imagens, int largura = 150);
