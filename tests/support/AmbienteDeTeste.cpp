/*
 * Gives each test a fresh, private home folder. novaCasa creates a temporary folder with config,
 * data and runtime subfolders, points HOME and the XDG variables at them, and makes the system
 * port source report no ports. The path functions call MontarPastas(QString()) on every call, so
 * they see the environment as it stands at that moment. configurar and conf write and read the
 * settings file found that way.
 */
#include "AmbienteDeTeste.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#include "core/device/untProtocolo.h"
#include "core/settings/ArquivoConfiguracao.h"
#include "core/settings/Pastas.h"

namespace {
// The current temporary home. Assigning a new one in novaCasa destroys the previous QTemporaryDir,
// which by default removes that folder and its contents.
std::unique_ptr<QTemporaryDir> g_casa;
}

namespace AmbienteDeTeste {

void novaCasa() {
  g_casa = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/brivana-teste-XXXXXX");
  const QString raiz = g_casa->path();
  QDir().mkpath(raiz + "/config");
  QDir().mkpath(raiz + "/data");
  QDir().mkpath(raiz + "/runtime");
  // Owner-only access (0700): QStandardPaths expects a runtime folder with exactly these
  // permissions.
  QFile::setPermissions(raiz + "/runtime",
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("HOME", raiz.toUtf8());
  qputenv("XDG_CONFIG_HOME", (raiz + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (raiz + "/data").toUtf8());
  qputenv("XDG_RUNTIME_DIR", (raiz + "/runtime").toUtf8());
  // Cleared so that no documents folder from the outer environment carries into the test.
  qunsetenv("XDG_DOCUMENTS_DIR");
  // Only simulated ports: a test never probes the machine's own (a serial console, say).
  DefinirFontePortasDoSistema([] { return QStringList(); });
}

QString casa() {
  // Empty until the first novaCasa call.
  return g_casa ? g_casa->path() : QString();
}

QString pastaConfiguracao() {
  return MontarPastas(QString()).configuracao;
}

QString pastaDados() {
  return MontarPastas(QString()).dados;
}

QString arquivoConfiguracao() {
  return MontarPastas(QString()).arquivoConfiguracao;
}

// The folder is made first because the settings file cannot be written without it. If mkpath
// fails, && stops there and nothing is written.
bool configurar(const QList<QPair<QString, QString>>& valores) {
  return QDir().mkpath(pastaConfiguracao()) &&
         ArquivoConfiguracao(arquivoConfiguracao()).gravar(valores);
}

QString conf(const QString& chave) {
  return ArquivoConfiguracao(arquivoConfiguracao()).lerTexto(chave);
}

}  // namespace AmbienteDeTeste
