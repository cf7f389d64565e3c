/*
 * Looks through SQLite's index list for AVALIACOESDADOS and creates the (Avaliacao, SeqAmostra)
 * index only when no index has Avaliacao as its first column. If reading the list throws, the
 * error is returned with nothing written. If creating or committing fails, the error is taken and
 * the pending change is rolled back.
 */
#include "core/records/IndiceDasAmostras.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <exception>
#include <string>
#include <vector>

#include "core/records/Conexao.h"

namespace {

constexpr const char* kCriacao =
    "CREATE INDEX IF NOT EXISTS AVALIACOESDADOS_AVALIACAO ON AVALIACOESDADOS (Avaliacao, "
    "SeqAmostra)";

// The primary key of our own schema counts: SQLite lists it as an index of the table.
bool TemIndicePorAvaliacao(Conexao& conexao) {
  // The index names are gathered first, and the listing statement is finished at the end of the
  // block before any index_info statement is created.
  std::vector<std::string> indices;
  {
    auto lista = conexao.novoComando("PRAGMA index_list(AVALIACOESDADOS)");
    while (lista->executeStep()) indices.emplace_back(lista->getColumn(1).getString());
  }
  for (const std::string& indice : indices) {
    std::string nome = indice;
    std::string::size_type aspas = 0;
    // Doubles each double quote so the name can sit inside a quoted identifier: an index named a"b
    // becomes "a""b". The position skips past both quotes so the inserted one is not found again.
    while ((aspas = nome.find('"', aspas)) != std::string::npos) {
      nome.insert(aspas, 1, '"');
      aspas += 2;
    }
    auto colunas = conexao.novoComando("PRAGMA index_info(\"" + nome + "\")");
    while (colunas->executeStep()) {
      // Column 0 of index_info is the column's position within the index. Only position 0 counts,
      // so an index that merely contains Avaliacao further along does not count.
      if (colunas->getColumn(0).getInt() != 0) continue;
      const QString coluna = QString::fromUtf8(colunas->getColumn(2).getText());
      if (coluna.compare(QLatin1String("Avaliacao"), Qt::CaseInsensitive) == 0) return true;
    }
  }
  return false;
}

}  // namespace

ResultadoIndice GarantirIndiceDasAmostras(Conexao& conexao) {
  ResultadoIndice resultado;
  try {
    if (TemIndicePorAvaliacao(conexao)) {
      resultado.ok = true;
      return resultado;
    }
  } catch (const std::exception& e) {
    resultado.erro = QString::fromUtf8(e.what());
    return resultado;
  }
  // The commit is skipped when creation fails. ultimoErro is read before desfazer is called.
  if (!conexao.executar(QString::fromLatin1(kCriacao)) || !conexao.commit()) {
    resultado.erro = conexao.ultimoErro();
    static_cast<void>(conexao.desfazer());
    return resultado;
  }
  resultado.ok = true;
  resultado.criado = true;
  return resultado;
}
