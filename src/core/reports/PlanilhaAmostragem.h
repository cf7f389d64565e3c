#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <span>

#include "core/records/Registros.h"
#include "core/reports/Resultado.h"

class MotorPlanilhas;

// What the sheet of one trial ("Amostragem") shows above its samples, with the looked-up values
// already resolved. Numbers left empty give empty cells.
struct CabecalhoAmostragem {
  qint64 avaliacao = 0;
  QString avaliado;
  QString apelido;
  QString modalidade;
  QString posicao;
  QString grupo;
  QString temporada;
  QString data;  // already formatted dd/mm/yyyy
  std::optional<qint64> idade;
  QString sexo;  // as stored
  std::optional<double> massa;
  std::optional<double> altura;
  QString exercicio;
  QString laboratorio;
  QString avaliador;
  QString observacao;
  QString lateralP1;  // stored side texts of the platforms
  QString lateralP2;
};

// Receives the progress bar's new position; the caller sets its maximum to samples + 25.
using ProgressoPlanilha = std::function<void(int posicao)>;

struct [[nodiscard]] ResultadoPlanilha {
  bool ok = true;
  QString erro;
  int linhaFinal = 0;  // one past the last sample row: the end of the formatted ranges
};

// Fills and formats the active sheet of the engine's active workbook with one trial: labels and
// values in rows 1 to 3, sample headings in rows 5 and 6, samples from row 8 in blocks of 100
// (the trial number each sample carries is not written).
ResultadoPlanilha EscreverPlanilhaAmostragem(MotorPlanilhas& motor,
                                             const CabecalhoAmostragem& cabecalho,
                                             std::span<const RegistroAmostra> amostras,
                                             const ProgressoPlanilha& progresso = {});

// "Brivana-Amostragem12.xlsx" for trial 12.
[[nodiscard]] QString nomeArquivoAmostragem(qint64 avaliacao);
// "Amostragem 12": the sheet's name in a blank workbook.
[[nodiscard]] QString nomePlanilhaAmostragem(qint64 avaliacao);

// Opens the workbook one trial goes into: the template (its data-entry sheet, at 1-based
// indiceEntrada, made active, calculation manual while the sheet is filled) or, with an empty
// caminhoModelo, a new blank workbook whose sheet takes the trial's name.
[[nodiscard]] Resultado AbrirPastaDestino(MotorPlanilhas& motor, const QString& caminhoModelo,
                                          int indiceEntrada, qint64 avaliacao);

// Recalculates, turns calculation back to automatic and saves workbook k as arquivo. A file
// already there is replaced only once the new one has been written whole.
[[nodiscard]] Resultado SalvarPastaDestino(MotorPlanilhas& motor, int k, const QString& arquivo);
