/*
 * Returns the first side word, tested in a fixed order, found case-sensitively inside the text, or
 * an empty QString when none occurs.
 */
#include "core/reports/LateralDoTexto.h"

#include <array>

QString LateralDoTexto(const QString& texto) {
  static const std::array<QString, 4> kLados = {QStringLiteral("Direita"),
                                                QStringLiteral("Esquerda"), QStringLiteral("Única"),
                                                QStringLiteral("Inativa")};
  for (const QString& lado : kLados)
    if (texto.contains(lado, Qt::CaseSensitive)) return lado;
  return {};
}
