#pragma once

#include <QStringView>

#include <optional>
#include <string>
#include <string_view>

// Cell addresses in the A1 form of the workbook files ("A1", "B8:B258", "$A$1:$T$6").

inline constexpr int kUltimaLinha = 1048576;
inline constexpr int kUltimaColuna = 16384;

// Rows and columns counted from 1, both ends included.
struct Retangulo {
  int linha1 = 1;
  int coluna1 = 1;
  int linha2 = 1;
  int coluna2 = 1;

  int linhas() const { return linha2 - linha1 + 1; }
  int colunas() const { return coluna2 - coluna1 + 1; }
};

// A cell or a range; nothing when the text is not an address inside the sheet's bounds.
[[nodiscard]] std::optional<Retangulo> lerEndereco(QStringView texto);

// "A1" form of one cell appended to saida.
void acrescentarReferencia(std::string& saida, int linha, int coluna);

// "A1:T6" form of a range (one cell alone when it is a single cell).
[[nodiscard]] std::string textoDoRetangulo(const Retangulo& area);

// Column number of the letters at the start of texto (0 when there are none), and their count.
[[nodiscard]] int lerColuna(std::string_view texto, size_t& consumidos);
