/*
 * Implements the register window shared by subjects and groups. The grid's request signals and the
 * six buttons lead to the same handlers. Insert and alter put the dataset into append or edit, run
 * the subclass's ExecutarDialogo, then Concluir posts when the dialog was accepted, cancels
 * whatever is pending and reopens the dataset. HabilitarBotoes recomputes the enables from whether
 * the dataset is open with rows and whether the current key is protected; it runs on show, on a
 * grid click and after insert and delete. The search word and last match are kept in the caller's
 * EstadoPesquisa, not in the dialog.
 */
#include "gui/records/Cadastro.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/records/Conjunto.h"
#include "core/records/PesquisaCadastro.h"
#include "core/records/untDM.h"
#include "gui/app/FaixaDeMoldura.h"
#include "gui/app/ListasDeImagens.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/app/untImagens.h"
#include "gui/calibration/CoresCalibracao.h"
#include "gui/records/GradeDeConjunto.h"

Cadastro::Cadastro(OperacoesPrincipais& principal, TfrmDM& dm, Conjunto& conjunto,
                   EstadoPesquisa& pesquisa, ConfiguracaoCadastro configuracao, QWidget* pai)
    : Dialogo(pai),
      dm_(dm),
      conjunto_(conjunto),
      pesquisa_(pesquisa),
      configuracao_(std::move(configuracao)) {
  setObjectName(configuracao_.nomeObjeto);
  setWindowTitle(configuracao_.titulo);
  PintarJanela(this);

  // The grid's own requests reach the same handlers as the buttons, so they also pass through
  // those handlers' guards.
  DBGrid = new GradeDeConjunto(conjunto_, "DBGrid", this);
  connect(DBGrid, &GradeDeConjunto::alterarPedido, this, &Cadastro::btAlterarClick);
  connect(DBGrid, &GradeDeConjunto::inserirPedido, this, &Cadastro::btInserirClick);
  connect(DBGrid, &GradeDeConjunto::excluirPedido, this, &Cadastro::btExcluirClick);
  connect(DBGrid, &GradeDeConjunto::localizarPedido, this, &Cadastro::btLocalizarClick);
  connect(DBGrid, &GradeDeConjunto::localizarProximoPedido, this,
          &Cadastro::btLocalizarProximoClick);
  DBGrid->setMinimumSize(640, 360);

  const QList<QPixmap>& figuras = principal.listas().ImgListBtn16x32;
  // figura indexes ImgListBtn16x32; value() yields an empty pixmap when the index is out of range,
  // and the button is still created.
  const auto botao = [&](const char* nome, const char* texto, int figura) {
    return NovoBotaoComGlifo(this, nome, QString::fromUtf8(texto), figuras.value(figura));
  };
  btInserir = botao("btInserir", "&Inserir", 0);
  btAlterar = botao("btAlterar", "&Alterar", 1);
  btExcluir = botao("btExcluir", "&Excluir", 2);
  btLocalizar = botao("btLocalizar", "&Localizar", 3);
  btLocalizarProximo = botao("btLocalizarProximo", "Localizar &Próximo", 4);
  btFechar = botao("btFechar", "&Fechar", 5);
  // Only Inserir and Fechar start enabled; showEvent then applies the real rule.
  for (QPushButton* b : {btAlterar, btExcluir, btLocalizar, btLocalizarProximo})
    b->setEnabled(false);

  auto* imFundo = new QLabel(this);
  imFundo->setObjectName("imFundo");
  imFundo->setPixmap(FaixaDeMoldura(principal.imagens()));
  auto* botoes = new QVBoxLayout;
  botoes->addWidget(imFundo);
  for (QPushButton* b :
       {btInserir, btAlterar, btExcluir, btLocalizar, btLocalizarProximo, btFechar})
    botoes->addWidget(b);
  botoes->addStretch();
  auto* linha = new QHBoxLayout(this);
  linha->addLayout(botoes);
  linha->addWidget(DBGrid, 1);

  connect(btInserir, &QPushButton::clicked, this, &Cadastro::btInserirClick);
  connect(btAlterar, &QPushButton::clicked, this, &Cadastro::btAlterarClick);
  connect(btExcluir, &QPushButton::clicked, this, &Cadastro::btExcluirClick);
  connect(btLocalizar, &QPushButton::clicked, this, &Cadastro::btLocalizarClick);
  connect(btLocalizarProximo, &QPushButton::clicked, this, &Cadastro::btLocalizarProximoClick);
  connect(btFechar, &QPushButton::clicked, this, &QDialog::accept);
  // A click also ends a search's end-of-data, which changes the buttons.
  connect(DBGrid, &QTableView::clicked, this, &Cadastro::HabilitarBotoes);
  DBGrid->sincronizar();
}

Cadastro::~Cadastro() = default;

void Cadastro::showEvent(QShowEvent* evento) {
  Dialogo::showEvent(evento);
  // The enables depend on the dataset as it is at the moment the window appears.
  HabilitarBotoes();
  DBGrid->setFocus(Qt::OtherFocusReason);
}

// True only when protegeChaveZero is set and the current key is at most 0, so keys 0 and -1 are
// protected and key 1 is not.
bool Cadastro::ChaveProtegida() const {
  return configuracao_.protegeChaveZero && conjunto_.inteiro(configuracao_.campoChave) <= 0;
}

void Cadastro::HabilitarBotoes() {
  // Find needs only rows; alter and delete also need an unprotected current key.
  const bool temLinhas = conjunto_.active() && !conjunto_.isEmpty();
  const bool alteravel = temLinhas && !ChaveProtegida();
  btAlterar->setEnabled(alteravel);
  btExcluir->setEnabled(alteravel);
  btLocalizar->setEnabled(temLinhas);
  btLocalizarProximo->setEnabled(temLinhas);
}

// Close and reopen reload the rows from storage; a failed reopen is reported and the grid is still
// synchronised.
void Cadastro::Reabrir() {
  conjunto_.close();
  if (!conjunto_.open())
    Mensagem(this,
             QStringLiteral("Não foi possível reabrir o cadastro:\n") + conjunto_.ultimoErro(),
             QMessageBox::Critical);
  DBGrid->sincronizar();
}

// A post happens only when the dialog was confirmed; cancel and reopen follow in every case.
void Cadastro::Concluir(bool confirmado) {
  if (confirmado && !conjunto_.post()) {
    Mensagem(this, QStringLiteral("Não foi possível gravar o registro:\n") + conjunto_.ultimoErro(),
             QMessageBox::Critical);
  }
  // After a refused post the row is still pending: nothing of it may stay behind.
  conjunto_.cancel();
  Reabrir();
}

void Cadastro::btInserirClick() {
  // The key is computed from the dataset before append, so the new row's key comes from the rows
  // already present.
  const qint64 chave = ProximaChave(conjunto_, configuracao_.campoChave);
  // If append or setting the key fails, cancel discards the half-made row and no dialog is shown.
  if (!conjunto_.append() || !conjunto_.definir(configuracao_.campoChave, chave)) {
    Mensagem(this, conjunto_.ultimoErro(), QMessageBox::Critical);
    conjunto_.cancel();
    return;
  }
  Concluir(ExecutarDialogo(true) == QDialog::Accepted);
  // After an insert the dataset may have gone from empty to one row, which turns on the buttons
  // that need rows.
  HabilitarBotoes();
}

void Cadastro::btAlterarClick() {
  // This guard matters for requests from the grid, which do not depend on the button's enabled
  // state.
  if (conjunto_.isEmpty()) return;
  if (!conjunto_.edit()) {
    Mensagem(this, conjunto_.ultimoErro(), QMessageBox::Critical);
    return;
  }
  Concluir(ExecutarDialogo(false) == QDialog::Accepted);
}

// Linear scan over every row of qAvaliacoes, comparing the field with the same name as the key to
// the current key; rows whose value is invalid are skipped.
bool Cadastro::TemAmostragens() const {
  const Conjunto& avaliacoes = dm_.qAvaliacoes();
  const int campo = avaliacoes.indiceCampo(configuracao_.campoChave);
  const qint64 chave = conjunto_.inteiro(configuracao_.campoChave);
  for (int linha = 0; linha < avaliacoes.recordCount(); ++linha) {
    const QVariant valor = avaliacoes.valorNaLinha(linha, campo);
    if (valor.isValid() && valor.toLongLong() == chave) return true;
  }
  return false;
}

void Cadastro::btExcluirClick() {
  // A protected row is refused silently, before any confirmation is asked.
  if (configuracao_.protegeChaveZero && !conjunto_.isEmpty() && ChaveProtegida()) return;
  if (!conjunto_.eof() &&
      Mensagem(this, QStringLiteral("Confirma a exclusão?"), QMessageBox::Question,
               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
    // A referenced row is never removed; a failed remove is reported and the dataset reopened so
    // the grid shows what is stored.
    if (TemAmostragens()) {
      Mensagem(this, configuracao_.textoComAmostragens, QMessageBox::Critical);
    } else if (!conjunto_.remove()) {
      Mensagem(this,
               QStringLiteral("Não foi possível excluir o registro:\n") + conjunto_.ultimoErro(),
               QMessageBox::Critical);
      Reabrir();
    }
    DBGrid->sincronizar();
  }
  // Runs on every path, including No and the protected return's absence of action, so the enables
  // always match the current row.
  HabilitarBotoes();
}

void Cadastro::btLocalizarClick() {
  const std::optional<QString> resposta = Dialogos().entrada(
      this, QStringLiteral("Palavra a localizar:"), QStringLiteral("Pesquisar"), pesquisa_.palavra);
  // Cancelling the prompt keeps the previous word; either way the word is upper-cased, so typing
  // "ana" searches for "ANA".
  pesquisa_.palavra = resposta.value_or(pesquisa_.palavra).toUpper();
  // A new search restarts at the first row with no previous match, then runs as a Find next.
  conjunto_.first();
  pesquisa_.ultimoAchado.clear();
  btLocalizarProximoClick();
}

void Cadastro::btLocalizarProximoClick() {
  // Grid painting is suspended while LocalizarProximo runs, and the grid is synchronised once at
  // the end.
  DBGrid->setUpdatesEnabled(false);
  LocalizarProximo(conjunto_, pesquisa_);
  DBGrid->setUpdatesEnabled(true);
  DBGrid->sincronizar();
}
