/*
 * Writes and reads the one-line version file; writing goes through QSaveFile, so the file is
 * replaced only when commit succeeds, and reading gives 0 on any failure.
 */
#include "core/backup/ArquivoVersao.h"

#include <QFile>
#include <QSaveFile>

bool gravarArquivoVersao(const QString& pasta, int versao, QString* erro) {
  QSaveFile arquivo(pasta + QLatin1Char('/') + QLatin1String(kNomeArquivoVersao));
  const QByteArray conteudo = QByteArray::number(versao) + "\r\n";
  if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() ||
      !arquivo.commit()) {
    if (erro) *erro = arquivo.errorString();
    return false;
  }
  return true;
}

int lerArquivoVersao(const QString& caminho) {
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly)) return 0;
  bool numero = false;
  // At most 64 bytes of the first line are read before it is trimmed and parsed.
  const int versao = arquivo.readLine(64).trimmed().toInt(&numero);
  return numero ? versao : 0;
}
