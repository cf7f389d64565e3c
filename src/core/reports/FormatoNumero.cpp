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

int digitosInteiros(double valor) {
  int n = 1;
  while (valor >= 10.0 && n < 309) {
    valor /= 10.0;
    ++n;
  }
  return n;
}

// General format: up to 11 characters, as the spreadsheet programs show in a fitted column.
int caracteresGeral(double valor) {
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor);
  return std::min(11, static_cast<int>(r.ptr - buffer));
}

}  // namespace

int caracteresDoNumero(double valor, std::string_view formato) {
  if (!std::isfinite(valor)) return 6;
  // Only the first section counts: the one used for positive numbers and zero.
  formato = formato.substr(0, formato.find(';'));
  if (formato.empty() || formato == "General") return caracteresGeral(valor);
  int minimoInteiros = 0;
  int decimais = 0;
  int literais = 0;
  bool agrupa = false;
  bool aposPonto = false;
  bool porcento = false;
  bool emAspas = false;
  bool emColchetes = false;
  for (size_t i = 0; i < formato.size(); ++i) {
    const char c = formato[i];
    if (emAspas) {
      if (c == '"')
        emAspas = false;
      else
        ++literais;
    } else if (emColchetes) {
      emColchetes = c != ']';
    } else if (c == '"') {
      emAspas = true;
    } else if (c == '[') {
      emColchetes = true;
    } else if (c == '\\') {
      ++literais;
      ++i;
    } else if (c == '0' || c == '#' || c == '?') {
      if (aposPonto)
        ++decimais;
      else if (c == '0')
        ++minimoInteiros;
    } else if (c == '.') {
      aposPonto = true;
    } else if (c == ',') {
      agrupa = agrupa || !aposPonto;
    } else if (c == '%') {
      porcento = true;
      ++literais;
    } else if (c != '_' && c != '*') {
      ++literais;
    }
  }
  if (porcento) valor *= 100.0;
  const double arredondado = std::fabs(valor) * std::pow(10.0, decimais);
  const double inteiro = std::floor(std::round(arredondado) / std::pow(10.0, decimais));
  const int inteiros = std::max(minimoInteiros, inteiro >= 1.0 ? digitosInteiros(inteiro) : 0);
  int n = inteiros + literais + (std::signbit(valor) && arredondado >= 0.5 ? 1 : 0);
  if (agrupa && inteiros > 3) n += (inteiros - 1) / 3;
  if (decimais > 0) n += 1 + decimais;
  return std::max(n, 1);
}
