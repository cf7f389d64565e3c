/*
 * A dataset: the rows of one table's SELECT held in memory, a cursor (atual_, bof_, eof_), and an
 * edit buffer registro_ that is written back through INSERT, UPDATE and DELETE statements with
 * named parameters. Fields map to stored columns through colunaDoCampo_ and campoDaColuna_.
 * Derived fields have no column and are computed by calculo_ on each read. Changes are announced
 * with before/after signal pairs, and versaoDasLinhas_ grows with every change to the rows.
 * disableControls/enableControls suspend the signals and replace them with one full reset at the
 * end. The states are Inativo, Navegacao, Insercao and Edicao. Navigation first posts a modified
 * edit or discards an unmodified one. The aposAbrir_, aposGravar_ and aposExcluir_ hooks return an
 * error text, and non-empty text means failure.
 */
#include "core/records/Conjunto.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <exception>
#include <set>

#include "core/records/Conexao.h"
#include "core/records/FormatoExibicao.h"
#include "core/records/ValoresSqlite.h"

namespace {

QString Erro(const std::exception& e) {
  return QString::fromUtf8(e.what());
}

// Null matches only null. Text matches without regard to case, so "ana" matches "ANA", and other
// types need exact QVariant equality.
bool Coincide(const QVariant& valor, const QVariant& procurado, TipoCampo tipo) {
  const bool valorNulo = !valor.isValid();
  const bool procuradoNulo = !procurado.isValid();
  if (valorNulo || procuradoNulo) return valorNulo == procuradoNulo;
  if (tipo == TipoCampo::Texto) {
    return valor.toString().compare(procurado.toString(), Qt::CaseInsensitive) == 0;
  }
  return valor == procurado;
}

}  // namespace

Conjunto::Conjunto(Conexao& conexao, DefinicaoConjunto definicao)
    : conexao_(conexao), definicao_(std::move(definicao)) {
  // With fields A, B (derived) and C, colunaDoCampo_ becomes [0, -1, 1] and campoDaColuna_ becomes
  // [0, 2].
  for (const DefinicaoCampo& campo : definicao_.campos) {
    if (campo.derivado) {
      colunaDoCampo_.append(-1);
    } else {
      colunaDoCampo_.append(static_cast<int>(campoDaColuna_.size()));
      campoDaColuna_.append(static_cast<int>(colunaDoCampo_.size()) - 1);
    }
  }
}

Conjunto::~Conjunto() = default;

// Matching ignores case and returns the first match, or -1.
int Conjunto::indiceCampo(const QString& campo) const {
  for (int i = 0; i < quantidadeCampos(); ++i) {
    if (definicao_.campos[i].nome.compare(campo, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

// Gives the names of the non-derived fields, in stored-column order.
QStringList Conjunto::colunasDaTabela() const {
  QStringList colunas;
  for (int campo : campoDaColuna_) colunas.append(definicao_.campos[campo].nome);
  return colunas;
}

TipoCampo Conjunto::tipoDaColuna(int coluna) const {
  return definicao_.campos[campoDaColuna_[coluna]].tipo;
}

void Conjunto::definirTextoDeExibicao(const QString& campo, TextoDeExibicao texto) {
  const int indice = indiceCampo(campo);
  // An unknown field name is silently ignored.
  if (indice >= 0) textos_[indice] = std::move(texto);
}

void Conjunto::definirParametro(const QString& parametro, const QVariant& valor) {
  // Names are uppercased, so setting "Codigo" and then "CODIGO" replaces the same parameter.
  parametros_[parametro.toUpper()] = valor;
}

QVariant Conjunto::parametro(const QString& parametro) const {
  const auto achado = parametros_.find(parametro.toUpper());
  return achado == parametros_.end() ? QVariant() : achado->second;
}

// ---- notifications ----

bool Conjunto::avisar() {
  // Returns true when signals may be emitted. Otherwise it notes that views will need a reset once
  // signals resume.
  if (bloqueios_ == 0) return true;
  pendente_ = true;
  return false;
}

void Conjunto::disableControls() {
  // Calls nest: each one needs a matching enableControls.
  ++bloqueios_;
}

void Conjunto::enableControls() {
  // An extra enable at zero does nothing, and when no change was held back nothing is emitted.
  // Only the last enable after held-back changes emits the full reset, the current row and the
  // edit state.
  if (bloqueios_ == 0) return;
  if (--bloqueios_ > 0 || !pendente_) return;
  pendente_ = false;
  emit antesDeReiniciar();
  emit reiniciado();
  emit linhaAtualMudou(atual_);
  emit edicaoAlterada();
}

void Conjunto::anunciarInsercao(int primeira, int ultima, const std::function<void()>& alterar) {
  const bool avisando = avisar();
  if (avisando) emit antesDeInserirLinhas(primeira, ultima);
  alterar();
  // The version grows even while signals are suspended, so readers that compare versions still see
  // the change.
  ++versaoDasLinhas_;
  if (avisando) emit linhasInseridas(primeira, ultima);
}

void Conjunto::anunciarReinicio(const std::function<void()>& alterar) {
  const bool avisando = avisar();
  if (avisando) emit antesDeReiniciar();
  alterar();
  ++versaoDasLinhas_;
  if (avisando) emit reiniciado();
}

// ---- reading ----

void Conjunto::carregar(SQLite::Statement& consulta, const QVector<int>& colunaDoResultado) {
  // colunaDoResultado[c] is the result column that feeds stored column c. The values vector is
  // reused for every row.
  const int colunas = static_cast<int>(colunaDoResultado.size());
  QVector<QVariant> valores(colunas);
  while (consulta.executeStep()) {
    for (int c = 0; c < colunas; ++c) {
      valores[c] =
          ValoresSqlite::LerColuna(consulta.getColumn(colunaDoResultado[c]), tipoDaColuna(c));
    }
    armazenarNoFim(valores);
  }
}

bool Conjunto::recarregar() {
  bool ok = true;
  anunciarReinicio([&] {
    // Storage is cleared before the query, so a failure leaves the dataset empty, never half old.
    // Because this runs inside anunciarReinicio, views get a reset even on failure.
    limparArmazenamento();
    try {
      auto consulta = conexao_.novoComando(definicao_.selecao.toStdString());
      for (const auto& [parametro, valor] : parametros_) {
        const int indice = consulta->getIndex((":" + parametro).toUtf8().constData());
        // Parameters the query does not name are skipped, and each is bound as ":" plus its
        // uppercased name.
        if (indice > 0) ValoresSqlite::VincularParametro(*consulta, indice, valor);
      }
      // Fields are bound to the result by name, so a missing column fails here.
      QVector<int> colunaDoResultado;
      for (int campo : campoDaColuna_) {
        const QString& nome = definicao_.campos[campo].nome;
        int achada = -1;
        // The first result column whose name matches, ignoring case, is used.
        for (int r = 0; r < consulta->getColumnCount() && achada < 0; ++r) {
          if (nome.compare(QString::fromUtf8(consulta->getColumnName(r)), Qt::CaseInsensitive) ==
              0) {
            achada = r;
          }
        }
        if (achada < 0) {
          throw SQLite::Exception(QStringLiteral("Campo %1 não encontrado em %2.")
                                      .arg(nome, definicao_.tabela)
                                      .toStdString());
        }
        colunaDoResultado.append(achada);
      }
      carregar(*consulta, colunaDoResultado);
    } catch (const std::exception& e) {
      limparArmazenamento();
      erro_ = Erro(e);
      ok = false;
    }
  });
  return ok;
}

bool Conjunto::open() {
  if (active()) return true;
  if (!recarregar()) return false;
  estado_ = Estado::Navegacao;
  // An empty dataset gets row -1 with both bof and eof true.
  posicionar(isEmpty() ? -1 : 0, true, isEmpty());
  if (!aposAbrir_) return true;
  const QString falha = aposAbrir_(*this);
  // A failing hook still leaves the dataset open; only the return value and erro_ report it.
  if (!falha.isEmpty()) erro_ = falha;
  return falha.isEmpty();
}

void Conjunto::close() {
  if (!active()) return;
  // An open edit is discarded, not posted.
  cancel();
  anunciarReinicio([&] {
    limparArmazenamento();
    estado_ = Estado::Inativo;
  });
  posicionar(-1, true, true);
}

bool Conjunto::refresh() {
  // A pending modified edit is posted first, and when that post fails nothing is reloaded.
  if (!ativoOuErro() || !modoDeNavegacao()) return false;
  const QVector<QVariant> chave = chaveDaLinha(atual_);
  const int anterior = atual_;
  const bool ok = recarregar();
  int linha = encontrarChave(chave);
  // When the key is gone, or no key fields are defined, the same index is kept, clamped to the new
  // end. For example, with row 5 current and 8 rows now, row min(5, 7) = 5 is chosen.
  if (linha < 0) linha = std::min(anterior, recordCount() - 1);
  if (linha < 0 && !isEmpty()) linha = 0;
  // bof and eof are both set only when the dataset is empty.
  posicionar(linha, isEmpty(), isEmpty());
  return ok;
}

QVector<QVariant> Conjunto::chaveDaLinha(int linha) const {
  QVector<QVariant> chave;
  if (linha < 0 || linha >= recordCount()) return chave;
  for (const QString& campo : definicao_.chave) chave.append(valorNaLinha(linha, campo));
  return chave;
}

// A linear scan comparing whole key vectors. An empty key never matches.
int Conjunto::encontrarChave(const QVector<QVariant>& chave) const {
  if (chave.isEmpty()) return -1;
  for (int linha = 0; linha < recordCount(); ++linha) {
    if (chaveDaLinha(linha) == chave) return linha;
  }
  return -1;
}

// ---- navigation ----

bool Conjunto::ativoOuErro() {
  if (active()) return true;
  erro_ = QStringLiteral("O conjunto %1 não está aberto.").arg(definicao_.nome);
  return false;
}

bool Conjunto::modoDeNavegacao() {
  if (estado_ != Estado::Insercao && estado_ != Estado::Edicao) return true;
  // A failed post blocks the navigation, and its error stays in erro_.
  if (modificado_) return post();
  cancel();
  return true;
}

void Conjunto::posicionar(int linha, bool inicio, bool fim) {
  atual_ = linha;
  bof_ = inicio;
  eof_ = fim;
  // The position is stored even while signals are suspended.
  if (avisar()) emit linhaAtualMudou(atual_);
}

int Conjunto::recordCount() const {
  return active() ? linhasArmazenadas() : 0;
}

void Conjunto::first() {
  if (!active() || !modoDeNavegacao()) return;
  posicionar(isEmpty() ? -1 : 0, true, isEmpty());
}

void Conjunto::last() {
  if (!active() || !modoDeNavegacao()) return;
  posicionar(recordCount() - 1, isEmpty(), true);
}

void Conjunto::next() {
  if (!active() || !modoDeNavegacao()) return;
  // On the last row, or when empty with row -1, the row stays where it is and only eof_ is set,
  // with no signal.
  if (atual_ + 1 < recordCount()) {
    posicionar(atual_ + 1, false, false);
  } else {
    eof_ = true;
  }
}

void Conjunto::prior() {
  if (!active() || !modoDeNavegacao()) return;
  // On the first row only bof_ is set, and the row does not change.
  if (atual_ > 0) {
    posicionar(atual_ - 1, false, false);
  } else {
    bof_ = true;
  }
}

bool Conjunto::moveTo(int linha) {
  if (!ativoOuErro() || !modoDeNavegacao()) return false;
  // An out-of-range row returns false without setting erro_.
  if (linha < 0 || linha >= recordCount()) return false;
  posicionar(linha, false, false);
  return true;
}

bool Conjunto::locate(const QString& campo, const QVariant& valor) {
  if (!ativoOuErro() || !modoDeNavegacao()) return false;
  const int indice = indiceCampo(campo);
  if (indice < 0) {
    erro_ = QStringLiteral("Campo %1 não existe em %2.").arg(campo, definicao_.nome);
    return false;
  }
  const TipoCampo tipo = definicao_.campos[indice].tipo;
  QVariant procurado;
  // The sought value is converted to the field's type first, so for example text digits can match
  // a number. A failed conversion returns false without an error message.
  if (!ValoresSqlite::Normalizar(valor, tipo, procurado)) return false;
  // The search always starts at row 0, not at the current row. Derived fields are searchable too,
  // because valorNaLinha computes them.
  for (int linha = 0; linha < recordCount(); ++linha) {
    if (Coincide(valorNaLinha(linha, indice), procurado, tipo)) {
      posicionar(linha, false, false);
      return true;
    }
  }
  return false;
}

// ---- values ----

QVariant Conjunto::valorDaColuna(int linha, int coluna) const {
  // The edit buffer is empty outside editing, so this read then gives null.
  if (linha == kRegistroEmEdicao) {
    return coluna < registro_.size() ? registro_[coluna] : QVariant();
  }
  if (linha < 0 || linha >= recordCount()) return QVariant();
  return lerArmazenado(linha, coluna);
}

QVector<QVariant> Conjunto::linhaArmazenada(int linha) const {
  QVector<QVariant> valores;
  for (int coluna = 0; coluna < campoDaColuna_.size(); ++coluna) {
    valores.append(valorDaColuna(linha, coluna));
  }
  return valores;
}

QVariant Conjunto::valorNaLinha(int linha, int campo) const {
  if (campo < 0 || campo >= quantidadeCampos()) return QVariant();
  if (linha != kRegistroEmEdicao && (linha < 0 || linha >= recordCount())) return QVariant();
  const int coluna = colunaDoCampo_[campo];
  if (coluna >= 0) return valorDaColuna(linha, coluna);
  // A derived field is computed on each read by the callback, which gets the field's name. Without
  // a callback the result is null.
  return calculo_ ? calculo_(*this, linha, definicao_.campos[campo].nome) : QVariant();
}

QVariant Conjunto::valorNaLinha(int linha, const QString& campo) const {
  return valorNaLinha(linha, indiceCampo(campo));
}

QVariant Conjunto::valor(const QString& campo) const {
  const bool editando = estado_ == Estado::Insercao || estado_ == Estado::Edicao;
  // While editing, reads come from the buffer, so unposted values are visible.
  return valorNaLinha(editando ? kRegistroEmEdicao : atual_, indiceCampo(campo));
}

QString Conjunto::textoExibidoNaLinha(int linha, int campo) const {
  if (campo < 0 || campo >= quantidadeCampos()) return QString();
  const QVariant valor = valorNaLinha(linha, campo);
  const auto proprio = textos_.find(campo);
  // A custom formatter takes precedence over the field's format, and it also receives null values.
  if (proprio != textos_.end()) return proprio->second(*this, valor);
  const DefinicaoCampo& definicao = definicao_.campos[campo];
  return FormatarParaExibicao(valor, definicao.tipo, definicao.formato);
}

QString Conjunto::textoExibido(const QString& campo) const {
  return textoExibido(indiceCampo(campo));
}

QString Conjunto::textoExibido(int campo) const {
  const bool editando = estado_ == Estado::Insercao || estado_ == Estado::Edicao;
  return textoExibidoNaLinha(editando ? kRegistroEmEdicao : atual_, campo);
}

// ---- editing ----

bool Conjunto::append() {
  if (!ativoOuErro() || !modoDeNavegacao()) return false;
  // The buffer starts with all stored columns null. The row is not stored until post, and the
  // cursor keeps its row.
  registro_ = QVector<QVariant>(campoDaColuna_.size());
  estado_ = Estado::Insercao;
  modificado_ = false;
  if (avisar()) emit edicaoAlterada();
  return true;
}

bool Conjunto::edit() {
  if (!ativoOuErro()) return false;
  // When already editing, the call succeeds and keeps the buffer's current values.
  if (estado_ == Estado::Insercao || estado_ == Estado::Edicao) return true;
  if (atual_ < 0) {
    erro_ = QStringLiteral("O conjunto %1 está vazio.").arg(definicao_.nome);
    return false;
  }
  registro_ = linhaArmazenada(atual_);
  estado_ = Estado::Edicao;
  modificado_ = false;
  if (avisar()) emit edicaoAlterada();
  return true;
}

bool Conjunto::definir(const QString& campo, const QVariant& valor) {
  if (estado_ != Estado::Insercao && estado_ != Estado::Edicao) {
    erro_ = QStringLiteral("O conjunto %1 não está em edição.").arg(definicao_.nome);
    return false;
  }
  const int indice = indiceCampo(campo);
  // Derived fields have no stored column, so they cannot be set.
  if (indice < 0 || colunaDoCampo_[indice] < 0) {
    erro_ = QStringLiteral("Campo %1 não pode ser alterado em %2.").arg(campo, definicao_.nome);
    return false;
  }
  QVariant normalizado;
  if (!ValoresSqlite::Normalizar(valor, definicao_.campos[indice].tipo, normalizado)) {
    erro_ = QStringLiteral("Valor inválido para o campo %1.").arg(definicao_.campos[indice].nome);
    return false;
  }
  // A value equal to the current one still marks the record as modified.
  registro_[colunaDoCampo_[indice]] = normalizado;
  modificado_ = true;
  if (avisar()) emit edicaoAlterada();
  return true;
}

void Conjunto::cancel() {
  if (estado_ != Estado::Insercao && estado_ != Estado::Edicao) return;
  registro_.clear();
  estado_ = Estado::Navegacao;
  modificado_ = false;
  if (avisar()) emit edicaoAlterada();
}

bool Conjunto::camposObrigatoriosPreenchidos() {
  // Only stored columns are checked, and an invalid QVariant counts as empty.
  for (int coluna = 0; coluna < campoDaColuna_.size(); ++coluna) {
    const DefinicaoCampo& campo = definicao_.campos[campoDaColuna_[coluna]];
    if (campo.obrigatorio && !registro_[coluna].isValid()) {
      erro_ = QStringLiteral("O campo %1 precisa de um valor.").arg(campo.nome);
      return false;
    }
  }
  return true;
}

// Each stored column binds ":Name" to its new value and ":OLD_Name" to its value as read. For
// example, an UPDATE using :Nome, :Codigo and :OLD_Codigo binds 3 parameters. The count check then
// makes any parameter without a matching field an error, instead of letting it stay null.
void Conjunto::vincularModificacao(SQLite::Statement& comando, const QVector<QVariant>& novos,
                                   const QVector<QVariant>& antigos) const {
  std::set<int> vinculados;
  for (int coluna = 0; coluna < campoDaColuna_.size(); ++coluna) {
    const QString& nome = definicao_.campos[campoDaColuna_[coluna]].nome;
    const TipoCampo tipo = tipoDaColuna(coluna);
    const int novo = comando.getIndex((":" + nome).toUtf8().constData());
    if (novo > 0) {
      ValoresSqlite::Vincular(comando, novo, novos[coluna], tipo);
      vinculados.insert(novo);
    }
    const int antigo = comando.getIndex((":OLD_" + nome).toUtf8().constData());
    if (antigo > 0) {
      ValoresSqlite::Vincular(comando, antigo, antigos[coluna], tipo);
      vinculados.insert(antigo);
    }
  }
  if (static_cast<int>(vinculados.size()) != comando.getBindParameterCount()) {
    throw SQLite::Exception("Parâmetro sem campo correspondente em " + comando.getQuery());
  }
}

bool Conjunto::executarModificacao(const QString& sql, const QVector<QVariant>& novos,
                                   const QVector<QVariant>& antigos) {
  try {
    conexao_.garantirTransacao();
    SQLite::Statement& comando = conexao_.preparado(sql.toStdString());
    vincularModificacao(comando, novos, antigos);
    // exec returns the number of rows changed. Zero means the WHERE on the old values matched
    // nothing, and this check applies to inserts, updates and deletes alike.
    if (comando.exec() == 0) {
      // The row is no longer as it was read: changed or removed since.
      erro_ = QStringLiteral("O registro foi alterado ou excluído desde que foi lido.");
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    erro_ = Erro(e);
    return false;
  }
}

bool Conjunto::post() {
  if (estado_ != Estado::Insercao && estado_ != Estado::Edicao) {
    erro_ = QStringLiteral("O conjunto %1 não está em edição.").arg(definicao_.nome);
    return false;
  }
  if (!camposObrigatoriosPreenchidos()) return false;
  const bool inserindo = estado_ == Estado::Insercao;
  // For an insert, the old values are the new ones, so any :OLD_ parameter gets the buffer's
  // values.
  const QVector<QVariant> antigos = inserindo ? registro_ : linhaArmazenada(atual_);
  if (!executarModificacao(inserindo ? definicao_.insercao : definicao_.atualizacao, registro_,
                           antigos)) {
    // On failure the state, the buffer and the modified flag stay as they were, so the user can
    // fix and post again.
    return false;
  }
  // The stored rows change only after the SQL succeeded. That SQL lives in the open transaction
  // until Conexao::commit.
  const QVector<QVariant> gravado = registro_;
  registro_.clear();
  estado_ = Estado::Navegacao;
  modificado_ = false;
  if (inserindo) {
    const int nova = recordCount();
    // A new row always goes to the end, whatever order the SELECT would give it.
    anunciarInsercao(nova, nova, [&] { armazenarNoFim(gravado); });
    posicionar(nova, false, false);
  } else {
    substituirArmazenado(atual_, gravado);
    ++versaoDasLinhas_;
    if (avisar()) emit linhaAlterada(atual_);
  }
  if (avisar()) emit edicaoAlterada();
  if (!aposGravar_) return true;
  const QString falha = aposGravar_(*this);
  if (!falha.isEmpty()) erro_ = falha;
  return falha.isEmpty();
}

bool Conjunto::remove() {
  if (!ativoOuErro()) return false;
  // An unposted insert is simply discarded and nothing is deleted.
  if (estado_ == Estado::Insercao) {
    cancel();
    return true;
  }
  // An edit in progress is discarded unposted before the current stored row is deleted.
  cancel();
  if (atual_ < 0) {
    erro_ = QStringLiteral("O conjunto %1 está vazio.").arg(definicao_.nome);
    return false;
  }
  const QVector<QVariant> antigos = linhaArmazenada(atual_);
  // The values as read fill both the plain and the :OLD_ parameters.
  if (!executarModificacao(definicao_.exclusao, antigos, antigos)) return false;
  const int removida = atual_;
  const bool avisando = avisar();
  if (avisando) emit antesDeRemoverLinhas(removida, removida);
  removerArmazenado(removida);
  ++versaoDasLinhas_;
  if (avisando) emit linhasRemovidas(removida, removida);
  // The cursor keeps its index, moving to the new last row when the last row was removed, or to -1
  // when the dataset becomes empty.
  const int linha = std::min(removida, recordCount() - 1);
  posicionar(linha, isEmpty(), isEmpty());
  if (!aposExcluir_) return true;
  const QString falha = aposExcluir_(*this);
  if (!falha.isEmpty()) erro_ = falha;
  return falha.isEmpty();
}
