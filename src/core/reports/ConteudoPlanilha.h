#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/reports/AlteracaoFormato.h"
#include "core/reports/Endereco.h"
#include "core/reports/ValorCelula.h"

class Estilos;

enum class TipoCelula : std::uint8_t { Vazia, Inteiro, Real, Texto };

// Values assigned to one range, kept compactly: a 64-bit word (the integer's or double's bits,
// or the index of a text) and a one-byte kind per cell, so a full trial of 144,000 rows by 13
// numbers needs about 17 MB here.
struct BlocoGravado {
  Retangulo area;
  std::vector<std::uint64_t> palavras;
  std::vector<TipoCelula> tipos;
};

// A row of the sheet part as the package held it when it was opened.
struct LinhaDoModelo {
  int numero = 0;
  pugi::xml_node no;
  std::vector<std::pair<int, pugi::xml_node>> celulas;  // column, <c> element
};

// One worksheet's contents: the part as it was opened (a template's cells, columns, drawings and
// everything else) plus what the program wrote over it since. Nothing is merged until the sheet
// is written: values and formats are replayed in order over the old cells then.
class ConteudoPlanilha {
 public:
  [[nodiscard]] bool carregar(std::string_view xml);

  void gravar(const Retangulo& area, const BlocoValores& valores);
  void formatar(const Retangulo& area, AlteracaoFormato alteracao);
  void ajustarColunas(int coluna1, int coluna2);
  // Whether the sheet's tab shows as selected when the file is opened.
  void marcarSelecionada(bool selecionada);

  // Before the part is written: resolves every cell's format (appending the new ones to
  // estilos), fits the requested columns and rows to what the cells show, and brings the
  // dimension up to date.
  void prepararGravacao(Estilos& estilos);

  pugi::xml_node dadosDaPlanilha() const { return sheetData_; }
  const std::vector<BlocoGravado>& blocos() const { return blocos_; }
  const std::vector<std::string>& textos() const { return textos_; }
  const std::vector<FormatoDeIntervalo>& formatos() const { return formatos_; }
  const std::vector<LinhaDoModelo>& linhasDoModelo() const { return linhasDoModelo_; }
  int estiloDaColuna(int coluna) const;
  // Row heights found by the fitting, in points.
  const std::map<int, double>& alturas() const { return alturas_; }
  // Whether a shared formula lost the cell that held its text: a value was written over it.
  bool formulaSemOrigem(std::string_view indice) const {
    return formulasSemOrigem_.find(indice) != formulasSemOrigem_.end();
  }

 private:
  void lerColunas();
  void gravarLarguras(const std::map<int, int>& caracteres);

  pugi::xml_document doc_;
  pugi::xml_node sheetData_;
  std::vector<LinhaDoModelo> linhasDoModelo_;
  std::vector<int> estilosDasColunas_;
  std::vector<BlocoGravado> blocos_;
  std::vector<std::string> textos_;
  std::vector<FormatoDeIntervalo> formatos_;
  std::set<int> colunasAjustadas_;
  std::map<int, double> alturas_;
  std::set<std::string, std::less<>> formulasSemOrigem_;
};
