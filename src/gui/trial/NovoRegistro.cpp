/*
 * Registers one record on the spot: it appends a row with the next key, runs the dialog on it,
 * then posts the row and reloads the dataset. Each failure shows a message over the dialog's
 * parent and returns no key. Every failure up to the post also cancels the pending row; a failed
 * reload comes after the row is stored.
 */
#include "gui/trial/NovoRegistro.h"

#include <QDialog>

#include "core/records/Conjunto.h"
#include "core/records/untDM.h"
#include "gui/app/ServicoDialogos.h"

std::optional<qint64> RegistrarNovo(QDialog& dialogo, Conjunto& conjunto,
                                    const QString& campoChave) {
  QWidget* janela = dialogo.parentWidget();
  // The key is reserved before the append, so it is written into the new row before the dialog
  // shows it.
  const qint64 chave = ProximaChave(conjunto, campoChave);
  if (!conjunto.append() || !conjunto.definir(campoChave, chave)) {
    Mensagem(janela, conjunto.ultimoErro(), QMessageBox::Critical);
    conjunto.cancel();
    return std::nullopt;
  }
  // Any result but Accepted, such as Cancel or closing the window, drops the appended row.
  if (dialogo.exec() != QDialog::Accepted) {
    conjunto.cancel();
    return std::nullopt;
  }
  if (!conjunto.post()) {
    Mensagem(janela,
             QStringLiteral("Não foi possível gravar o registro:\n") + conjunto.ultimoErro(),
             QMessageBox::Critical);
    // Nothing of a refused row may stay behind.
    conjunto.cancel();
    return std::nullopt;
  }
  // Closing and reopening reloads the dataset so the new row appears among its rows. If the reopen
  // fails, the row stays posted but the caller gets no key.
  conjunto.close();
  if (!conjunto.open()) {
    Mensagem(janela,
             QStringLiteral("Não foi possível reabrir o cadastro:\n") + conjunto.ultimoErro(),
             QMessageBox::Critical);
    return std::nullopt;
  }
  return chave;
}
