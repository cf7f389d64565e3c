#pragma once

#include <QString>
#include <QStringList>

class MotorPlanilhas;

struct [[nodiscard]] EntradaDeDados {
  bool encontrada = false;
  int indice = 0;  // 1-based index of the sheet
  QString erro;    // when the template could not even be opened
};

// Whether the template has a sheet whose name, lowered, is exactly "entrada de dados", and
// which one (the first such). The template is opened in the engine and closed again.
EntradaDeDados LocalizarEntradaDeDados(MotorPlanilhas& motor, const QString& caminhoModelo);

// The template files of a folder (.xltx or .xltm in any case; not hidden, not folders), by name
// with extension, sorted without regard to case. A missing folder gives an empty list.
[[nodiscard]] QStringList ListarModelos(const QString& pasta);
