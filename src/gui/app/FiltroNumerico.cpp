#include "gui/app/FiltroNumerico.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace {

class FiltroNumerico final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress) return false;
    const QString texto = static_cast<QKeyEvent*>(evento)->text();
    // Keys that type nothing, or type a control character, edit or move: they pass.
    if (texto.isEmpty() || !texto.front().isPrint()) return false;
    return !(texto.size() == 1 && (texto.front().isDigit() || texto.front() == QChar(',')));
  }
};

}  // namespace

void AceitarSoNumeros(QWidget* caixa) {
  caixa->installEventFilter(new FiltroNumerico(caixa));
}
