#pragma once

#include <QString>

#include <functional>

class TfrmDM;

struct ResultadoExclusao {
  bool ok = false;
  QString erro;
};

// Samples of the trial deleted so far, of `total`.
using ProgressoExclusao = std::function<void(qint64 excluidas, qint64 total)>;

// Deletes the trials dataset's current trial: its samples in a few range deletes over the
// (Avaliacao, SeqAmostra) key, so a progress window has steps to show, then its row, whose commit
// makes it all permanent. The samples dataset is left on that trial, empty. All or nothing: on a
// failure every uncommitted change is discarded and the datasets are read again.
[[nodiscard]] ResultadoExclusao ExcluirAvaliacaoAtual(TfrmDM& dm,
                                                      const ProgressoExclusao& progresso = {});
