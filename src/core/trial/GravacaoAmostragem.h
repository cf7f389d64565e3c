#pragma once

#include <QString>

#include <functional>
#include <span>

#include "core/records/Registros.h"

class TfrmDM;

struct ResultadoGravacao {
  bool ok = false;
  QString erro;
};

// Stores a trial: its sample rows, then its trial row, in one transaction that the trial row's
// commit closes. A failure anywhere (disk full, a lock, a duplicate number) rolls the whole trial
// back, so the file holds all of it or none of it, and the trial can be saved again.
// `progresso` gets the number of sample rows written so far.
ResultadoGravacao GravarAmostragem(TfrmDM& dm, const RegistroAvaliacao& avaliacao,
                                   std::span<const RegistroAmostra> amostras,
                                   const std::function<void(qsizetype)>& progresso = {});
