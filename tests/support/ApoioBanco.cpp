/*
 * Test helpers for databases. They check a database file through separate read-only SQLiteCpp
 * connections and build databases with one table or column missing. They also read whole files and
 * drive a Conjunto through append or edit, then field setting, then post, cancelling when any step
 * fails. Consultar is the shared query path, and Contar is a thin layer over it.
 */
#include "support/ApoioBanco.h"

#include <QFile>

#include <SQLiteCpp/SQLiteCpp.h>

#include "core/records/Conjunto.h"

namespace ApoioBanco {

namespace {

// Each pair holds a table name and its columns as "name type" entries joined by ", ".
// CriarBancoIncompleto splits on exactly that separator, so every entry must keep it and no type
// may contain ", ".
const std::pair<const char*, const char*> kTabelas[] = {
    {"AVALIADOS",
     "Avaliado INTEGER PRIMARY KEY, Nome TEXT, Apelido TEXT, Nascimento TEXT, Sexo TEXT, "
     "Altura REAL, Modalidade TEXT, Posicao TEXT, Observacao TEXT"},
    {"GRUPOS", "Grupo INTEGER PRIMARY KEY, Nome TEXT, Temporada TEXT, Observacao TEXT"},
    {"AVALIADORES", "Avaliador INTEGER PRIMARY KEY, Nome TEXT, Observacao TEXT"},
    {"LABORATORIO",
     "Nome TEXT, AvaliadorPadrao INTEGER, RelLogo BLOB, RelMargemInf REAL, RelRodape TEXT"},
    {"AVALIACOES",
     "Avaliacao INTEGER PRIMARY KEY, Avaliado INTEGER, Grupo INTEGER, Data TEXT, Idade INTEGER, "
     "Sexo TEXT, Peso REAL, Avaliador TEXT, Exercicio TEXT, Observacao TEXT, LateralP1 TEXT, "
     "LateralP2 TEXT"},
    {"AVALIACOESDADOS",
     "Avaliacao INTEGER, SeqAmostra INTEGER, Tempo REAL, Forca1N REAL, Forca2N REAL, "
     "Forca3N REAL, ForcaKGF REAL, ForcaResultante REAL, Aceleracao REAL, Velocidade REAL, "
     "PosicaoM REAL, PosicaoCM REAL, PotenciaW REAL, Gravidade REAL"},
};

// Sets fields in list order and stops at the first one definir rejects, leaving later fields
// unset. An empty list returns true.
bool Definir(Conjunto& conjunto, Valores valores) {
  for (const auto& [campo, valor] : valores) {
    if (!conjunto.definir(QString::fromLatin1(campo), valor)) return false;
  }
  return true;
}

}  // namespace

// Only the first column of the first row is read; no row or a NULL value gives an invalid
// QVariant. The result type follows the stored value's SQLite storage class, not the declared
// column type. A file that cannot be opened or SQL that cannot be prepared surfaces as a
// SQLite::Exception.
QVariant Consultar(const QString& caminho, const QString& sql) {
  SQLite::Database banco(caminho.toStdString(), SQLite::OPEN_READONLY);
  SQLite::Statement consulta(banco, sql.toStdString());
  if (!consulta.executeStep() || consulta.isColumnNull(0)) return QVariant();
  const SQLite::Column coluna = consulta.getColumn(0);
  if (coluna.isInteger()) return QVariant::fromValue<qlonglong>(coluna.getInt64());
  if (coluna.isFloat()) return coluna.getDouble();
  if (coluna.isBlob())
    return QByteArray(static_cast<const char*>(coluna.getBlob()), coluna.getBytes());
  // Text is the only storage class left here, and it is read as UTF-8.
  return QString::fromUtf8(coluna.getText());
}

qint64 Contar(const QString& caminho, const QString& tabela) {
  // The table name is appended unquoted, e.g. "AVALIADOS" gives "select count(*) from AVALIADOS".
  // An invalid result converts to 0.
  return Consultar(caminho, QStringLiteral("select count(*) from ") + tabela).toLongLong();
}

QStringList Colunas(const QString& caminho, const QString& tabela) {
  SQLite::Database banco(caminho.toStdString(), SQLite::OPEN_READONLY);
  SQLite::Statement info(banco, "PRAGMA table_info(" + tabela.toStdString() + ")");
  QStringList colunas;
  while (info.executeStep()) {
    colunas.append(QStringLiteral("%1 %2 %3")
                       .arg(QString::fromUtf8(info.getColumn(1).getText()),
                            QString::fromUtf8(info.getColumn(2).getText()))
                       .arg(info.getColumn(5).getInt()));
  }
  return colunas;
}

void CriarBancoIncompleto(const QString& caminho, const QString& omitido) {
  SQLite::Database banco(caminho.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // "AVALIACOES.Peso" splits into table AVALIACOES and column Peso. "GRUPOS" has no dot, so the
  // column is empty and the whole table is left out.
  const QString tabelaOmitida = omitido.section(u'.', 0, 0);
  const QString colunaOmitida = omitido.section(u'.', 1);
  for (const auto& [tabela, colunas] : kTabelas) {
    const QString nome = QString::fromLatin1(tabela);
    if (nome == tabelaOmitida && colunaOmitida.isEmpty()) continue;
    QStringList definicoes = QString::fromLatin1(colunas).split(QStringLiteral(", "));
    if (nome == tabelaOmitida) {
      // Matching the name plus a space drops only that column. Omitting "Forca1N" removes "Forca1N
      // REAL" but keeps "ForcaKGF REAL" and "ForcaResultante REAL".
      definicoes.removeIf([&](const QString& d) { return d.startsWith(colunaOmitida + u' '); });
    }
    banco.exec(
        QStringLiteral("CREATE TABLE %1 (%2)").arg(nome, definicoes.join(u',')).toStdString());
  }
  // Runs after every table is created, adding the GRUPOS row with Grupo 0 named INDIVIDUAL.
  banco.exec("INSERT INTO GRUPOS (Grupo, Nome) VALUES (0, 'INDIVIDUAL')");
}

QByteArray ConteudoDoArquivo(const QString& caminho) {
  QFile arquivo(caminho);
  // A missing or unreadable file gives an empty array, the same as an empty file.
  return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// Each step runs only if the previous one succeeded. Any failure, including append itself, leads
// to cancel, so the Conjunto does not stay in insert mode.
bool Acrescentar(Conjunto& conjunto, Valores valores) {
  if (conjunto.append() && Definir(conjunto, valores) && conjunto.post()) return true;
  conjunto.cancel();
  return false;
}

// The same sequence as Acrescentar, but starting with edit on the current row.
bool Alterar(Conjunto& conjunto, Valores valores) {
  if (conjunto.edit() && Definir(conjunto, valores) && conjunto.post()) return true;
  conjunto.cancel();
  return false;
}

}  // namespace ApoioBanco
