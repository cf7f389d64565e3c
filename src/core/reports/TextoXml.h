#pragma once

#include <QtGlobal>

#include <string>
#include <string_view>

// Text and numbers as the workbook's XML parts hold them: locale-free, exact, always well formed.

// Appends UTF-8 text escaped for element content, or for a double-quoted attribute value when
// emAtributo. Characters that XML 1.0 cannot carry become the _xHHHH_ escapes the spreadsheet
// programs decode, and a literal "_xHHHH_" in the text has its underscore escaped so that it
// reads back as typed.
void acrescentarTextoXml(std::string& saida, std::string_view utf8, bool emAtributo = false);

// Whether a text must be marked xml:space="preserve" to keep its blanks and line breaks.
[[nodiscard]] bool precisaPreservarEspacos(std::string_view utf8);

// The shortest decimal text that reads back as the same double. It always carries a '.' or an
// exponent, so a reader can tell it from an integer (and -0.0 keeps its sign).
void acrescentarReal(std::string& saida, double valor);

void acrescentarInteiro(std::string& saida, qint64 valor);
