#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <variant>
#include <vector>

// One cell's value as the program hands it over: nothing, a 64-bit integer, a double or a text.
// An empty text clears the cell, as nothing does.
using ValorCelula = std::variant<std::monostate, qint64, double, QString>;

// A block of values, rows by columns, addressed from 1. Assigned to a range, its top left part
// fills the range, so one block can be reused for ranges of fewer rows.
class BlocoValores {
 public:
  BlocoValores(int linhas, int colunas)
      : linhas_(linhas), colunas_(colunas), valores_(static_cast<size_t>(linhas) * colunas) {}

  int linhas() const { return linhas_; }
  int colunas() const { return colunas_; }
  ValorCelula& operator()(int linha, int coluna) { return valores_[indice(linha, coluna)]; }
  const ValorCelula& operator()(int linha, int coluna) const {
    return valores_[indice(linha, coluna)];
  }

 private:
  size_t indice(int linha, int coluna) const {
    return static_cast<size_t>(linha - 1) * colunas_ + (coluna - 1);
  }

  int linhas_;
  int colunas_;
  std::vector<ValorCelula> valores_;
};
