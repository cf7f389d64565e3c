#pragma once

#include <cstddef>
#include <string>

#include "core/reports/PercursoPlanilha.h"

class ConteudoPlanilha;
class Estilos;

// Produces a worksheet part piece by piece while the package is being deflated, so the whole
// text of a large sheet never sits in memory: the part's own elements around a sheetData
// written from the resolved cells. prepararGravacao must have run on the contents.
class GeradorXmlPlanilha {
 public:
  GeradorXmlPlanilha(const ConteudoPlanilha& conteudo, Estilos& estilos);

  // Copies up to tamanho bytes of the part into destino; 0 once the part is complete.
  [[nodiscard]] size_t ler(char* destino, size_t tamanho);

 private:
  void produzir();
  void escreverInicio();
  void escreverLinha();
  void escreverCelula(const CelulaResolvida& celula);
  void escreverFim();

  enum class Etapa { Inicio, Linhas, Fim, Acabou };

  const ConteudoPlanilha& conteudo_;
  PercursoPlanilha percurso_;
  LinhaResolvida linha_;
  Etapa etapa_ = Etapa::Inicio;
  std::string prefixo_;  // the main namespace's prefix, when the part uses one
  std::string pendente_;
  size_t entregue_ = 0;
};
