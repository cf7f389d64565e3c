/*
 * Builds the folder set from the executable's folder and makes sure the settings folder can be
 * written. It then claims the single running copy before creating the main window and entering
 * Qt's event loop.
 */
#include "gui/app/ExecutarPrograma.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

#include "core/settings/Pastas.h"
#include "gui/app/InstanciaUnica.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/app/untPrincipal.h"

namespace {

int PastaInacessivel(const QString& pasta) {
  Mensagem(nullptr,
           QStringLiteral("Não foi possível criar ou gravar a pasta de configuração:\n%1\n"
                          "O programa será encerrado.")
               .arg(QDir::toNativeSeparators(pasta)),
           QMessageBox::Critical);
  return 1;
}

}  // namespace

int ExecutarPrograma() {
  const Pastas pastas = MontarPastas(QCoreApplication::applicationDirPath());
  // The settings folder must exist before InstanciaUnica is built from it.
  if (!CriarPastaDeConfiguracao(pastas)) return PastaInacessivel(pastas.configuracao);
  InstanciaUnica instancia(pastas.configuracao);
  // Another running copy ends this one quietly with status 0; an unusable folder reports the same
  // error as a failed folder creation.
  switch (instancia.adquirir()) {
    case InstanciaUnica::Resultado::OutraEmExecucao:
      return 0;
    case InstanciaUnica::Resultado::PastaInacessivel:
      return PastaInacessivel(pastas.configuracao);
    case InstanciaUnica::Resultado::Unica:
      break;
  }

  TfrmPrincipal principal;
  // The main window can ask to stop while it is being built; the process then ends with status 1
  // and never shows it.
  if (principal.encerramentoSolicitado()) return 1;
  // A second copy's activation request brings this window back: it is un-minimised, raised and
  // given focus.
  QObject::connect(&instancia, &InstanciaUnica::ativacaoPedida, &principal, [&principal] {
    principal.setWindowState(principal.windowState() & ~Qt::WindowMinimized);
    principal.raise();
    principal.activateWindow();
  });
  // Without a window manager "maximised" means nothing: start from the whole screen anyway.
  principal.setGeometry(principal.screen()->availableGeometry());
  principal.showMaximized();
  return QApplication::exec();
}
