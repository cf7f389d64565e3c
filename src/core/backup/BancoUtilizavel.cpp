/*
 * Opens a database file read-only with SQLite, collects its table names from sqlite_master, and
 * checks that every required table is present, reporting the first problem found through motivo.
 */
#include "core/backup/BancoUtilizavel.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <sqlite3.h>

namespace {

const QStringList kTabelasExigidas = {"AVALIADOS",   "GRUPOS",     "AVALIADORES",
                                      "LABORATORIO", "AVALIACOES", "AVALIACOESDADOS"};

}  // namespace

bool bancoUtilizavel(const QString& caminho, QString* motivo) {
  const auto falhar = [motivo](const QString& texto) {
    if (motivo) *motivo = texto;
    return false;
  };
  sqlite3* banco = nullptr;
  // SQLite can hand back a handle even when opening fails, so it is closed on that path too; a
  // null handle is taken as out of memory.
  if (sqlite3_open_v2(QFile::encodeName(caminho).constData(), &banco, SQLITE_OPEN_READONLY,
                      nullptr) != SQLITE_OK) {
    const QString texto = QString::fromUtf8(banco ? sqlite3_errmsg(banco) : "sem memória");
    sqlite3_close(banco);
    return falhar(QStringLiteral("o banco de dados não abre: %1").arg(texto));
  }
  sqlite3_stmt* consulta = nullptr;
  QSet<QString> tabelas;
  int r = sqlite3_prepare_v2(banco, "SELECT name FROM sqlite_master WHERE type = 'table'", -1,
                             &consulta, nullptr);
  // A failed prepare leaves r as an error code, so the loop is skipped and the check on
  // SQLITE_DONE below reports it.
  while (r == SQLITE_OK || r == SQLITE_ROW) {
    r = sqlite3_step(consulta);
    if (r == SQLITE_ROW)
      tabelas.insert(
          QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(consulta, 0)))
              .toUpper());
  }
  // The message is read before the connection is closed, while it still exists.
  const QString erroSqlite = QString::fromUtf8(sqlite3_errmsg(banco));
  sqlite3_finalize(consulta);
  sqlite3_close(banco);
  if (r != SQLITE_DONE)
    return falhar(QStringLiteral("o arquivo não é um banco de dados: %1").arg(erroSqlite));
  for (const QString& tabela : kTabelasExigidas)
    if (!tabelas.contains(tabela))
      return falhar(QStringLiteral("falta a tabela %1 no banco de dados").arg(tabela));
  return true;
}
