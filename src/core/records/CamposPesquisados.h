#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include "core/records/IndiceDeChave.h"

class Conjunto;

// The looked-up and calculated display fields of the trials and the laboratory. Each looked-up
// field finds its row in the referenced dataset through a key index that follows that dataset's
// rows, so a grid page or a search costs the same whatever the size of the referenced tables.
class CamposPesquisados {
 public:
  CamposPesquisados(const Conjunto& avaliacoes, const Conjunto& avaliados, const Conjunto& grupos,
                    const Conjunto& avaliadores, const Conjunto& laboratorio);

  // A derived field of a trials row (or of its edit record, Conjunto::kRegistroEmEdicao).
  QVariant daAvaliacao(int linha, const QString& campo) const;
  // A derived field of a laboratory row.
  QVariant doLaboratorio(int linha, const QString& campo) const;

 private:
  // A column of the row of `origem` whose key equals the trial's field `chave`, cut to `limite`
  // characters when it is text (0: kept whole).
  struct Pesquisa {
    QString campo;
    int chave;
    const Conjunto* origem;
    const IndiceDeChave* indice;
    int resultado;
    int limite;
  };

  const Conjunto& avaliacoes_;
  const Conjunto& avaliadores_;
  const Conjunto& laboratorio_;
  IndiceDeChave avaliadosPorCodigo_;
  IndiceDeChave gruposPorCodigo_;
  IndiceDeChave avaliadoresPorCodigo_;
  QVector<Pesquisa> pesquisas_;
  int avaliadorDaAvaliacao_;
  int nomeDoAvaliador_;
  int nomeDoLaboratorio_;
  int avaliadorPadrao_;
};
