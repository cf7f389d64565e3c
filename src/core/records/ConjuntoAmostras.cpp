/*
 * Holds the samples of one trial as fixed-layout rows: each row is a RegistroAmostra plus a 16-bit
 * mask of NULL columns, and a member-pointer table maps columns 2 to 13 onto its real fields. The
 * base class reads and writes rows through lerArmazenado, paraLinha and the other storage
 * overrides, while carregar and completarLeitura fill rows straight from SQLite statements.
 * acrescentarLote and excluirTodas write to the database first and change the rows in memory only
 * when that succeeds. Both changes are announced to models through anunciarInsercao or
 * anunciarReinicio.
 */
#include "core/records/ConjuntoAmostras.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <array>
#include <cmath>
#include <exception>
#include <utility>

#include "core/records/Conexao.h"

namespace {

// The fourteen table columns must fit in the 16 NULL bits of Linha. Columns 0 and 1 are integers
// and every column from kPrimeiraReal on is a double.
constexpr int kColunas = 14;
constexpr int kPrimeiraReal = 2;

// Columns 2 to 13, in table order.
constexpr std::array<double RegistroAmostra::*, kColunas - kPrimeiraReal> kReais = {
    &RegistroAmostra::Tempo,      &RegistroAmostra::Forca1N,    &RegistroAmostra::Forca2N,
    &RegistroAmostra::Forca3N,    &RegistroAmostra::ForcaKGF,   &RegistroAmostra::ForcaResultante,
    &RegistroAmostra::Aceleracao, &RegistroAmostra::Velocidade, &RegistroAmostra::PosicaoM,
    &RegistroAmostra::PosicaoCM,  &RegistroAmostra::PotenciaW,  &RegistroAmostra::Gravidade};

constexpr const char* kInsercaoPosicional =
    "INSERT INTO AVALIACOESDADOS (Avaliacao, SeqAmostra, Tempo, Forca1N, Forca2N, Forca3N, "
    "ForcaKGF, ForcaResultante, Aceleracao, Velocidade, PosicaoM, PosicaoCM, PotenciaW, "
    "Gravidade) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

constexpr const char* kExclusaoDaAvaliacao = "DELETE FROM AVALIACOESDADOS WHERE Avaliacao = ?";

// Callers pass only 0 or 1 here, and any column other than 0 lands on SeqAmostra.
qint64& Inteiro(RegistroAmostra& r, int coluna) {
  return coluna == 0 ? r.Avaliacao : r.SeqAmostra;
}

}  // namespace

ConjuntoAmostras::ConjuntoAmostras(Conexao& conexao, DefinicaoConjunto definicao)
    : Conjunto(conexao, std::move(definicao)) {
  // lerArmazenado and paraLinha index kReais by column, so the definition must list exactly these
  // columns in kReais order.
  Q_ASSERT(colunasDaTabela().size() == kColunas);
}

QVariant ConjuntoAmostras::lerArmazenado(int linha, int coluna) const {
  const Linha& l = linhas_[linha];
  // A NULL column reads as an invalid QVariant, whatever its slot in the struct holds.
  if (l.nulos & (1u << coluna)) return QVariant();
  if (coluna < kPrimeiraReal) {
    return QVariant::fromValue<qlonglong>(coluna == 0 ? l.valores.Avaliacao : l.valores.SeqAmostra);
  }
  return l.valores.*kReais[coluna - kPrimeiraReal];
}

ConjuntoAmostras::Linha ConjuntoAmostras::paraLinha(const QVector<QVariant>& valores) {
  Linha l;
  for (int coluna = 0; coluna < kColunas; ++coluna) {
    const QVariant& valor = valores[coluna];
    // An invalid QVariant from the base class sets the column's NULL bit and leaves the struct
    // field untouched.
    if (!valor.isValid()) {
      l.nulos |= static_cast<std::uint16_t>(1u << coluna);
    } else if (coluna < kPrimeiraReal) {
      Inteiro(l.valores, coluna) = valor.toLongLong();
    } else {
      l.valores.*kReais[coluna - kPrimeiraReal] = valor.toDouble();
    }
  }
  return l;
}

void ConjuntoAmostras::armazenarNoFim(const QVector<QVariant>& valores) {
  linhas_.push_back(paraLinha(valores));
}

void ConjuntoAmostras::substituirArmazenado(int linha, const QVector<QVariant>& valores) {
  linhas_[linha] = paraLinha(valores);
}

ConjuntoAmostras::Linha ConjuntoAmostras::lerLinha(SQLite::Statement& consulta) const {
  Linha l;
  for (int coluna = 0; coluna < kColunas; ++coluna) {
    // Table column c is read from result column colunaDoResultado_[c], so the query's column order
    // does not matter.
    const SQLite::Column valor = consulta.getColumn(colunaDoResultado_[coluna]);
    if (valor.isNull()) {
      l.nulos |= static_cast<std::uint16_t>(1u << coluna);
    } else if (coluna < kPrimeiraReal) {
      Inteiro(l.valores, coluna) = valor.getInt64();
    } else {
      l.valores.*kReais[coluna - kPrimeiraReal] = valor.getDouble();
    }
  }
  return l;
}

void ConjuntoAmostras::carregar(SQLite::Statement& consulta,
                                const QVector<int>& colunaDoResultado) {
  colunaDoResultado_ = colunaDoResultado;
  // std::exchange clears the limit while it is read, so only this load is cut short.
  const int limite = std::exchange(limite_, 0);
  while (consulta.executeStep()) {
    linhas_.push_back(lerLinha(consulta));
    // With limit 500, the load stops at exactly 500 rows without stepping further and marks the
    // rest as pending. This happens even when the trial has exactly 500 rows, and completarLeitura
    // then finds nothing more.
    if (limite > 0 && static_cast<int>(linhas_.size()) >= limite) {
      restante_ = true;
      return;
    }
  }
}

bool ConjuntoAmostras::completarLeitura() {
  if (!restante_) return true;
  restante_ = false;
  std::vector<Linha> resto;
  try {
    // The same query and plan as the first part, so the rows come in the same order.
    auto consulta = conexao().novoComando(
        "select * from AVALIACOESDADOS where AVALIACAO = ? limit -1 offset ?");
    // A LIMIT of -1 means no limit in SQLite, and the offset skips the rows already held.
    consulta->bind(1, static_cast<int64_t>(parametro(QStringLiteral("AVALIACAO")).toLongLong()));
    consulta->bind(2, static_cast<int64_t>(linhas_.size()));
    while (consulta->executeStep()) resto.push_back(lerLinha(*consulta));
  } catch (const std::exception& e) {
    registrarErro(QString::fromUtf8(e.what()));
    return false;
  }
  if (resto.empty()) return true;
  // With 500 rows held and 1200 read here, rows 500 to 1699 are announced and then added.
  const int primeira = recordCount();
  anunciarInsercao(primeira, primeira + static_cast<int>(resto.size()) - 1,
                   [&] { linhas_.insert(linhas_.end(), resto.begin(), resto.end()); });
  return true;
}

RegistroAmostra ConjuntoAmostras::amostra(int linha) const {
  // Out-of-range rows give a value-initialized record.
  if (linha < 0 || linha >= recordCount()) return {};
  return linhas_[linha].valores;
}

bool ConjuntoAmostras::acrescentarLote(std::span<const RegistroAmostra> amostras,
                                       const Progresso& progresso) {
  if (!active() || state() != Estado::Navegacao) {
    registrarErro(QStringLiteral("O conjunto %1 não está aberto para gravação.").arg(nome()));
    return false;
  }
  Conexao& banco = conexao();
  try {
    // The savepoint nests inside the open transaction, so a failure undoes only this batch.
    banco.garantirTransacao();
    banco.preparado("SAVEPOINT lote_de_amostras").exec();
    try {
      SQLite::Statement& insercao = banco.preparado(kInsercaoPosicional);
      qsizetype gravadas = 0;
      for (const RegistroAmostra& a : amostras) {
        // The cached statement is reused for every row, so it is reset before each one is bound
        // again.
        insercao.reset();
        insercao.bind(1, static_cast<int64_t>(a.Avaliacao));
        insercao.bind(2, static_cast<int64_t>(a.SeqAmostra));
        // A value that could not be derived (NaN) is stored as NULL, never as a number.
        for (int i = 0; i < static_cast<int>(kReais.size()); ++i) {
          const double valor = a.*kReais[i];
          if (std::isnan(valor))
            insercao.bind(3 + i);
          else
            insercao.bind(3 + i, valor);
        }
        insercao.exec();
        // The callback gets the running count, 1 for the first row.
        if (progresso) progresso(++gravadas);
      }
      banco.preparado("RELEASE lote_de_amostras").exec();
    } catch (...) {
      // Keeps the open transaction (and what it held before this call) as it was.
      banco.preparado("ROLLBACK TO lote_de_amostras").tryExecuteStep();
      banco.preparado("RELEASE lote_de_amostras").tryExecuteStep();
      // The outer catch records the message, so every failure ends as a false result.
      throw;
    }
  } catch (const std::exception& e) {
    registrarErro(QString::fromUtf8(e.what()));
    return false;
  }
  const QVariant carregada = parametro(QStringLiteral("AVALIACAO"));
  // No trial is loaded, so no rows join the dataset.
  if (!carregada.isValid()) return true;
  std::vector<Linha> daAvaliacao;
  for (const RegistroAmostra& a : amostras) {
    // With trial 7 loaded, a batch that mixes trials 7 and 8 adds only the rows of trial 7 to
    // memory, and it adds them in batch order at the end.
    if (a.Avaliacao != carregada.toLongLong()) continue;
    Linha l{a, 0};
    for (int i = 0; i < static_cast<int>(kReais.size()); ++i)
      if (std::isnan(a.*kReais[i]))
        l.nulos |= static_cast<std::uint16_t>(1u << (kPrimeiraReal + i));
    daAvaliacao.push_back(l);
  }
  if (!daAvaliacao.empty()) {
    const int primeira = recordCount();
    anunciarInsercao(primeira, primeira + static_cast<int>(daAvaliacao.size()) - 1, [&] {
      linhas_.insert(linhas_.end(), daAvaliacao.begin(), daAvaliacao.end());
    });
  }
  return true;
}

bool ConjuntoAmostras::excluirTodas() {
  if (!active() || state() != Estado::Navegacao) {
    registrarErro(QStringLiteral("O conjunto %1 não está aberto para exclusão.").arg(nome()));
    return false;
  }
  const QVariant avaliacao = parametro(QStringLiteral("AVALIACAO"));
  // With no trial parameter, nothing is deleted and the call still succeeds.
  if (!avaliacao.isValid()) return true;
  try {
    conexao().garantirTransacao();
    SQLite::Statement& exclusao = conexao().preparado(kExclusaoDaAvaliacao);
    exclusao.bind(1, static_cast<int64_t>(avaliacao.toLongLong()));
    exclusao.exec();
  } catch (const std::exception& e) {
    registrarErro(QString::fromUtf8(e.what()));
    return false;
  }
  // The whole trial is gone, so one reset replaces row-by-row removal. first() then moves to the
  // now empty position.
  anunciarReinicio([&] { linhas_.clear(); });
  first();
  return true;
}
