/*
 * Owns the one database connection and the six table datasets, opening them all in the constructor
 * and closing them through Encerrar or the destructor. The constructor wires each dataset's hooks
 * back to this object. Posts and deletes on four datasets, and posts on the laboratory dataset,
 * run ZConnectionAfterPost, which commits and re-reads that dataset. The groups dataset makes sure
 * its row 0 exists after opening, and trials and laboratory compute looked-up fields through
 * camposPesquisados_. Commit and Desfazer re-read every browsing dataset when the transaction
 * fails or is undone, and conjuntosEmOrdem fixes the order in which tables are checked, opened,
 * closed and re-read.
 */
#include "core/records/untDM.h"

#include <QFile>

#include <limits>

#include "core/records/DefinicoesTabelas.h"
#include "core/records/IndiceDasAmostras.h"

// The resources of a static library must be registered by hand, from the global namespace.
static QString LerEsquema() {
  // The static initializer runs Q_INIT_RESOURCE only once, on the first call, however often the
  // schema is read.
  static const bool registrado = [] {
    Q_INIT_RESOURCE(registros);
    return true;
  }();
  static_cast<void>(registrado);
  QFile arquivo(QStringLiteral(":/registros/schema.sql"));
  // A resource that cannot be opened gives an empty schema, and that empty text is what conectar
  // then receives.
  if (!arquivo.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(arquivo.readAll());
}

namespace {

constexpr int kVersaoBanco = 1008;

QString TextoDoSexo(const Conjunto& avaliacoes, const QVariant& valor) {
  // Shows nothing while the trials dataset has no rows; otherwise M shows as MASCULINO and any
  // other value, null included, as FEMININO.
  if (avaliacoes.isEmpty()) return QString();
  return valor.toString() == QLatin1String("M") ? QStringLiteral("MASCULINO")
                                                : QStringLiteral("FEMININO");
}

}  // namespace

// Members are built in declaration order, so conexao_ exists before the datasets that take it, and
// camposPesquisados_ is built after every dataset it reads from.
TfrmDM::TfrmDM(const QString& caminhoBanco, int esperaPorBloqueioMs)
    : caminhoBanco_(caminhoBanco),
      conexao_(esperaPorBloqueioMs),
      qAvaliados_(conexao_, DefinicaoAvaliados()),
      qGrupos_(conexao_, DefinicaoGrupos()),
      qAvaliacoes_(conexao_, DefinicaoAvaliacoes()),
      qAvaliacoesDados_(conexao_, DefinicaoAvaliacoesDados()),
      qLaboratorio_(conexao_, DefinicaoLaboratorio()),
      qAvaliadores_(conexao_, DefinicaoAvaliadores()),
      camposPesquisados_(qAvaliacoes_, qAvaliados_, qGrupos_, qAvaliadores_, qLaboratorio_) {
  const auto aposGravar = [this](Conjunto& c) { return ZConnectionAfterPost(c); };
  const auto aposExcluir = [this](Conjunto& c) { return qAvaliadosAfterDelete(c); };
  // The samples dataset gets no hook at all, and the laboratory dataset gets only the after-post
  // hook set just below.
  Conjunto* const comConfirmacao[] = {&qAvaliados_, &qGrupos_, &qAvaliacoes_, &qAvaliadores_};
  for (Conjunto* c : comConfirmacao) {
    c->definirAposGravar(aposGravar);
    c->definirAposExcluir(aposExcluir);
  }
  qLaboratorio_.definirAposGravar(aposGravar);
  qGrupos_.definirAposAbrir([this](Conjunto& c) { return qGruposAfterOpen(c); });
  qAvaliacoes_.definirCalculo([this](const Conjunto&, int linha, const QString& campo) {
    return camposPesquisados_.daAvaliacao(linha, campo);
  });
  qAvaliacoes_.definirTextoDeExibicao(QStringLiteral("Sexo"), TextoDoSexo);
  qLaboratorio_.definirCalculo([this](const Conjunto&, int linha, const QString& campo) {
    return camposPesquisados_.doLaboratorio(linha, campo);
  });

  versaoBanco_ = kVersaoBanco;
  // The outcome is kept for resultadoAbertura(); the constructor itself never fails.
  resultadoAbertura_ = AbrirBanco();
}

TfrmDM::~TfrmDM() {
  static_cast<void>(Encerrar());
}

ResultadoBanco TfrmDM::Encerrar() {
  ResultadoBanco resultado = FecharBanco();
  // FecharBanco has already disconnected, so this is a second call. Its failure is reported only
  // when FecharBanco succeeded; otherwise the first error's detail is kept.
  if (!conexao_.desconectar() && resultado.ok) {
    resultado.ok = false;
    resultado.falhaNaDesconexao = true;
    resultado.detalhe = conexao_.ultimoErro();
  }
  return resultado;
}

QVector<Conjunto*> TfrmDM::conjuntosEmOrdem() {
  return {&qAvaliados_,       &qGrupos_,      &qAvaliacoes_,
          &qAvaliacoesDados_, &qLaboratorio_, &qAvaliadores_};
}

ResultadoBanco TfrmDM::AbrirBanco() {
  ResultadoBanco resultado;
  QVector<TabelaExigida> exigidas;
  // Each dataset names its table and columns so conectar can check an existing file against them.
  for (Conjunto* c : conjuntosEmOrdem()) exigidas.append({c->tabela(), c->colunasDaTabela()});
  if (!conexao_.conectar(caminhoBanco_, LerEsquema(), exigidas)) {
    // A file that opens but holds something else fails like a dataset that cannot open.
    resultado.falhaNaConexao = !conexao_.conteudoRecusado();
    resultado.bloqueado = conexao_.bloqueado();
    resultado.detalhe = conexao_.ultimoErro();
  }
  // Without the index the program still works, only slower (a file another program holds, or
  // one on a read-only medium): no reason to refuse the database.
  if (conexao_.conectada()) static_cast<void>(GarantirIndiceDasAmostras(conexao_));
  // Datasets are opened even after a failed connection. A connection error's detail is kept, and
  // only the first dataset error fills a still empty detalhe.
  bool todos = conexao_.conectada();
  for (Conjunto* c : conjuntosEmOrdem()) {
    if (c->open()) continue;
    todos = false;
    if (resultado.detalhe.isEmpty())
      resultado.detalhe = c->nome() + QStringLiteral(": ") + c->ultimoErro();
  }
  resultado.ok = todos;
  disponivel_ = todos;
  return resultado;
}

ResultadoBanco TfrmDM::FecharBanco() {
  ResultadoBanco resultado;
  for (Conjunto* c : conjuntosEmOrdem()) c->close();
  resultado.ok = conexao_.desconectar();
  if (!resultado.ok) {
    resultado.falhaNaDesconexao = true;
    resultado.detalhe = conexao_.ultimoErro();
  }
  // Marked unavailable even when the disconnect fails, since the datasets are closed either way.
  disponivel_ = false;
  return resultado;
}

void TfrmDM::AtualizarBanco(int versaoAnterior) {
  static_cast<void>(versaoAnterior);
}

bool TfrmDM::Commit() {
  if (conexao_.commit()) return true;
  relerAposDesfazer();
  return false;
}

bool TfrmDM::Desfazer() {
  const bool desfeito = conexao_.desfazer();
  // Re-reads even when the rollback fails, so browsing datasets show whatever the file now holds.
  relerAposDesfazer();
  return desfeito;
}

void TfrmDM::relerAposDesfazer() {
  // A dataset in edit keeps its pending record; refreshing it would post that record.
  for (Conjunto* c : conjuntosEmOrdem()) {
    if (c->state() == Conjunto::Estado::Navegacao) static_cast<void>(c->refresh());
  }
}

// Returns an empty string on success, or the error text after cancelling the dataset's pending
// change; a failed Commit has already re-read the browsing datasets.
QString TfrmDM::ZConnectionAfterPost(Conjunto& conjunto) {
  QString falha;
  if (!Commit()) {
    falha = conexao_.ultimoErro();
  } else if (!conjunto.refresh()) {
    falha = conjunto.ultimoErro();
  }
  if (!falha.isEmpty()) conjunto.cancel();
  return falha;
}

QString TfrmDM::qAvaliadosAfterDelete(Conjunto& conjunto) {
  // A delete goes through the same commit and re-read as a post.
  return ZConnectionAfterPost(conjunto);
}

QString TfrmDM::qGruposAfterOpen(Conjunto& grupos) {
  // Makes sure the group with code 0, named INDIVIDUAL, exists; when locate finds it nothing is
  // written.
  if (grupos.locate(QStringLiteral("Grupo"), 0)) return QString();
  const bool gravado = grupos.append() && grupos.definir(QStringLiteral("Grupo"), 0) &&
                       grupos.definir(QStringLiteral("Nome"), QStringLiteral("INDIVIDUAL")) &&
                       grupos.post();
  if (!gravado) {
    const QString falha = grupos.ultimoErro();
    grupos.cancel();
    return falha;
  }
  // The post has already committed through the after-post hook. Closing and opening re-reads the
  // groups, and if that open runs this hook again, locate now finds row 0 and it returns at once.
  grupos.close();
  return grupos.open() ? QString() : grupos.ultimoErro();
}

QVariant AvaliadorPeloNome(const Conjunto& avaliadores, const QString& nome) {
  // A linear scan over the loaded rows; when several evaluators share a name, the first match
  // wins.
  for (int linha = 0; linha < avaliadores.recordCount(); ++linha)
    if (avaliadores.valorNaLinha(linha, QStringLiteral("Nome"))
            .toString()
            .compare(nome, Qt::CaseInsensitive) == 0)
      return avaliadores.valorNaLinha(linha, QStringLiteral("Avaliador"));
  return {};
}

qint64 ProximaChave(Conjunto& conjunto, const QString& campoChave) {
  conjunto.last();
  // Checked after last(), so an empty dataset yields the first key, 1.
  if (conjunto.isEmpty()) return 1;
  const qint64 chave = conjunto.inteiro(campoChave);
  // Read as 32 bits, a larger key would wrap back onto codes already in use.
  if (chave >= std::numeric_limits<qint32>::min() && chave < std::numeric_limits<qint32>::max()) {
    return static_cast<qint32>(chave) + 1;
  }
  // At the largest qint64 the key is returned as is rather than overflowing.
  return chave == std::numeric_limits<qint64>::max() ? chave : chave + 1;
}
