#pragma once

#include <vector>

#include "core/analysis/ResultadoAnalise.h"
#include "core/analysis/SerieForca.h"

// What the table of one jump is computed from.
struct BaseMetricas {
  TipoSalto tipo = TipoSalto::Contramovimento;
  EventosSalto eventos;
  PesagemSalto pesagem;
  int inicioVelocidade = 0;
  const std::vector<double>* velocidade = nullptr;  // from inicioVelocidade, past the take-off
  int fimAterrissagem = kSemEvento;                 // end of the landing's search, exclusive
  int plataformaDireita = -1;
  int plataformaEsquerda = -1;
};

// (right - left) / (right + left) x 100; NaN when it cannot be told.
[[nodiscard]] double assimetria(double direita, double esquerda);

// The results table of one jump: only the rows this jump type and its events allow.
[[nodiscard]] std::vector<Metrica> calcularMetricas(const SerieForca& serie,
                                                    const BaseMetricas& base);
