/*
 * Installs Qt's pt-BR qtbase translator, parented to the application instance so it lives as long
 * as the application.
 */
#include "gui/app/Traducoes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstalarTraducoesQt() {
  auto* traducao = new QTranslator(QCoreApplication::instance());
  const bool carregada =
      traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!carregada || !QCoreApplication::installTranslator(traducao)) {
    // A translator that failed to load or install is freed at once.
    delete traducao;
    return false;
  }
  return true;
}
