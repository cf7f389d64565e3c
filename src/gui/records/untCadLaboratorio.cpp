/*
 * Edits the single laboratory row and its list of evaluators in one dialog. The laboratory row is
 * put in edit mode, or a new row is appended when there is none. The boxes are loaded from it, and
 * the row stays pending until Concluir posts or cancels it by the window's result. Each evaluator
 * insert, change or delete is written at once through the evaluator dialog, after which the
 * dataset is reopened and the default-evaluator list rebuilt. DefinirModo turns the footer from
 * close to save mode as soon as a box changes.
 */
#include "gui/records/untCadLaboratorio.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "core/records/Conjunto.h"
#include "core/records/untDM.h"
#include "gui/app/ExecutarJanela.h"
#include "gui/app/FaixaDeMoldura.h"
#include "gui/app/FiltroNumerico.h"
#include "gui/app/ListasDeImagens.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/app/untImagens.h"
#include "gui/calibration/CoresCalibracao.h"
#include "gui/records/CamposDeDialogo.h"
#include "gui/records/GradeDeConjunto.h"
#include "gui/records/untNovoAvaliador.h"

namespace {

// The file the reports read; the second name is used only when this one is absent from the folder.
const QString kLogotipo = QStringLiteral("RelLogotipo.jpg");
const QString kLogotipoPadrao = QStringLiteral("RelLogotipoMarvoda.jpg");
constexpr int kAlturaRodape = 45;
constexpr int kLarguraBotao = 75;
constexpr int kAlturaBotao = 25;
constexpr int kEsquerdaCancelar = 250;

// Brazilian Portuguese without a thousands separator, so 1234.5 prints as 1234,50.
QLocale Local() {
  QLocale local(QLocale::Portuguese, QLocale::Brazil);
  local.setNumberOptions(QLocale::OmitGroupSeparator);
  return local;
}

// "%2.2f" with the decimal comma.
QString FormatarMargem(double valor) {
  // E.g. 10.5 gives "10,50".
  return Local().toString(valor, 'f', 2);
}

// True while the dataset holds a pending append or edit.
bool EmEdicao(const Conjunto& conjunto) {
  return conjunto.state() == Conjunto::Estado::Insercao ||
         conjunto.state() == Conjunto::Estado::Edicao;
}

}  // namespace

TfrmCadLaboratorio::TfrmCadLaboratorio(OperacoesPrincipais& principal, TfrmDM& dm,
                                       QString pastaConfiguracao, QWidget* pai)
    : Dialogo(pai),
      principal_(principal),
      dm_(dm),
      pastaConfiguracao_(std::move(pastaConfiguracao)) {
  setObjectName("frmCadLaboratorio");
  setWindowTitle(QStringLiteral("Cadastro do Laboratório"));
  PintarJanela(this);

  auto* conteudo = new QVBoxLayout;
  conteudo->setContentsMargins(9, 9, 9, 0);
  auto* imFundo = new QLabel(this);
  imFundo->setObjectName("imFundo");
  imFundo->setPixmap(FaixaDeMoldura(principal_.imagens()));
  conteudo->addWidget(imFundo);
  conteudo->addWidget(CriarLaboratorio());
  conteudo->addWidget(CriarAvaliadores(), 1);
  conteudo->addWidget(CriarRelatorio());
  auto* coluna = new QVBoxLayout(this);
  coluna->setContentsMargins(0, 0, 0, 0);
  coluna->addLayout(conteudo, 1);
  coluna->addWidget(CriarRodapeDosBotoes());
  // Twice the close button's left offset plus its width, so the close button sits centred at the
  // narrowest size.
  setMinimumWidth(kEsquerdaFechar * 2 + kLarguraBotao);

  frmNovoAvaliador = new TfrmNovoAvaliador(dm_.qAvaliadores(), this);
  principal_.CentralizarJanela(frmNovoAvaliador);

  // The names must be listed before CarregarLaboratorio picks the stored default among them.
  PreencherAvaliadorPadrao();
  HabilitarAvaliadores();
  CarregarLaboratorio();
  // Loading the boxes counts as changes; the window opens in close mode all the same.
  DefinirModo(false);
  dbAvaliadores->sincronizar();
}

// A laboratory row still pending when the window goes away is cancelled.
TfrmCadLaboratorio::~TfrmCadLaboratorio() {
  Conjunto& laboratorio = dm_.qLaboratorio();
  if (EmEdicao(laboratorio)) laboratorio.cancel();
}

QWidget* TfrmCadLaboratorio::CriarLaboratorio() {
  auto* grupo = new QGroupBox(QStringLiteral("Laboratório"), this);
  cpNome = new QLineEdit(grupo);
  cpNome->setObjectName("cpNome");
  cpNome->setMaxLength(255);
  auto* campos = new QFormLayout(grupo);
  campos->addRow(QStringLiteral("Nome"), cpNome);
  // Any edit to the name switches the footer to save mode; the same holds for the other boxes.
  connect(cpNome, &QLineEdit::textChanged, this, [this] { DefinirModo(true); });
  return grupo;
}

QWidget* TfrmCadLaboratorio::CriarAvaliadores() {
  auto* grupo = new QGroupBox(QStringLiteral("Avaliadores"), this);
  // The grid's Enter, Insert and Delete reach the same handlers as the buttons.
  dbAvaliadores = new GradeDeConjunto(dm_.qAvaliadores(), "dbAvaliadores", grupo);
  connect(dbAvaliadores, &GradeDeConjunto::alterarPedido, this,
          &TfrmCadLaboratorio::btAlterarClick);
  connect(dbAvaliadores, &GradeDeConjunto::inserirPedido, this,
          &TfrmCadLaboratorio::btInserirClick);
  connect(dbAvaliadores, &GradeDeConjunto::excluirPedido, this,
          &TfrmCadLaboratorio::btExcluirClick);
  dbAvaliadores->setMinimumHeight(200);

  const QList<QPixmap>& figuras = principal_.listas().ImgListBtn16x32;
  const auto botao = [&](const char* nome, const char* texto, int figura) {
    // A missing glyph index gives an empty pixmap from QList::value.
    return NovoBotaoComGlifo(grupo, nome, QString::fromUtf8(texto), figuras.value(figura));
  };
  btInserir = botao("btInserir", "&Inserir", 0);
  btAlterar = botao("btAlterar", "&Alterar", 1);
  btExcluir = botao("btExcluir", "&Excluir", 2);
  // Enabled by HabilitarAvaliadores only when the current evaluator's code is above 0.
  btAlterar->setEnabled(false);
  btExcluir->setEnabled(false);

  cpAvaliadorPadrao = new QComboBox(grupo);
  cpAvaliadorPadrao->setObjectName("cpAvaliadorPadrao");
  cpAvaliadorPadrao->setEditable(false);
  cpAvaliadorPadrao->installEventFilter(this);

  auto* botoes = new QHBoxLayout;
  botoes->addWidget(btInserir);
  botoes->addWidget(btAlterar);
  botoes->addWidget(btExcluir);
  botoes->addStretch();
  auto* padrao = new QFormLayout;
  padrao->addRow(QStringLiteral("Avaliador Padrão"), cpAvaliadorPadrao);
  auto* coluna = new QVBoxLayout(grupo);
  coluna->addWidget(dbAvaliadores, 1);
  coluna->addLayout(botoes);
  coluna->addLayout(padrao);

  connect(btInserir, &QPushButton::clicked, this, &TfrmCadLaboratorio::btInserirClick);
  connect(btAlterar, &QPushButton::clicked, this, &TfrmCadLaboratorio::btAlterarClick);
  connect(btExcluir, &QPushButton::clicked, this, &TfrmCadLaboratorio::btExcluirClick);
  // activated fires only on a user's choice, so filling the list from code leaves the mode alone.
  connect(cpAvaliadorPadrao, &QComboBox::activated, this, [this] { DefinirModo(true); });
  return grupo;
}

QWidget* TfrmCadLaboratorio::CriarRelatorio() {
  pnRelatorio = new QWidget(this);
  pnRelatorio->setObjectName("pnRelatorio");
  cpRodape = new QLineEdit(pnRelatorio);
  cpRodape->setObjectName("cpRodape");
  cpRodape->setMaxLength(255);
  imLogotipo = new QLabel(pnRelatorio);
  imLogotipo->setObjectName("imLogotipo");
  // Starts at the lowest allowed margin; the filter rewrites it in two-decimal form on focus out.
  cpMargemInf = new QLineEdit(QStringLiteral("10,00"), pnRelatorio);
  cpMargemInf->setObjectName("cpMargemInf");
  AceitarSoNumeros(cpMargemInf);
  cpMargemInf->installEventFilter(this);
  auto* campos = new QFormLayout(pnRelatorio);
  campos->addRow(QStringLiteral("Rodapé"), cpRodape);
  campos->addRow(QStringLiteral("Logotipo"), imLogotipo);
  campos->addRow(QStringLiteral("Margem Inferior (10,00 a 21,00 mm)"), cpMargemInf);
  connect(cpRodape, &QLineEdit::textChanged, this, [this] { DefinirModo(true); });
  connect(cpMargemInf, &QLineEdit::textChanged, this, [this] { DefinirModo(true); });
  // Kept out of sight, yet its boxes are loaded, checked and saved with the row.
  pnRelatorio->setEnabled(false);
  pnRelatorio->hide();
  return pnRelatorio;
}

QWidget* TfrmCadLaboratorio::CriarRodapeDosBotoes() {
  // No layout here: the confirm button's place tells the window's mode.
  auto* rodape = new QWidget(this);
  rodape->setFixedHeight(kAlturaRodape);
  btSalvar = new QPushButton(rodape);
  btSalvar->setObjectName("btSalvar");
  btSalvar->resize(kLarguraBotao, kAlturaBotao);
  btCancelar = new QPushButton(QStringLiteral("C&ancelar"), rodape);
  btCancelar->setObjectName("btCancelar");
  btCancelar->setGeometry(kEsquerdaCancelar, 10, kLarguraBotao, kAlturaBotao);
  connect(btSalvar, &QPushButton::clicked, this, &TfrmCadLaboratorio::btSalvarClick);
  connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
  definirBotaoCancelar(btCancelar);
  return rodape;
}

// Close mode shows one "Fechar" button at kEsquerdaFechar. Save mode moves it to kEsquerdaSalvar,
// renames it "Salvar" and shows "Cancelar" beside it.
void TfrmCadLaboratorio::DefinirModo(bool salvar) {
  modoSalvar_ = salvar;
  btSalvar->setText(salvar ? QStringLiteral("&Salvar") : QStringLiteral("F&echar"));
  btSalvar->move(salvar ? kEsquerdaSalvar : kEsquerdaFechar, 10);
  btCancelar->setVisible(salvar);
}

// Failures are reported but loading goes on. With no row a new one is appended and the boxes keep
// their defaults; otherwise the first row is put in edit mode and loaded.
void TfrmCadLaboratorio::CarregarLaboratorio() {
  Conjunto& laboratorio = dm_.qLaboratorio();
  if (laboratorio.isEmpty()) {
    if (!laboratorio.append()) Mensagem(this, laboratorio.ultimoErro(), QMessageBox::Critical);
    return;
  }
  laboratorio.first();
  if (!laboratorio.edit()) Mensagem(this, laboratorio.ultimoErro(), QMessageBox::Critical);
  cpNome->setText(laboratorio.texto("Nome"));
  CarregarLogotipo();
  cpRodape->setText(laboratorio.texto("RelRodape"));
  cpMargemInf->setText(FormatarMargem(laboratorio.real("RelMargemInf")));
  SelecionarAvaliador(laboratorio.valor("AvaliadorPadrao"));
  // The evaluators grid starts on its first row.
  dm_.qAvaliadores().first();
}

// Takes the first of the two files that exists; when neither does, logotipo_ keeps what it had.
// The names are joined to the folder by plain concatenation, so the folder must end in a
// separator.
void TfrmCadLaboratorio::CarregarLogotipo() {
  const QString& pasta = pastaConfiguracao_;
  for (const QString& nome : {kLogotipo, kLogotipoPadrao}) {
    if (!QFile::exists(pasta + nome)) continue;
    // A picture that cannot be read leaves the logo empty.
    if (!logotipo_.load(pasta + nome)) logotipo_ = QImage();
    break;
  }
  imLogotipo->setPixmap(QPixmap::fromImage(logotipo_));
}

// Any result but kResultadoSalvar cancels the row and returns true. A save returns false only when
// the row could not be written, after reporting it and cancelling, so the row never stays pending
// past this call.
bool TfrmCadLaboratorio::Concluir(int resultado) {
  Conjunto& laboratorio = dm_.qLaboratorio();
  if (resultado != kResultadoSalvar) {
    laboratorio.cancel();
    return true;
  }
  // Fields are set in order, and the chain stops at the first refusal.
  bool gravado =
      laboratorio.definir("Nome", cpNome->text()) &&
      laboratorio.definir("RelMargemInf", CamposDeDialogo::LerNumero(cpMargemInf->text())) &&
      laboratorio.definir("RelRodape", cpRodape->text());
  // The empty entry names nobody, so it keeps the previous default evaluator.
  const QString escolhido = cpAvaliadorPadrao->currentText();
  const QVariant padrao =
      escolhido.isEmpty() ? QVariant() : AvaliadorPeloNome(dm_.qAvaliadores(), escolhido);
  // An invalid answer from AvaliadorPeloNome also leaves the stored default as it is.
  if (gravado && padrao.isValid()) gravado = laboratorio.definir("AvaliadorPadrao", padrao);
  if (!gravado || !laboratorio.post()) {
    Mensagem(this,
             QStringLiteral("Não foi possível gravar o registro:\n") + laboratorio.ultimoErro(),
             QMessageBox::Critical);
    laboratorio.cancel();
    return false;
  }
  // The logo is a copy for the reports; failing to write it is not worth a message.
  if (!logotipo_.isNull()) std::ignore = logotipo_.save(pastaConfiguracao_ + kLogotipo, "JPG");
  return true;
}

// While the row is pending this reads its current, possibly unposted value; otherwise it reads the
// first stored row; with no rows it returns an invalid QVariant, which selects nothing.
QVariant TfrmCadLaboratorio::AvaliadorPadraoDoLaboratorio() const {
  const Conjunto& laboratorio = dm_.qLaboratorio();
  if (EmEdicao(laboratorio)) return laboratorio.valor("AvaliadorPadrao");
  if (laboratorio.recordCount() > 0) return laboratorio.valorNaLinha(0, "AvaliadorPadrao");
  return {};
}

// Finds the evaluator with that code and selects its name in the list, case-blind. An invalid or
// unknown code, or a name missing from the list, leaves nothing selected (-1).
void TfrmCadLaboratorio::SelecionarAvaliador(const QVariant& codigo) {
  const Conjunto& avaliadores = dm_.qAvaliadores();
  int indice = -1;
  for (int linha = 0; codigo.isValid() && linha < avaliadores.recordCount(); ++linha) {
    const QVariant avaliador = avaliadores.valorNaLinha(linha, "Avaliador");
    if (avaliador.isValid() && avaliador.toLongLong() == codigo.toLongLong()) {
      indice = cpAvaliadorPadrao->findText(avaliadores.valorNaLinha(linha, "Nome").toString(),
                                           Qt::MatchFixedString);
      break;
    }
  }
  cpAvaliadorPadrao->setCurrentIndex(indice);
}

void TfrmCadLaboratorio::PreencherAvaliadorPadrao() {
  const Conjunto& avaliadores = dm_.qAvaliadores();
  // The empty entry lets the user choose nobody.
  QStringList nomes{QString()};
  for (int linha = 0; linha < avaliadores.recordCount(); ++linha)
    nomes << avaliadores.valorNaLinha(linha, "Nome").toString();
  // Upper-cased before the locale comparison so case does not matter; stable, so names equal in
  // upper case keep the dataset's order.
  std::stable_sort(nomes.begin(), nomes.end(), [](const QString& a, const QString& b) {
    return QString::localeAwareCompare(a.toUpper(), b.toUpper()) < 0;
  });
  cpAvaliadorPadrao->clear();
  cpAvaliadorPadrao->addItems(nomes);
  // With one evaluator that one is chosen whatever the stored default; with several the
  // laboratory's default is shown; with none nothing is selected.
  if (avaliadores.recordCount() == 1) {
    cpAvaliadorPadrao->setCurrentIndex(cpAvaliadorPadrao->findText(
        avaliadores.valorNaLinha(0, "Nome").toString(), Qt::MatchFixedString));
  } else if (avaliadores.recordCount() > 1) {
    SelecionarAvaliador(AvaliadorPadraoDoLaboratorio());
  } else {
    cpAvaliadorPadrao->setCurrentIndex(-1);
  }
}

// Change and delete are allowed only when the current code is above 0; with no rows the buttons
// keep their state.
void TfrmCadLaboratorio::HabilitarAvaliadores() {
  const Conjunto& avaliadores = dm_.qAvaliadores();
  if (avaliadores.isEmpty()) return;
  const bool alteravel = avaliadores.inteiro("Avaliador") > 0;
  btAlterar->setEnabled(alteravel);
  btExcluir->setEnabled(alteravel);
}

// Closing and reopening re-reads the stored rows; the grid is then put back on the dataset's
// current row.
void TfrmCadLaboratorio::ReabrirAvaliadores() {
  Conjunto& avaliadores = dm_.qAvaliadores();
  avaliadores.close();
  if (!avaliadores.open())
    Mensagem(this,
             QStringLiteral("Não foi possível reabrir o cadastro:\n") + avaliadores.ultimoErro(),
             QMessageBox::Critical);
  dbAvaliadores->sincronizar();
}

// Posts only when the dialog was accepted and reports a refused post. It always reopens the
// dataset, so the grid and the default list see only stored rows.
void TfrmCadLaboratorio::ConcluirAvaliador(bool confirmado) {
  Conjunto& avaliadores = dm_.qAvaliadores();
  if (confirmado && !avaliadores.post()) {
    Mensagem(this,
             QStringLiteral("Não foi possível gravar o registro:\n") + avaliadores.ultimoErro(),
             QMessageBox::Critical);
  }
  // After a refused post the row is still pending: nothing of it may stay behind.
  avaliadores.cancel();
  ReabrirAvaliadores();
}

void TfrmCadLaboratorio::btInserirClick() {
  Conjunto& avaliadores = dm_.qAvaliadores();
  frmNovoAvaliador->setWindowTitle(QStringLiteral("Novo Avaliador"));
  frmNovoAvaliador->btInserir->setText(QStringLiteral("&Inserir"));
  // The code is taken before the append, from the rows already there.
  const qint64 chave = ProximaChave(avaliadores, QStringLiteral("Avaliador"));
  // A failed append or key assignment is reported and cancelled before the dialog opens.
  if (!avaliadores.append() || !avaliadores.definir("Avaliador", chave)) {
    Mensagem(this, avaliadores.ultimoErro(), QMessageBox::Critical);
    avaliadores.cancel();
    return;
  }
  ConcluirAvaliador(frmNovoAvaliador->exec() == QDialog::Accepted);
  HabilitarAvaliadores();
  PreencherAvaliadorPadrao();
}

void TfrmCadLaboratorio::btAlterarClick() {
  Conjunto& avaliadores = dm_.qAvaliadores();
  // With no rows nothing opens, but the list is still rebuilt.
  if (!avaliadores.isEmpty()) {
    frmNovoAvaliador->setWindowTitle(QStringLiteral("Alterar Avaliado"));
    frmNovoAvaliador->btInserir->setText(QStringLiteral("&Alterar"));
    if (avaliadores.edit())
      ConcluirAvaliador(frmNovoAvaliador->exec() == QDialog::Accepted);
    else
      Mensagem(this, avaliadores.ultimoErro(), QMessageBox::Critical);
  }
  PreencherAvaliadorPadrao();
}

bool TfrmCadLaboratorio::TemAmostragens(qint64 avaliador) const {
  // Trials keep the evaluator's code as decimal text.
  const Conjunto& avaliacoes = dm_.qAvaliacoes();
  // Case-blind text comparison: code 7 matches a stored "7" but not "07".
  const QString codigo = QString::number(avaliador);
  for (int linha = 0; linha < avaliacoes.recordCount(); ++linha) {
    if (avaliacoes.valorNaLinha(linha, "Avaliador")
            .toString()
            .compare(codigo, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

void TfrmCadLaboratorio::btExcluirClick() {
  Conjunto& avaliadores = dm_.qAvaliadores();
  // eof means there is no row to delete; the trials are checked only after a Yes.
  if (!avaliadores.eof() &&
      Mensagem(this, QStringLiteral("Confirma a exclusão?"), QMessageBox::Question,
               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
    // An evaluator named by any trial is never removed.
    if (TemAmostragens(avaliadores.inteiro("Avaliador"))) {
      Mensagem(this,
               QStringLiteral("Existem Amostragens deste Avaliador\nVocê deve excluí-las "
                              "primeiro.   \n\n    Exclusão Cancelada        "),
               QMessageBox::Critical);
    } else if (!avaliadores.remove()) {
      Mensagem(this,
               QStringLiteral("Não foi possível excluir o registro:\n") + avaliadores.ultimoErro(),
               QMessageBox::Critical);
      // A refused removal re-reads the rows so the grid shows what is stored.
      ReabrirAvaliadores();
    }
    dbAvaliadores->sincronizar();
  }
  HabilitarAvaliadores();
  PreencherAvaliadorPadrao();
}

// The margin must lie from 10 to 21 inclusive, even in close mode; e.g. 9.99 is refused and the
// window stays open. Save mode ends with kResultadoSalvar, which Concluir writes; close mode ends
// with Accepted, which Concluir cancels.
void TfrmCadLaboratorio::btSalvarClick() {
  const double margem = CamposDeDialogo::LerNumero(cpMargemInf->text());
  if (margem < 10.0 || margem > 21.0) {
    Mensagem(this, QStringLiteral("A Margem Inferior informada não é válida!"),
             QMessageBox::Critical);
    return;
  }
  done(modoSalvar_ ? kResultadoSalvar : QDialog::Accepted);
}

// On focus out, the text is re-read in the Brazilian format and rewritten with two decimals; text
// that does not parse becomes "0,00". A rewrite that changes the text also switches to save mode.
// The filter returns false, so the box still gets the event.
bool TfrmCadLaboratorio::FiltrarMargem(QEvent* evento) {
  if (evento->type() == QEvent::FocusOut) {
    bool ok = false;
    const double numero = Local().toDouble(cpMargemInf->text(), &ok);
    cpMargemInf->setText(FormatarMargem(ok ? numero : 0));
  }
  return false;
}

bool TfrmCadLaboratorio::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == cpMargemInf) return FiltrarMargem(evento);
  if (objeto == cpAvaliadorPadrao && evento->type() == QEvent::KeyPress) {
    // Typing opens the list; the key then picks the name it starts.
    const QString texto = static_cast<QKeyEvent*>(evento)->text();
    // Only printable keys open the list, and only while it is closed.
    if (!texto.isEmpty() && texto.front().isPrint() && !cpAvaliadorPadrao->view()->isVisible())
      cpAvaliadorPadrao->showPopup();
  }
  return Dialogo::eventFilter(objeto, evento);
}

void ExecutarCadLaboratorio(OperacoesPrincipais& principal, TfrmDM& dm,
                            const QString& pastaConfiguracao, QWidget* pai) {
  // Concluir runs with the window's result; its success flag is not used here.
  ExecutarJanela(principal,
                 std::make_unique<TfrmCadLaboratorio>(principal, dm, pastaConfiguracao, pai),
                 [](QDialog& janela, int resultado) {
                   std::ignore = static_cast<TfrmCadLaboratorio&>(janela).Concluir(resultado);
                 });
}
