#pragma once

#include <cstdint>
#include <string>

#include "core/reports/Endereco.h"

// One formatting request on a range, replayed over the cells when the sheet is written.
enum class TipoAlteracao : std::uint8_t { Rotacao, AlinhamentoHorizontal, Negrito, FormatoNumero };

struct AlteracaoFormato {
  TipoAlteracao tipo = TipoAlteracao::Negrito;
  int inteiro = 0;    // rotation in the file's textRotation form, alignment code, bold 0/1
  std::string texto;  // number format, invariant form
};

struct FormatoDeIntervalo {
  Retangulo area;
  AlteracaoFormato alteracao;
};
