/*
 * Runs Python scripts from the BRIVANA_SCRIPTS_PLANILHA folder as child processes and returns the
 * JSON they print. executar is the single launch point: it waits for the process and treats a
 * timeout, a crash or a non-zero exit as failure. On failure it reports the process's stderr
 * followed by Qt's error text.
 */
#include "support/LeitorIndependente.h"

#include <QJsonDocument>
#include <QProcess>

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

bool executar(const QStringList& argumentos, QByteArray& saida, QString& erro) {
  QProcess processo;
  processo.start(kPython, argumentos);
  // Waits up to 120000 ms, i.e. two minutes. The exit code is only meaningful after a normal exit,
  // hence the order of the checks.
  if (!processo.waitForFinished(120000) || processo.exitStatus() != QProcess::NormalExit ||
      processo.exitCode() != 0) {
    erro = QString::fromUtf8(processo.readAllStandardError()) + processo.errorString();
    return false;
  }
  saida = processo.readAllStandardOutput();
  return true;
}

QString script(const char* nome) {
  // The macro is a string literal joined to "/" at compile time.
  return QStringLiteral(BRIVANA_SCRIPTS_PLANILHA "/") + QLatin1String(nome);
}

// What a script prints as JSON.
QJsonObject relatorio(const QStringList& argumentos, QString* erro) {
  QByteArray saida;
  QString mensagem;
  if (!executar(argumentos, saida, mensagem)) {
    if (erro) *erro = mensagem;
    return {};
  }
  // Output that is not a JSON object yields an empty object without setting erro.
  return QJsonDocument::fromJson(saida).object();
}

}  // namespace

namespace LeitorIndependente {

bool disponivel() {
  QByteArray saida;
  QString erro;
  // Exit status 0 for "import openpyxl" shows that both the interpreter and the module are
  // present.
  return executar({QStringLiteral("-c"), QStringLiteral("import openpyxl")}, saida, erro);
}

QJsonObject ler(const QString& arquivo, QString* erro) {
  return relatorio({script("ler_pasta.py"), arquivo}, erro);
}

QJsonObject lerResultados(const QString& xlsx, const QString& csv, QString* erro) {
  return relatorio({script("ler_resultados.py"), xlsx, csv}, erro);
}

bool fazerModelo(const QString& destino, const QString& nomeEntrada, const QString& tipo,
                 const QString& extra) {
  QByteArray saida;
  QString erro;
  QStringList argumentos = {script("fazer_modelo.py"), destino, nomeEntrada, tipo};
  // extra is passed only when non-empty, so the script receives three or four arguments.
  if (!extra.isEmpty()) argumentos << extra;
  const bool ok = executar(argumentos, saida, erro);
  // fazerModelo has no error out-parameter, so the failure text goes to qWarning.
  if (!ok) qWarning("%s", qPrintable(erro));
  return ok;
}

}  // namespace LeitorIndependente
