/*
 * Translates number formats typed by users into invariant codes and estimates how wide a formatted
 * number is. formatoNumeroInvariante swaps the two separators outside quotes, brackets and
 * escapes. medirFormato reduces a code's first section to digit counts, literal counts and flags.
 * caracteresDoNumero combines those with a value to count characters, using caracteresGeral for
 * the general format.
 */
#include "core/reports/FormatoNumero.h"

#include <charconv>
#include <cmath>

std::string formatoNumeroInvariante(const QString& formatoDoUsuario) {
  const QByteArray utf8 = formatoDoUsuario.toUtf8();
  std::string saida;
  saida.reserve(static_cast<size_t>(utf8.size()));
  bool emAspas = false;
  bool emColchetes = false;
  for (qsizetype i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    // A closing quote or bracket clears its state and is still copied by the push at the end.
    if (emAspas) {
      emAspas = c != '"';
    } else if (emColchetes) {
      emColchetes = c != ']';
    } else if (c == '"') {
      emAspas = true;
    } else if (c == '[') {
      emColchetes = true;
    } else if (c == '\\' && i + 1 < utf8.size()) {
      saida.push_back(c);
      saida.push_back(utf8[++i]);
      continue;
    } else if (c == ',') {
      saida.push_back('.');
      continue;
    } else if (c == '.') {
      saida.push_back(',');
      continue;
    }
    saida.push_back(c);
  }
  return saida;
}

namespace {

// Exact powers of ten up to 1e22. kMaiorPotencia also caps decimais, so indexing kPotencias stays
// in range.
constexpr double kPotencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaiorPotencia = 22;

int digitosInteiros(double valor) {
  int n = 1;
  while (n <= kMaiorPotencia && valor >= kPotencias[n]) ++n;
  if (n > kMaiorPotencia) n = static_cast<int>(std::floor(std::log10(valor))) + 1;
  return n;
}

// General format: up to 11 characters, as the spreadsheet programs show in a fitted column.
int caracteresGeral(double valor) {
  const double absoluto = std::fabs(valor);
  // Whole numbers below 1e11 count their digits plus a sign, with 0 counting as 1. Other values
  // use the shortest round-trip text, capped at 11 characters, so 0.1 counts 3.
  if (absoluto < 1e11 && absoluto == std::floor(absoluto))
    return (absoluto >= 1.0 ? digitosInteiros(absoluto) : 1) + (valor < 0 ? 1 : 0);
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor);
  return std::min(11, static_cast<int>(r.ptr - buffer));
}

}  // namespace

MedidaDoFormato medirFormato(std::string_view formato) {
  MedidaDoFormato m;
  formato = formato.substr(0, formato.find(';'));
  if (formato.empty() || formato == "General") return m;
  m.geral = false;
  bool aposPonto = false;
  bool emAspas = false;
  bool emColchetes = false;
  for (size_t i = 0; i < formato.size(); ++i) {
    const char c = formato[i];
    if (emAspas) {
      if (c == '"')
        emAspas = false;
      else
        ++m.literais;
    } else if (emColchetes) {
      emColchetes = c != ']';
    } else if (c == '"') {
      emAspas = true;
    } else if (c == '[') {
      emColchetes = true;
    } else if (c == '\\') {
      // The escaped character counts as one literal and is skipped.
      ++m.literais;
      ++i;
    } else if (c == '0' || c == '#' || c == '?') {
      if (aposPonto)
        ++m.decimais;
      else if (c == '0')
        ++m.minimoInteiros;
    } else if (c == '.') {
      aposPonto = true;
    } else if (c == ',') {
      // A comma before the decimal point means grouping; commas after it are ignored.
      m.agrupa = m.agrupa || !aposPonto;
    } else if (c == '%') {
      m.porcento = true;
      ++m.literais;
    } else if (c != '_' && c != '*') {
      ++m.literais;
    }
  }
  m.decimais = std::min(m.decimais, kMaiorPotencia);
  return m;
}

int caracteresDoNumero(double valor, const MedidaDoFormato& f) {
  // Infinite and NaN values are counted as 6 characters.
  if (!std::isfinite(valor)) return 6;
  if (f.geral) return caracteresGeral(valor);
  if (f.porcento) valor *= 100.0;
  const double escala = kPotencias[f.decimais];
  // With "#,##0.00" and 1234.567: escala is 100, arredondado is 123457, and inteiro is 1234. That
  // gives four digits, one group comma and three for ",57", so 8 in all.
  const double arredondado = std::round(std::fabs(valor) * escala);
  const double inteiro = std::floor(arredondado / escala);
  const int inteiros = std::max(f.minimoInteiros, inteiro >= 1.0 ? digitosInteiros(inteiro) : 0);
  // The sign counts only if the rounded value is nonzero. -0.001 in "0.00" counts 4, not 5.
  int n = inteiros + f.literais + (std::signbit(valor) && arredondado > 0 ? 1 : 0);
  if (f.agrupa && inteiros > 3) n += (inteiros - 1) / 3;
  if (f.decimais > 0) n += 1 + f.decimais;
  return std::max(n, 1);
}
