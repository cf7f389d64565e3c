#pragma once

#include <QString>

#include <optional>

class Conjunto;
class QDialog;

// A record registered on the spot through its record dialog, whose caption and confirm button the
// caller has set: a row appended with the next code, the dialog run, the row posted (which
// commits) and the dataset read again on OK, cancelled otherwise. The new code when the row was
// stored; failures are told to the user over the dialog's parent.
[[nodiscard]] std::optional<qint64> RegistrarNovo(QDialog& dialogo, Conjunto& conjunto,
                                                  const QString& campoChave);
