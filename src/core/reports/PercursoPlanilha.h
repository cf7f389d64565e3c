#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/reports/ConteudoPlanilha.h"

class Estilos;

enum class OrigemCelula : std::uint8_t { Nenhuma, SoFormato, DoModelo, Nossa };

struct CelulaResolvida {
  int coluna = 0;
  OrigemCelula origem = OrigemCelula::Nenhuma;
  TipoCelula tipo = TipoCelula::Vazia;  // of our value
  std::uint64_t palavra = 0;
  pugi::xml_node modelo;  // the cell the package held there, if any
  int estilo = 0;
};

struct LinhaResolvida {
  int numero = 0;
  pugi::xml_node modelo;
  std::vector<CelulaResolvida> celulas;
};

// Walks a sheet row by row, in order, giving each cell as it ends up: the last value written
// over it (or the package's old cell) and its format after every formatting request that covers
// it. Both the fitting and the writing of the part walk the sheet this way.
class PercursoPlanilha {
 public:
  PercursoPlanilha(const ConteudoPlanilha& conteudo, Estilos& estilos);

  // The next row that holds anything; false after the last.
  [[nodiscard]] bool proxima(LinhaResolvida& linha);

 private:
  struct Vaga {
    OrigemCelula origem = OrigemCelula::Nenhuma;
    int bloco = -1;
    pugi::xml_node modelo;
  };

  [[nodiscard]] int estiloBase(const Vaga& vaga, int coluna, pugi::xml_node linhaModelo) const;
  [[nodiscard]] int estiloFinal(int base, int coluna);

  const ConteudoPlanilha& conteudo_;
  Estilos& estilos_;
  std::vector<int> ordemBlocos_;
  size_t proximoBloco_ = 0;
  std::vector<int> ativos_;
  size_t proximaLinhaModelo_ = 0;
  int linha_ = 1;
  int ultimaLinha_ = 0;
  std::vector<int> formatosDaLinha_;
  std::vector<int> formatosAnteriores_;
  std::vector<int> cacheSemBase_;
  std::unordered_map<std::uint64_t, int> cacheComBase_;
  std::vector<Vaga> vagas_;
};
