#pragma once

#include <QString>

#include <string>
#include <string_view>

// Number formats as the program sends them and as the workbook file stores them.

// The program's formats are typed the way a pt_BR user writes them: comma as decimal separator,
// point as thousands separator ("##0,00000", "#.##0,00"). The file holds every format in its
// locale-invariant form, point decimal and comma thousands ("##0.00000", "#,##0.00"), and each
// spreadsheet program shows it in its own locale again, so a pt_BR reader sees comma decimals.
// The two separators are swapped everywhere except inside quoted literals, after a backslash
// escape and inside [...] sections (colours, conditions, currency and locale codes).
[[nodiscard]] std::string formatoNumeroInvariante(const QString& formatoDoUsuario);

// What column fitting needs of a number format: how long the numbers it shows are.
struct MedidaDoFormato {
  bool geral = true;
  int minimoInteiros = 0;
  int decimais = 0;
  int literais = 0;
  bool agrupa = false;
  bool porcento = false;
};

// Reads an invariant format code ("General" or empty for the general format); only the first
// section counts, the one used for positive numbers and zero.
[[nodiscard]] MedidaDoFormato medirFormato(std::string_view formato);

// How many characters a number takes when shown with that format. It only has to agree with
// what a spreadsheet shows in length, not in the exact digits.
[[nodiscard]] int caracteresDoNumero(double valor, const MedidaDoFormato& formato);
