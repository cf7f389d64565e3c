#pragma once

#include <QString>

#include <utility>

// What every operation of the workbook engine answers: success, or failure with a text for the
// window to show. Nothing is thrown across the engine's interface.
struct [[nodiscard]] Resultado {
  bool ok = true;
  QString erro;

  static Resultado sucesso() { return {}; }
  static Resultado falha(QString texto) { return {false, std::move(texto)}; }
  explicit operator bool() const { return ok; }
};
