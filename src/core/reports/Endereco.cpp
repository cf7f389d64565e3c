/*
 * Converts between A1-style addresses and 1-based row and column numbers. lerEndereco parses a
 * cell or a range through lerCelula, and acrescentarReferencia and textoDoRetangulo write numbers
 * back as letters and digits. lerColuna reads the leading column letters of a raw string. Parsing
 * rejects any row or column beyond kUltimaLinha or kUltimaColuna.
 */
#include "core/reports/Endereco.h"

#include <algorithm>

namespace {

// One "$A$1" part: column letters then row digits, each optionally after a '$'.
bool lerCelula(QStringView texto, int& linha, int& coluna) {
  qsizetype i = 0;
  if (i < texto.size() && texto[i] == u'$') ++i;
  long long c = 0;
  const qsizetype inicioLetras = i;
  while (i < texto.size() && texto[i].isLetter() && texto[i].unicode() < 128) {
    // Letters form a base-26 number with no zero digit: "A" is 1, "Z" is 26 and "AA" is 1*26+1 =
    // 27. Checking after each letter stops c before it can grow further.
    c = c * 26 + (texto[i].toUpper().unicode() - u'A' + 1);
    if (c > kUltimaColuna) return false;
    ++i;
  }
  if (i == inicioLetras) return false;
  if (i < texto.size() && texto[i] == u'$') ++i;
  long long l = 0;
  const qsizetype inicioDigitos = i;
  while (i < texto.size() && texto[i] >= u'0' && texto[i] <= u'9') {
    l = l * 10 + (texto[i].unicode() - u'0');
    if (l > kUltimaLinha) return false;
    ++i;
  }
  // The whole text must be used, so "A1x" fails. "A0" also fails because rows start at 1.
  if (i == inicioDigitos || i != texto.size() || l < 1) return false;
  linha = static_cast<int>(l);
  coluna = static_cast<int>(c);
  return true;
}

}  // namespace

std::optional<Retangulo> lerEndereco(QStringView texto) {
  // Only the outer spaces are trimmed, so "A1 : B2" fails: "A1 " leaves a character unread.
  texto = texto.trimmed();
  const qsizetype doisPontos = texto.indexOf(u':');
  Retangulo r;
  if (doisPontos < 0) {
    if (!lerCelula(texto, r.linha1, r.coluna1)) return std::nullopt;
    r.linha2 = r.linha1;
    r.coluna2 = r.coluna1;
    return r;
  }
  int l1 = 0, c1 = 0, l2 = 0, c2 = 0;
  if (!lerCelula(texto.left(doisPontos), l1, c1) || !lerCelula(texto.mid(doisPontos + 1), l2, c2))
    return std::nullopt;
  // Either corner may come first, as in the spreadsheet programs.
  r.linha1 = std::min(l1, l2);
  r.linha2 = std::max(l1, l2);
  r.coluna1 = std::min(c1, c2);
  r.coluna2 = std::max(c1, c2);
  return r;
}

void acrescentarReferencia(std::string& saida, int linha, int coluna) {
  // Four slots are enough because kUltimaColuna needs at most three letters.
  char letras[4];
  int n = 0;
  while (coluna > 0) {
    // Subtracting 1 before dividing accounts for the missing zero digit. For column 27, resto is 0
    // ('A') and (27-1)/26 leaves 1, another 'A', giving "AA". Letters come out last-first and are
    // reversed below.
    const int resto = (coluna - 1) % 26;
    letras[n++] = static_cast<char>('A' + resto);
    coluna = (coluna - 1) / 26;
  }
  while (n > 0) saida.push_back(letras[--n]);
  char digitos[8];
  int d = 0;
  // The do-while writes "0" for row 0 instead of nothing.
  do {
    digitos[d++] = static_cast<char>('0' + linha % 10);
    linha /= 10;
  } while (linha > 0);
  while (d > 0) saida.push_back(digitos[--d]);
}

std::string textoDoRetangulo(const Retangulo& area) {
  std::string texto;
  acrescentarReferencia(texto, area.linha1, area.coluna1);
  if (area.linha1 != area.linha2 || area.coluna1 != area.coluna2) {
    texto.push_back(':');
    acrescentarReferencia(texto, area.linha2, area.coluna2);
  }
  return texto;
}

int lerColuna(std::string_view texto, size_t& consumidos) {
  int coluna = 0;
  consumidos = 0;
  // Reading stops once the value passes kUltimaColuna, so a long run of letters cannot overflow.
  // For example, "AB12" gives 28 with consumidos 2.
  while (consumidos < texto.size() && coluna <= kUltimaColuna) {
    const char ch = texto[consumidos];
    if (ch >= 'A' && ch <= 'Z')
      coluna = coluna * 26 + (ch - 'A' + 1);
    else if (ch >= 'a' && ch <= 'z')
      coluna = coluna * 26 + (ch - 'a' + 1);
    else
      break;
    ++consumidos;
  }
  return coluna;
}
