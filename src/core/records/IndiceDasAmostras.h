#pragma once

#include <QString>

class Conexao;

// The samples are always read and deleted by trial. A database written by the earlier Windows
// version of the program has no index on AVALIACOESDADOS, so every such read or delete scans the
// whole table. This adds, and commits, an index on (Avaliacao, SeqAmostra) when no index of the
// table starts with Avaliacao. Only an index is added: the file stays readable by that version.
struct ResultadoIndice {
  bool ok = false;
  bool criado = false;
  QString erro;
};

// Run right after connecting, while no change is pending: it commits.
[[nodiscard]] ResultadoIndice GarantirIndiceDasAmostras(Conexao& conexao);
