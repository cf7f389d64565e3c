#pragma once

#include <QString>

#include <vector>

#include "core/records/Registros.h"

class TfrmDM;

// Stores a trial as the collection would: the two platforms' forces (an inactive platform's all
// zeros), their sum, at 600 Hz. The other trial fields come from `avaliacao`.
[[nodiscard]] bool gravarAmostragemDeTeste(TfrmDM& dm, const RegistroAvaliacao& avaliacao,
                                           const std::vector<double>& forca1N,
                                           const std::vector<double>& forca2N = {});

// A subject and a group to name in trials.
[[nodiscard]] bool cadastrarAvaliado(TfrmDM& dm, qint64 codigo, const QString& nome);
[[nodiscard]] bool cadastrarGrupo(TfrmDM& dm, qint64 codigo, const QString& nome,
                                  const QString& temporada);
