#pragma once

#include <QHash>
#include <QString>

class Conjunto;

// The rows of a dataset by an integer key field, so that a looked-up field finds its row at once
// instead of scanning the table for every cell. Rebuilt at the first lookup after the dataset's
// rows changed. Where rows share a key the first one counts, as a scan from the top would find;
// rows whose key is NULL are left out.
class IndiceDeChave {
 public:
  IndiceDeChave(const Conjunto& conjunto, const QString& campoChave);

  // The row whose key equals chave, or -1.
  int linha(qint64 chave) const;

 private:
  void montar() const;

  const Conjunto& conjunto_;
  int campoChave_;
  mutable bool montado_ = false;
  mutable quint64 versao_ = 0;  // the dataset's row version the index was built from
  mutable QHash<qint64, int> linhas_;
};
