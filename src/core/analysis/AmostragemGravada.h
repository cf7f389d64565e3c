#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "core/analysis/EntradaAnalise.h"
#include "core/reports/Resultado.h"

class Conexao;

// What identifies a stored trial beside its results: the columns the results table repeats on
// every row of the trial.
struct CabecalhoResultados {
  qint64 avaliacao = 0;
  QString avaliado;
  QString grupo;
  QString temporada;
  QString data;  // dd/MM/yyyy
  std::optional<double> massaKg;
  QString exercicio;
  QString lateralP1;  // as stored
  QString lateralP2;
};

// A stored trial as the analysis reads it: its header and both platforms' forces, sample by
// sample (an inactive platform's are stored as zeros).
struct AmostragemGravada {
  CabecalhoResultados cabecalho;
  std::vector<double> forca1N;
  std::vector<double> forca2N;
};

// The analysis input of a stored trial: only the platforms that took part (not marked "Inativa"
// and not all zeros, platform 1 when neither did), each named by its side word, and the typed
// body mass when the trial has one.
[[nodiscard]] EntradaAnalise entradaDaAmostragem(const AmostragemGravada& amostragem,
                                                 std::optional<TipoSalto> tipo = {});

// Reads one trial with its subject's and group's names, and its forces in sample order.
[[nodiscard]] Resultado lerAmostragemGravada(Conexao& conexao, qint64 avaliacao,
                                             AmostragemGravada& saida);
