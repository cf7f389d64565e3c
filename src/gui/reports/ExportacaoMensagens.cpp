/*
 * Shows an export error as a critical message with only an OK button, captioned with the program's
 * title followed by its version.
 */
#include "gui/reports/ExportacaoMensagens.h"

#include <QMessageBox>

#include "core/settings/untTiposFuncoes.h"
#include "gui/app/ServicoDialogos.h"

namespace ExportacaoMensagens {

void Erro(QWidget* pai, const QString& texto) {
  Mensagem(pai, texto, QMessageBox::Critical, QMessageBox::Ok,
           TituloComVersao(QString::fromLatin1(kTituloPrograma), VersaoDoPrograma()));
}

}  // namespace ExportacaoMensagens
