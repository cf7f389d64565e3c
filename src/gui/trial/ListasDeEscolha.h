#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Conjunto;
class QComboBox;

// Drop-down lists filled from the records and kept in step with them: nothing is selected after
// a fill, and a text a list does not hold leaves it without a selection.
namespace ListasDeEscolha {

// Sorted without regard to case, as sorted lists are shown everywhere in the program.
void PreencherOrdenado(QComboBox* lista, QStringList itens);
// In the order given (codes in the dataset's order).
void PreencherEmOrdem(QComboBox* lista, const QStringList& itens);
// Selects the first entry equal to the text, ignoring case.
void Selecionar(QComboBox* lista, const QString& texto);

// The first row, in the dataset's order, for which `aceita` holds; -1 when none does.
[[nodiscard]] int PrimeiraLinha(const Conjunto& conjunto, const std::function<bool(int)>& aceita);
// The row whose integer field equals the code written in decimal; -1 when none does.
[[nodiscard]] int LinhaDoCodigo(const Conjunto& conjunto, const QString& campo,
                                const QString& codigo);
// The first row whose text field equals the text, ignoring case.
[[nodiscard]] int LinhaDoTexto(const Conjunto& conjunto, const QString& campo,
                               const QString& texto);

}  // namespace ListasDeEscolha
