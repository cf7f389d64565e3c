/*
 * Deletes the trials dataset's current trial in three stages: its samples in kPassos range
 * deletes, reporting progress after each, then any samples still left through the samples dataset,
 * then the trial row. Before any delete runs, the connection's transaction is opened. From then
 * on, an exception or a failed stage goes through Falha, which discards the pending changes and
 * returns the message.
 */
#include "core/records/ExclusaoDeAvaliacao.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <exception>
#include <limits>

#include "core/records/untDM.h"

namespace {

// Enough for a bar that visibly moves, few enough that the seeks cost nothing.
constexpr qint64 kPassos = 20;

constexpr const char* kFaixa =
    "SELECT min(SeqAmostra), max(SeqAmostra), count(*) FROM AVALIACOESDADOS WHERE Avaliacao = ?";
constexpr const char* kExclusaoAte =
    "DELETE FROM AVALIACOESDADOS WHERE Avaliacao = ? AND SeqAmostra <= ?";

struct Faixa {
  qint64 primeira = 0;
  qint64 ultima = 0;
  qint64 total = 0;
};

// With no sample, min and max come back NULL and count 0, which getInt64 reads as 0, so the caller
// stops on total == 0. tryReset frees the shared prepared statement for its next use.
Faixa LerFaixa(Conexao& conexao, qint64 avaliacao) {
  SQLite::Statement& consulta = conexao.preparado(kFaixa);
  consulta.bind(1, static_cast<int64_t>(avaliacao));
  Faixa f;
  if (consulta.executeStep()) {
    f.primeira = consulta.getColumn(0).getInt64();
    f.ultima = consulta.getColumn(1).getInt64();
    f.total = consulta.getColumn(2).getInt64();
  }
  consulta.tryReset();
  return f;
}

void ExcluirAmostras(Conexao& conexao, qint64 avaliacao, const ProgressoExclusao& progresso) {
  const Faixa f = LerFaixa(conexao, avaliacao);
  if (progresso) progresso(0, f.total);
  if (f.total == 0) return;
  // Dividing before multiplying keeps each limit a whole step. Example: primeira 1, ultima 1000
  // gives largura 999 and steps of 999/20 = 49, so the limits are 50, 99, … 932. The last pass
  // uses the largest qint64, so the samples up to 1000 that the rounding left out are still
  // deleted.
  const qint64 largura = f.ultima - f.primeira;
  qint64 excluidas = 0;
  for (qint64 passo = 1; passo <= kPassos; ++passo) {
    const qint64 limite = passo == kPassos ? std::numeric_limits<qint64>::max()
                                           : f.primeira + largura / kPassos * passo;
    SQLite::Statement& exclusao = conexao.preparado(kExclusaoAte);
    exclusao.bind(1, static_cast<int64_t>(avaliacao));
    exclusao.bind(2, static_cast<int64_t>(limite));
    // exec returns the number of rows this range removed. The running sum is what the progress
    // callback sees, and it reaches f.total when every counted sample is gone.
    excluidas += exclusao.exec();
    if (progresso) progresso(excluidas, f.total);
  }
}

// Desfazer's result is ignored because the error returned is the one that caused the failure, not
// the rollback's.
ResultadoExclusao Falha(TfrmDM& dm, const QString& erro) {
  static_cast<void>(dm.Desfazer());
  return {false, erro};
}

}  // namespace

// Returns before touching the database when there is no positioned trial.
ResultadoExclusao ExcluirAvaliacaoAtual(TfrmDM& dm, const ProgressoExclusao& progresso) {
  Conjunto& avaliacoes = dm.qAvaliacoes();
  if (!avaliacoes.active() || avaliacoes.isEmpty() || avaliacoes.recNo() < 0)
    return {false, QStringLiteral("Nenhuma Amostragem a excluir.")};
  const qint64 avaliacao = avaliacoes.inteiro(QStringLiteral("Avaliacao"));
  try {
    // The transaction must exist before the first delete so that Falha can roll back every range
    // already deleted.
    dm.conexao().garantirTransacao();
    ExcluirAmostras(dm.conexao(), avaliacao, progresso);
  } catch (const std::exception& e) {
    return Falha(dm, QString::fromUtf8(e.what()));
  }
  // Also catches a sample the ranges could not reach, and empties the dataset without a re-read.
  ConjuntoAmostras& amostras = dm.qAvaliacoesDados();
  // The parameter points the samples dataset at this trial, so excluirTodas acts on it alone.
  amostras.definirParametro(QStringLiteral("AVALIACAO"), avaliacao);
  if (!amostras.excluirTodas()) return Falha(dm, amostras.ultimoErro());
  // The row is removed only after its samples are gone.
  if (!avaliacoes.remove()) return Falha(dm, avaliacoes.ultimoErro());
  return {true, QString()};
}
