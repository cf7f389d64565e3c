/*
 * Runs a Python helper script that reads an exported workbook and its CSV and prints JSON. A
 * second function checks whether Python can import openpyxl. Both go through executar, which runs
 * /usr/bin/python3 and waits for it to finish.
 */
#include "LeitorResultados.h"

#include <QJsonDocument>
#include <QProcess>

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

bool executar(const QStringList& argumentos, QByteArray& saida, QString& erro) {
  QProcess processo;
  processo.start(kPython, argumentos);
  // The wait is capped at 120 s. A timeout, a crash or a nonzero exit all count as failure, and
  // the error text joins stderr with QProcess's own message.
  if (!processo.waitForFinished(120000) || processo.exitStatus() != QProcess::NormalExit ||
      processo.exitCode() != 0) {
    erro = QString::fromUtf8(processo.readAllStandardError()) + processo.errorString();
    return false;
  }
  saida = processo.readAllStandardOutput();
  return true;
}

}  // namespace

QJsonObject lerResultadosExportados(const QString& xlsx, const QString& csv, QString* erro) {
  QByteArray saida;
  QString mensagem;
  if (!executar({QStringLiteral(BRIVANA_LEITOR_RESULTADOS), xlsx, csv}, saida, mensagem)) {
    if (erro) *erro = mensagem;
    return {};
  }
  // Output that is not a JSON object yields an empty object, which looks the same as a failure
  // when erro is null.
  return QJsonDocument::fromJson(saida).object();
}

bool leitorDeResultadosDisponivel() {
  QByteArray saida;
  QString erro;
  // Only the exit status matters here: zero means the module imported.
  return executar({QStringLiteral("-c"), QStringLiteral("import openpyxl")}, saida, erro);
}
