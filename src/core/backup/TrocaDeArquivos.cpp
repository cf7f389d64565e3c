/*
 * Replaces files of a live folder by renames alone, logging each name it touches as a Passo in
 * passos_ so that desfazer can walk the log backwards. For each name, trocar first has reservar
 * move any live file of that name into the reserve folder, then renames the new file in. For a .db
 * name, reservar also moves aside each -journal, -wal or -shm companion that nomes does not bring.
 * desfazer removes each new file it placed and renames each reserved file back.
 */
#include "core/backup/TrocaDeArquivos.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace {

QString caminho(const QString& pasta, const QString& nome) {
  return pasta + QLatin1Char('/') + nome;
}

// lstat rather than stat, so a symbolic link is found as itself, even one whose target is gone,
// and is reserved like any other file.
bool existe(const QString& arquivo) {
  struct stat info;
  return ::lstat(QFile::encodeName(arquivo).constData(), &info) == 0;
}

// Plain rename: atomic within one file system, and it never falls back to copying.
bool renomear(const QString& de, const QString& para, QString* erro) {
  if (std::rename(QFile::encodeName(de).constData(), QFile::encodeName(para).constData()) == 0)
    return true;
  if (erro)
    *erro =
        QStringLiteral("%1 → %2: %3").arg(de, para, QString::fromLocal8Bit(std::strerror(errno)));
  return false;
}

}  // namespace

TrocaDeArquivos::TrocaDeArquivos(QString pastaViva, QString pastaReserva)
    : pastaViva_(std::move(pastaViva)), pastaReserva_(std::move(pastaReserva)) {}

bool TrocaDeArquivos::reservar(const QString& nome, QString* erro) {
  // The step is logged before the rename, so desfazer later sees every name touched; when the live
  // file is absent, or the rename fails, antigoReservado stays false and nothing is moved back for
  // it.
  passos_.append(Passo{nome});
  const QString vivo = caminho(pastaViva_, nome);
  if (!existe(vivo)) return true;
  if (!renomear(vivo, caminho(pastaReserva_, nome), erro)) return false;
  passos_.last().antigoReservado = true;
  return true;
}

bool TrocaDeArquivos::trocar(const QString& pastaNovos, const QStringList& nomes, QString* erro) {
  for (const QString& nome : nomes) {
    // Example: "dados.db" without "dados.db-wal" in nomes moves the live "dados.db-wal" to the
    // reserve; the ".db" test ignores case, but each suffix is appended to the name exactly as
    // given.
    if (nome.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
      for (const char* sufixo : {"-journal", "-wal", "-shm"}) {
        const QString companheiro = nome + QLatin1String(sufixo);
        if (!nomes.contains(companheiro) && !reservar(companheiro, erro)) return false;
      }
    if (!reservar(nome, erro)) return false;
    if (!renomear(caminho(pastaNovos, nome), caminho(pastaViva_, nome), erro)) return false;
    // last() is the step that reservar just logged for nome, because any companions were logged
    // before it.
    passos_.last().novoColocado = true;
  }
  return true;
}

bool TrocaDeArquivos::desfazer(QString* erro) {
  bool tudo = true;
  // The log is walked newest step first. A failure does not stop the walk, and erro keeps only the
  // last failure's message.
  for (auto passo = passos_.rbegin(); passo != passos_.rend(); ++passo) {
    const QString vivo = caminho(pastaViva_, passo->nome);
    // When the new file cannot be removed, the reserved one is left in the reserve and both flags
    // stay set.
    if (passo->novoColocado && std::remove(QFile::encodeName(vivo).constData()) != 0) {
      if (erro)
        *erro = QStringLiteral("%1: %2").arg(vivo, QString::fromLocal8Bit(std::strerror(errno)));
      tudo = false;
      continue;
    }
    // Flags are cleared as each part is undone, so a later call retries only the steps still
    // flagged.
    passo->novoColocado = false;
    if (passo->antigoReservado && !renomear(caminho(pastaReserva_, passo->nome), vivo, erro)) {
      tudo = false;
      continue;
    }
    passo->antigoReservado = false;
  }
  return tudo;
}
