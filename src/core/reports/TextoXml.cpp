/*
 * Escapes text and writes numbers for the workbook's XML parts. acrescentarTextoXml copies UTF-8
 * byte by byte. Along the way it turns the markup characters into entities, turns control bytes
 * and U+FFFE/U+FFFF into _xHHHH_ escapes, and escapes any underscore that begins such a pattern.
 * The number writers use std::to_chars, which ignores the locale.
 */
#include "core/reports/TextoXml.h"

#include <charconv>

namespace {

bool ehHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// "_x0041_" at position i: the form a reader would decode into a character.
bool pareceEscape(std::string_view t, size_t i) {
  // The pattern needs seven characters from i: underscore, x, four hex digits and underscore. The
  // caller has already seen that t[i] is '_'.
  if (i + 7 > t.size() || t[i + 1] != 'x' || t[i + 6] != '_') return false;
  return ehHex(t[i + 2]) && ehHex(t[i + 3]) && ehHex(t[i + 4]) && ehHex(t[i + 5]);
}

void acrescentarEscapeX(std::string& saida, unsigned codigo) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  saida += "_x";
  // The escape always has four upper-case hex digits, high nibble first: code 9 gives _x0009_, and
  // '_' (0x5F) gives _x005F_.
  for (int deslocamento = 12; deslocamento >= 0; deslocamento -= 4)
    saida.push_back(kHex[(codigo >> deslocamento) & 0xF]);
  saida.push_back('_');
}

}  // namespace

void acrescentarTextoXml(std::string& saida, std::string_view t, bool emAtributo) {
  for (size_t i = 0; i < t.size(); ++i) {
    const auto c = static_cast<unsigned char>(t[i]);
    switch (c) {
      case '&':
        saida += "&amp;";
        continue;
      case '<':
        saida += "&lt;";
        continue;
      case '>':
        saida += "&gt;";
        continue;
      case '"':
        // Apostrophes are never escaped, so attribute values must be written inside double quotes.
        saida += emAtributo ? "&quot;" : "\"";
        continue;
      // A raw CR would be folded into LF by every XML reader.
      case '\r':
        saida += "&#13;";
        continue;
      case '\n':
        // Inside attributes, LF and tab become character references, because attribute-value
        // normalisation would otherwise turn them into spaces.
        saida += emAtributo ? "&#10;" : "\n";
        continue;
      case '\t':
        saida += emAtributo ? "&#9;" : "\t";
        continue;
      case '_':
        // With its underscore escaped, the text "_x0009_" reads back as typed and not as a tab.
        if (pareceEscape(t, i))
          acrescentarEscapeX(saida, '_');
        else
          saida.push_back('_');
        continue;
      default:
        break;
    }
    // Bytes below 0x20 other than tab, LF and CR are not XML 1.0 characters.
    if (c < 0x20) {
      acrescentarEscapeX(saida, c);
    } else if (c == 0xEF && i + 2 < t.size() && static_cast<unsigned char>(t[i + 1]) == 0xBF &&
               (static_cast<unsigned char>(t[i + 2]) == 0xBE ||
                static_cast<unsigned char>(t[i + 2]) == 0xBF)) {
      // U+FFFE and U+FFFF are not XML characters either.
      acrescentarEscapeX(saida, 0xFFFEu + (static_cast<unsigned char>(t[i + 2]) - 0xBEu));
      // Skips the two continuation bytes that were just encoded.
      i += 2;
    } else {
      // Every other byte, including the rest of multi-byte sequences, is copied unchanged; the
      // input is taken as valid UTF-8.
      saida.push_back(static_cast<char>(c));
    }
  }
}

// "a b" needs no marking, while "a  b", " a" and "a\nb" all do.
bool precisaPreservarEspacos(std::string_view t) {
  if (t.empty()) return false;
  const auto branco = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  if (branco(t.front()) || branco(t.back())) return true;
  return t.find_first_of("\t\n\r") != std::string_view::npos ||
         t.find("  ") != std::string_view::npos;
}

void acrescentarReal(std::string& saida, double valor) {
  char buffer[32];
  const auto [fim, erro] = std::to_chars(buffer, buffer + sizeof buffer, valor);
  static_cast<void>(erro);  // 32 characters always hold the shortest form of a double
  const std::string_view texto(buffer, static_cast<size_t>(fim - buffer));
  saida.append(texto);
  // 2.0 prints as "2" and becomes "2.0"; 1e20 prints as "1e+20" and is left as it is.
  if (texto.find_first_of(".e") == std::string_view::npos) saida += ".0";
}

void acrescentarInteiro(std::string& saida, qint64 valor) {
  char buffer[24];
  // 24 characters hold any qint64, whose longest text, -9223372036854775808, has 20.
  const auto [fim, erro] = std::to_chars(buffer, buffer + sizeof buffer, valor);
  static_cast<void>(erro);
  saida.append(buffer, static_cast<size_t>(fim - buffer));
}
