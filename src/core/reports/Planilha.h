#pragma once

#include <QString>

#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string>

#include "core/reports/Endereco.h"
#include "core/reports/Resultado.h"
#include "core/reports/ValorCelula.h"

class ConteudoPlanilha;
class Intervalo;
class Pasta;

// Centred, in the spreadsheet programs' numbering of horizontal alignments (left -4131,
// right -4152, general 1 and the rest are understood too).
inline constexpr int kAlinhamentoCentro = -4108;

// One sheet of an open workbook.
class Planilha {
 public:
  Planilha(Pasta& pasta, pugi::xml_node no, std::string parte, bool deDados, int indice);
  ~Planilha();

  QString nome() const;
  // At most 31 characters, none of : \ / ? * [ ], and no other sheet of the workbook so named.
  [[nodiscard]] Resultado definirNome(const QString& nome);
  void ativar();
  const std::string& parte() const { return parte_; }

  // A range by its A1 address; an invalid address gives a range whose every operation fails.
  [[nodiscard]] Intervalo intervalo(const QString& endereco);

  // The contents, read from the package the first time the sheet is written to.
  [[nodiscard]] Resultado conteudo(ConteudoPlanilha*& saida);
  ConteudoPlanilha* conteudoCarregado() { return conteudo_.get(); }

 private:
  Pasta& pasta_;
  pugi::xml_node no_;
  std::string parte_;
  bool deDados_;
  int indice_;
  std::unique_ptr<ConteudoPlanilha> conteudo_;
};

// A rectangular range of one sheet.
class Intervalo {
 public:
  Intervalo(Planilha& planilha, const QString& endereco);

  // The block's top left part fills the range; a block smaller than the range is refused.
  [[nodiscard]] Resultado definirValores(const BlocoValores& valores);
  // Degrees from -90 to 90, positive running upwards.
  [[nodiscard]] Resultado definirOrientacao(int graus);
  [[nodiscard]] Resultado definirAlinhamentoHorizontal(int codigo);
  [[nodiscard]] Resultado definirNegrito(bool negrito);
  // A format as a pt_BR user types it ("#.##0,00"); stored in its invariant form.
  [[nodiscard]] Resultado definirFormatoNumero(const QString& formato);
  // Fits the width of the range's whole columns to the longest content they show.
  [[nodiscard]] Resultado ajustarColunas();

 private:
  [[nodiscard]] Resultado alvo(ConteudoPlanilha*& conteudo);

  Planilha& planilha_;
  QString endereco_;
  std::optional<Retangulo> area_;
};
