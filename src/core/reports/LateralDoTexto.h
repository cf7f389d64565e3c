#pragma once

#include <QString>

// The side word of a platform as it stands inside a stored side text or a series title: the
// first of "Direita", "Esquerda", "Única", "Inativa" that occurs in it, in that order of testing
// and with case as written; an empty text when none does.
[[nodiscard]] QString LateralDoTexto(const QString& texto);
