#pragma once

#include <QString>

#include <vector>

#include "core/records/Registros.h"
#include "core/reports/PlanilhaAmostragem.h"
#include "core/reports/Resultado.h"

class Conjunto;
class ConjuntoAmostras;

// The header of the trials dataset's current row as the sheet shows it: the looked-up names as
// the dataset's lookup fields give them (cut as they cut them), the date as dd/mm/yyyy, the sex
// as stored, and empty numbers where the row has none.
[[nodiscard]] CabecalhoAmostragem CabecalhoDaAvaliacaoAtual(const Conjunto& avaliacoes);

// Reads every sample of trial `avaliacao` through the samples dataset (left holding that trial,
// on its first row) and copies them, in the dataset's order, into `destino`.
[[nodiscard]] Resultado LerAmostrasDaAvaliacao(ConjuntoAmostras& amostras, qint64 avaliacao,
                                               std::vector<RegistroAmostra>& destino);
