#include "support/PrincipalDeTeste.h"

#include <QApplication>
#include <QDir>

#include "core/records/untDM.h"
#include "core/settings/ArquivoConfiguracao.h"
#include "gui/app/CentrarSobre.h"
#include "gui/app/untImagens.h"
#include "gui/app/untProgBar.h"

// parametros_ is filled in the body before monitor_ is built from it. progresso_ is built after
// imagens_, which it uses.
PrincipalDeTeste::PrincipalDeTeste()
    : pastas_(MontarPastas(QCoreApplication::applicationDirPath())),
      imagens_(std::make_unique<TfrmImagens>()) {
  // The folder is made before the settings file in it is read.
  QDir().mkpath(pastas_.configuracao);
  const ArquivoConfiguracao configuracao(pastas_.arquivoConfiguracao);
  LerParametrosInicio(configuracao, &parametros_);
  LerParametrosPlataformas(configuracao, &parametros_);
  monitor_ = std::make_unique<MonitorDePlataformas>(parametros_, pastas_.arquivoConfiguracao);
  listas_ = MontarImagens(*imagens_, QApplication::palette().color(QPalette::Button));
  progresso_ = std::make_unique<TfrmProgBar>(
      *imagens_, [this](QWidget* janela) { CentralizarJanela(janela); }, nullptr);
}

PrincipalDeTeste::~PrincipalDeTeste() = default;

void PrincipalDeTeste::CentralizarJanela(QWidget* janela) const {
  // Centres over the fixed area rectangle in place of a real main window.
  CentrarSobre(janela, area, 42);
}

void PrincipalDeTeste::HabilitarComandos(bool habilitar) {
  // Counts each call on its side. For example, calls with true, false, true leave comandosLigados
  // 2 and comandosDesligados 1.
  ++(habilitar ? comandosLigados : comandosDesligados);
}

TfrmDM& PrincipalDeTeste::dm() {
  // Created at pastas_.bancoDeDados on the first call; later calls return the same instance.
  if (!dm_) dm_ = std::make_unique<TfrmDM>(pastas_.bancoDeDados);
  return *dm_;
}
