#include <QApplication>

#include <tuple>

#include "gui/app/ExecutarPrograma.h"
#include "gui/app/Traducoes.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Brivana"));

  // Without them the standard buttons speak English; the program itself still works.
  std::ignore = InstalarTraducoesQt();
  return ExecutarPrograma();
}
