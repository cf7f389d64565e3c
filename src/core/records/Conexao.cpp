/*
 * Holds one SQLite connection through SQLiteCpp and keeps a transaction open whenever it is
 * connected. conectar opens or creates the file, creates the schema or checks the required tables,
 * then begins the first transaction. commit and desfazer end that transaction and at once begin
 * the next. executar and the dataset-facing calls first make sure a transaction exists. Public
 * operations record failures in erro_ and return false, while preparado and novoComando throw.
 * Prepared statements are cached by their SQL text and are dropped before the database object
 * whenever the connection closes.
 */
#include "core/records/Conexao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <exception>

namespace {

bool EhBloqueio(const SQLite::Exception& e) {
  // SQLite extended codes keep the primary code in the low byte, so for example a busy-snapshot
  // code reduces to SQLITE_BUSY.
  const int codigo = e.getErrorCode() & 0xff;
  return codigo == SQLITE_BUSY || codigo == SQLITE_LOCKED;
}

}  // namespace

Conexao::Conexao(int esperaPorBloqueioMs) : esperaPorBloqueioMs_(esperaPorBloqueioMs) {}

Conexao::~Conexao() {
  // Statements are finalized before the connection they were prepared on is closed.
  preparados_.clear();
  banco_.reset();
}

bool Conexao::conectar(const QString& caminho, const QString& esquemaSql,
                       const QVector<TabelaExigida>& exigidas) {
  // An open connection is kept even when a different path is passed.
  if (conectada()) return true;
  erro_.clear();
  conteudoRecusado_ = false;
  bloqueado_ = false;
  if (caminho.isEmpty()) {
    // SQLite would open a private temporary database, and nothing would ever be kept.
    erro_ = QStringLiteral("Caminho do banco de dados não informado.");
    return false;
  }
  const QFileInfo arquivo(caminho);
  if (!arquivo.absoluteDir().exists()) {
    erro_ = QStringLiteral("Pasta do banco de dados inexistente: %1").arg(arquivo.absolutePath());
    return false;
  }
  if (arquivo.isDir()) {
    erro_ = QStringLiteral("O caminho do banco de dados é uma pasta: %1").arg(caminho);
    return false;
  }
  // Whether the file is new is decided before opening, so OPEN_CREATE is only requested for a
  // missing file.
  const bool novo = !arquivo.exists();
  try {
    const int modo = SQLite::OPEN_READWRITE | (novo ? SQLite::OPEN_CREATE : 0);
    // The third argument is SQLite's busy timeout in milliseconds.
    banco_ = std::make_unique<SQLite::Database>(caminho.toUtf8().toStdString(), modo,
                                                esperaPorBloqueioMs_);
    conteudoRecusado_ = !novo;  // from here on only the file's content, or a lock, can fail
    // A new file gets the schema, and an existing file is only checked.
    const bool pronto = novo ? criarEsquema(esquemaSql) : validar(exigidas);
    if (pronto) {
      garantirTransacao();
      conteudoRecusado_ = false;
      return true;
    }
  } catch (const SQLite::Exception& e) {
    bloqueado_ = EhBloqueio(e);
    // A lock is a different failure from refused content, so both flags are never true together.
    if (bloqueado_) conteudoRecusado_ = false;
    erro_ =
        bloqueado_
            ? QStringLiteral("O banco de dados está bloqueado por outro programa: %1").arg(caminho)
            : QString::fromUtf8(e.what());
  } catch (const std::exception& e) {
    erro_ = QString::fromUtf8(e.what());
  }
  // The connection is closed before a created file is removed.
  fechar();
  // Only a file this call created is removed; an existing one is never touched.
  if (novo) QFile::remove(caminho);
  return false;
}

bool Conexao::validar(const QVector<TabelaExigida>& exigidas) {
  for (const TabelaExigida& tabela : exigidas) {
    // For a missing table, table_info returns no rows, which makes the empty set below mean "table
    // absent".
    SQLite::Statement info(*banco_, "PRAGMA table_info(\"" + tabela.nome.toStdString() + "\")");
    QSet<QString> presentes;
    while (info.executeStep())
      presentes.insert(QString::fromUtf8(info.getColumn(1).getText()).toLower());
    if (presentes.isEmpty()) {
      erro_ = QStringLiteral("Tabela %1 ausente no banco de dados.").arg(tabela.nome);
      return false;
    }
    for (const QString& coluna : tabela.colunas) {
      if (!presentes.contains(coluna.toLower())) {
        erro_ = QStringLiteral("Coluna %1 ausente na tabela %2.").arg(coluna, tabela.nome);
        return false;
      }
    }
  }
  return true;
}

// The schema runs in its own transaction, so a failing statement leaves no partial schema.
// Exceptions are rethrown to conectar, which records the error and removes the new file. An empty
// schema returns false, and conectar then removes the file too.
bool Conexao::criarEsquema(const QString& esquemaSql) {
  if (esquemaSql.trimmed().isEmpty()) {
    erro_ = QStringLiteral("Esquema do banco de dados indisponível.");
    return false;
  }
  banco_->exec("BEGIN");
  try {
    banco_->exec(esquemaSql.toUtf8().toStdString());
    banco_->exec("COMMIT");
  } catch (...) {
    // Some errors already end the transaction inside SQLite, so ROLLBACK is only attempted while
    // one is still open.
    if (emTransacao()) banco_->tryExec("ROLLBACK");
    throw;
  }
  return true;
}

bool Conexao::desconectar() {
  // Disconnecting when not connected succeeds with no effect.
  if (!conectada()) return true;
  bool ok = true;
  try {
    if (emTransacao()) banco_->exec("ROLLBACK");
  } catch (const std::exception& e) {
    erro_ = QString::fromUtf8(e.what());
    ok = false;
  }
  fechar();
  return ok;
}

void Conexao::fechar() {
  preparados_.clear();
  banco_.reset();
}

bool Conexao::commit() {
  if (!conectada()) {
    erro_ = QStringLiteral("Banco de dados desconectado.");
    return false;
  }
  try {
    if (emTransacao()) banco_->exec("COMMIT");
    banco_->exec("BEGIN");
    return true;
  } catch (const std::exception& e) {
    erro_ = QString::fromUtf8(e.what());
  }
  // A failed COMMIT leaves the transaction open, and the next successful one would make permanent
  // the very change just reported as not saved.
  if (emTransacao()) banco_->tryExec("ROLLBACK");
  try {
    garantirTransacao();
  } catch (const std::exception& e) {
    // A second failure is appended to the first message, so both stay visible.
    erro_ += QStringLiteral(" ") + QString::fromUtf8(e.what());
  }
  return false;
}

bool Conexao::desfazer() {
  if (!conectada()) {
    erro_ = QStringLiteral("Banco de dados desconectado.");
    return false;
  }
  try {
    if (emTransacao()) banco_->exec("ROLLBACK");
    banco_->exec("BEGIN");
    return true;
  } catch (const std::exception& e) {
    erro_ = QString::fromUtf8(e.what());
    return false;
  }
}

// The statement runs inside the open transaction, so its changes last only after commit().
bool Conexao::executar(const QString& sql) {
  if (!conectada()) {
    erro_ = QStringLiteral("Banco de dados desconectado.");
    return false;
  }
  try {
    garantirTransacao();
    banco_->exec(sql.toUtf8().toStdString());
    return true;
  } catch (const std::exception& e) {
    erro_ = QString::fromUtf8(e.what());
    return false;
  }
}

// Statements are cached per exact SQL text. The returned reference stays valid until the
// connection closes. Every caller of the same text shares the one statement, so a caller must be
// done with it before the next call with that text.
SQLite::Statement& Conexao::preparado(const std::string& sql) {
  if (!conectada()) throw SQLite::Exception("Banco de dados desconectado.");
  auto& comando = preparados_[sql];
  if (!comando) {
    comando = std::make_unique<SQLite::Statement>(*banco_, sql);
  } else {
    // tryReset: reset() would throw again the error of the statement's last failed run.
    comando->tryReset();
    comando->clearBindings();
  }
  return *comando;
}

// Not cached, and owned by the caller. This suits queries that are still being stepped while other
// cached statements run.
std::unique_ptr<SQLite::Statement> Conexao::novoComando(const std::string& sql) {
  if (!conectada()) throw SQLite::Exception("Banco de dados desconectado.");
  return std::make_unique<SQLite::Statement>(*banco_, sql);
}

void Conexao::garantirTransacao() {
  if (conectada() && !emTransacao()) banco_->exec("BEGIN");
}

int Conexao::alteracoes() const {
  // getChanges counts the rows changed by the most recent INSERT, UPDATE or DELETE.
  return conectada() ? banco_->getChanges() : 0;
}

bool Conexao::emTransacao() const {
  // sqlite3_get_autocommit returns 0 exactly when a transaction is open.
  return conectada() && sqlite3_get_autocommit(banco_->getHandle()) == 0;
}
