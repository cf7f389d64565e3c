/*
 * Looks up dataset rows by an integer key through a hash that linha builds on first use. The hash
 * is rebuilt whenever the dataset's row version differs from the one recorded at the last build.
 */
#include "core/records/IndiceDeChave.h"

#include "core/records/Conjunto.h"

IndiceDeChave::IndiceDeChave(const Conjunto& conjunto, const QString& campoChave)
    : conjunto_(conjunto), campoChave_(conjunto.indiceCampo(campoChave)) {}

int IndiceDeChave::linha(qint64 chave) const {
  if (!montado_ || versao_ != conjunto_.versaoDasLinhas()) montar();
  return linhas_.value(chave, -1);
}

void IndiceDeChave::montar() const {
  linhas_.clear();
  const int linhas = conjunto_.recordCount();
  linhas_.reserve(linhas);
  for (int linha = 0; linha < linhas; ++linha) {
    const QVariant chave = conjunto_.valorNaLinha(linha, campoChave_);
    // The contains check keeps the earliest row when keys repeat.
    if (chave.isValid() && !linhas_.contains(chave.toLongLong()))
      linhas_.insert(chave.toLongLong(), linha);
  }
  versao_ = conjunto_.versaoDasLinhas();
  montado_ = true;
}
