/*
 * Fills and selects entries in combo boxes, and finds dataset rows by integer code, by text or by
 * any test. Every row search goes through PrimeiraLinha, which scans from row 0 and stops at the
 * first match.
 */
#include "gui/trial/ListasDeEscolha.h"

#include <QComboBox>

#include <algorithm>

#include "core/records/Conjunto.h"

namespace ListasDeEscolha {

void PreencherOrdenado(QComboBox* lista, QStringList itens) {
  // Both sides are upper-cased before the locale comparison, so "ana" and "ANA" compare equal, and
  // stable_sort keeps such ties in the order they were given.
  std::stable_sort(itens.begin(), itens.end(), [](const QString& a, const QString& b) {
    return QString::localeAwareCompare(a.toUpper(), b.toUpper()) < 0;
  });
  PreencherEmOrdem(lista, itens);
}

void PreencherEmOrdem(QComboBox* lista, const QStringList& itens) {
  lista->clear();
  lista->addItems(itens);
  // A list selects its first entry as it gets it; here a choice is the user's, or a caller's.
  lista->setCurrentIndex(-1);
}

void Selecionar(QComboBox* lista, const QString& texto) {
  // findText gives -1 for a text the list lacks, so the old selection is cleared rather than kept.
  // Qt::MatchFixedString compares without regard to case.
  lista->setCurrentIndex(lista->findText(texto, Qt::MatchFixedString));
}

int PrimeiraLinha(const Conjunto& conjunto, const std::function<bool(int)>& aceita) {
  for (int linha = 0; linha < conjunto.recordCount(); ++linha)
    if (aceita(linha)) return linha;
  return -1;
}

int LinhaDoCodigo(const Conjunto& conjunto, const QString& campo, const QString& codigo) {
  bool numero = false;
  const qint64 valor = codigo.toLongLong(&numero);
  // A code that is not a whole decimal number, such as "" or "12a", matches no row.
  if (!numero) return -1;
  return PrimeiraLinha(conjunto, [&](int linha) {
    const QVariant v = conjunto.valorNaLinha(linha, campo);
    // Without the isValid test, a row whose field is absent would read as 0 and match the code
    // "0".
    return v.isValid() && v.toLongLong() == valor;
  });
}

int LinhaDoTexto(const Conjunto& conjunto, const QString& campo, const QString& texto) {
  return PrimeiraLinha(conjunto, [&](int linha) {
    return conjunto.valorNaLinha(linha, campo).toString().compare(texto, Qt::CaseInsensitive) == 0;
  });
}

}  // namespace ListasDeEscolha
