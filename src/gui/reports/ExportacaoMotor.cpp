/*
 * Keeps one process-wide exibidor, which starts as the function that opens files with the
 * desktop's default application. Callers can swap it, and every engine NovoMotorDeExportacao
 * creates is handed the one installed at that moment.
 */
#include "gui/reports/ExportacaoMotor.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

Resultado AbrirNoAplicativoPadrao(const QStringList& arquivos) {
  for (const QString& arquivo : arquivos) {
    // The first file that fails to open ends the loop, so the files after it are not tried.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo)))
      return Resultado::falha(
          QStringLiteral("Não foi possível abrir %1.").arg(QDir::toNativeSeparators(arquivo)));
  }
  return Resultado::sucesso();
}

MotorPlanilhas::Exibidor& ExibidorAtual() {
  static MotorPlanilhas::Exibidor exibidor = AbrirNoAplicativoPadrao;
  return exibidor;
}

}  // namespace

MotorPlanilhas::Exibidor InstalarExibidorDePlanilhas(MotorPlanilhas::Exibidor exibidor) {
  // The previous exibidor comes back to the caller, which can reinstall it later.
  std::swap(ExibidorAtual(), exibidor);
  return exibidor;
}

std::unique_ptr<MotorPlanilhas> NovoMotorDeExportacao() {
  auto motor = std::make_unique<MotorPlanilhas>();
  motor->definirExibidor(ExibidorAtual());
  return motor;
}
