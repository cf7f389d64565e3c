#pragma once

#include <QString>

class QWidget;

// The texts both export paths show, and the way an export's errors reach the user.
namespace ExportacaoMensagens {

inline const QString kSemEntradaDeDados = QStringLiteral(
    "Não foi possível encontrar a planilha Entrada de dados no Modelo selecionado! A exportação "
    "será cancelada.");
inline const QString kExibirUma = QStringLiteral("Deseja exibir a Planilha exportada?");
inline const QString kExibirVarias = QStringLiteral("Deseja exibir as Planilhas exportadas?");

// An error as the application's own error handling shows it: error icon, and the application's
// title (with its version) as the caption.
void Erro(QWidget* pai, const QString& texto);

}  // namespace ExportacaoMensagens
