#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <vector>

#include "core/analysis/AmostragemGravada.h"
#include "core/analysis/ResultadoAnalise.h"
#include "core/reports/Resultado.h"
#include "core/reports/ValorCelula.h"

class Conexao;

struct ColunaResultados {
  QString titulo;
  int casas = -1;  // decimals a number is shown with; -1 for the general format
};

// The results of several trials as one table: the trial's header, the jump's number and type,
// every metric any of the jumps has ("Nome (unidade)", then one column per side and the
// asymmetry where a trial had two platforms), and the notes. One row per jump; a trial where no
// jump was found still has its row, which says so.
struct TabelaResultados {
  std::vector<ColunaResultados> colunas;
  std::vector<std::vector<ValorCelula>> linhas;
};

// One analysed trial, as the table takes it.
struct AmostragemAnalisada {
  CabecalhoResultados cabecalho;
  ResultadoAnalise resultado;
};

// Note of a trial in which no jump was found.
inline constexpr char kNenhumSalto[] = "Nenhum salto encontrado";

[[nodiscard]] TabelaResultados montarTabelaResultados(
    const std::vector<AmostragemAnalisada>& amostragens);

// Receives the trials done so far and their total.
using ProgressoResultados = std::function<void(int feitas, int total)>;

// Reads and analyses each trial with the current method, in the order given.
[[nodiscard]] Resultado lerTabelaResultados(Conexao& conexao, const QList<qint64>& avaliacoes,
                                            TabelaResultados& tabela,
                                            const ProgressoResultados& progresso = {});
