/*
 * Runs the results export from the interface. It checks the selection, makes sure the exports
 * folder exists and asks the operator for the workbook name, deriving the CSV name from it. Both
 * names then go to exportarResultados while a progress window follows its callback. Each failure
 * shows a critical message and ends the command; on success both paths are shown with native
 * separators.
 */
#include "gui/analysis/ComandoExportarResultados.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>

#include "core/analysis/ExportacaoResultados.h"
#include "core/records/untDM.h"
#include "core/settings/Pastas.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/app/untProgBar.h"

namespace {

const QString kSufixoPasta = QStringLiteral(".xlsx");

}  // namespace

void ExportarResultados(OperacoesPrincipais& principal, TfrmDM& dm, const QString& pastaDados,
                        const QList<qint64>& selecionadas, QWidget* pai) {
  if (selecionadas.isEmpty()) {
    Mensagem(pai, QStringLiteral("Ao menos uma Amostragem precisa estar selecionada!"),
             QMessageBox::Critical);
    return;
  }
  const QString pasta = PastaExportados(pastaDados);
  if (!QDir().mkpath(pasta)) {
    Mensagem(pai, QStringLiteral("Não foi possível criar a pasta %1.").arg(pasta),
             QMessageBox::Critical);
    return;
  }
  QString xlsx = Dialogos().salvarArquivo(
      pai, QStringLiteral("Exportar resultados"), pasta + QStringLiteral("Brivana-Resultados.xlsx"),
      QStringLiteral("Pasta de Trabalho do Excel (*.xlsx)"), true, nullptr);
  if (xlsx.isEmpty()) return;
  // The suffix is added when the chosen name lacks it in any letter case: "dados" becomes
  // "dados.xlsx", while "dados.XLSX" is kept.
  if (!xlsx.endsWith(kSufixoPasta, Qt::CaseInsensitive)) xlsx += kSufixoPasta;
  const QFileInfo info(xlsx);
  // The CSV sits beside the workbook with the same base name: "dir/dados.xlsx" gives
  // "dir/dados.csv".
  const QString csv = info.path() + '/' + info.completeBaseName() + QStringLiteral(".csv");

  TfrmProgBar& progresso = principal.frmProgBar();
  progresso.setWindowTitle(QStringLiteral("Exportando resultados..."));
  // The initial maximum is the selection count plus two; the callback replaces it with the total
  // the export reports.
  progresso.pbProgresso->setRange(0, static_cast<int>(selecionadas.size()) + 2);
  progresso.pbProgresso->setValue(0);
  progresso.mostrarAgora();
  const Resultado r =
      exportarResultados(dm.conexao(), selecionadas, xlsx, csv, [&](int feitas, int total) {
        progresso.pbProgresso->setMaximum(total);
        progresso.pbProgresso->setValue(feitas);
        progresso.repintarSeAvancou();
      });
  progresso.close();
  if (!r.ok) {
    Mensagem(pai, QStringLiteral("Não foi possível exportar os resultados:\n%1").arg(r.erro),
             QMessageBox::Critical);
    return;
  }
  Mensagem(pai,
           QStringLiteral("Resultados exportados para:\n%1\n%2")
               .arg(QDir::toNativeSeparators(xlsx), QDir::toNativeSeparators(csv)),
           QMessageBox::Information);
}
