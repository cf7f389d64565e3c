/*
 * Dialog that saves the program's data to a .zip archive or restores it from one: the user picks
 * the operation, chooses a path, then starts it. VerificarCaminho gates the Iniciar button.
 * btIniciarClick disables both buttons and runs Salvar or Restaurar, which call efetuarBackup or
 * restaurarBackup on this thread, with database callbacks from operacoesBanco and a progress
 * callback that paints AbMeter. On failure the buttons are re-enabled according to whether the
 * path still passes the checks; on success the Cancel button becomes Fechar. ExecutarBackup is the
 * entry point that runs the dialog through the main window.
 */
#include "gui/backup/untBackup.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtDebug>

#include "core/records/untDM.h"
#include "core/settings/ParametrosPlataformas.h"
#include "core/settings/Pastas.h"
#include "gui/app/CorDaJanela.h"
#include "gui/app/ExecutarJanela.h"
#include "gui/app/FaixaDeMoldura.h"
#include "gui/app/ListasDeImagens.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/app/untImagens.h"

namespace {

const QString kFiltro = QStringLiteral("Arquivos de Backup (*.zip);;Todos os arquivos (*.*)");
const QString kExtensao = QStringLiteral(".zip");
const QString kCancelar = QStringLiteral("C&ancelar");
const QString kFechar = QStringLiteral("&Fechar");
const QString kArquivoNaoEncontrado = QStringLiteral("Arquivo não encontrado!");
const QString kCaminhoInvalido = QStringLiteral("Caminho não encontrado ou inválido!");

// The folder part must name a folder that is there; a bare name has none.
bool PastaExiste(const QString& caminho) {
  const QFileInfo arquivo(caminho);
  // A relative path fails here even when its folder exists, for example "dados/x.zip".
  return arquivo.isAbsolute() && QFileInfo(arquivo.path()).isDir();
}

// What a backup checks before it touches anything; a failure that passed these came from writing
// the archive, which the user may simply try again.
bool DestinoAceito(const QString& caminho) {
  // The suffix match is case-sensitive.
  return PastaExiste(caminho) && QFileInfo(caminho).fileName().endsWith(kExtensao);
}

void RegistrarDetalhe(const QString& detalhe) {
  // The technical detail goes to the log only; the user sees the short message.
  if (!detalhe.isEmpty()) qWarning().noquote() << "backup:" << detalhe;
}

}  // namespace

TfrmBackup::TfrmBackup(OperacoesPrincipais& principal, TfrmDM& dm,
                       ParametrosPlataformas& parametros, const Pastas& pastas, QWidget* pai)
    : Dialogo(pai),
      dm_(dm),
      parametros_(parametros),
      pastaConfiguracao_(pastas.configuracao),
      pastaBackups_(QDir(pastas.dados).filePath(QStringLiteral("Backups")) + QLatin1Char('/')) {
  setObjectName("frmBackup");
  setWindowTitle(QStringLiteral("Backup"));
  PintarJanela(this);
  // Without it the dialogs would open wherever the system last left them.
  QDir().mkpath(pastaBackups_);

  auto* imFundo = new QLabel(this);
  imFundo->setObjectName("imFundo");
  imFundo->setPixmap(FaixaDeMoldura(principal.imagens(), 360));

  rbSalvar = new QRadioButton(QStringLiteral("Salvar"), this);
  rbSalvar->setObjectName("rbSalvar");
  // Save is the default operation.
  rbSalvar->setChecked(true);
  rbRestaurar = new QRadioButton(QStringLiteral("Restaurar"), this);
  rbRestaurar->setObjectName("rbRestaurar");
  auto* operacao = new QHBoxLayout;
  operacao->addWidget(rbSalvar);
  operacao->addWidget(rbRestaurar);
  operacao->addStretch();

  AbMeter = new QProgressBar(this);
  AbMeter->setObjectName("AbMeter");
  AbMeter->setOrientation(Qt::Horizontal);
  AbMeter->setRange(0, 100);
  AbMeter->setValue(0);
  AbMeter->setTextVisible(false);
  AbMeter->setFixedHeight(16);
  AbMeter->setStyleSheet(
      QStringLiteral("QProgressBar { background: white; border: 1px solid "
                     "#404040; } QProgressBar::chunk { background: maroon; }"));

  auto* conteudo = new QVBoxLayout(this);
  conteudo->addWidget(imFundo);
  conteudo->addLayout(operacao);
  conteudo->addWidget(CriarLocalizacao());
  conteudo->addWidget(AbMeter);
  conteudo->addWidget(CriarBotoes());
  // The dialog takes its layout's size and cannot be resized.
  conteudo->setSizeConstraint(QLayout::SetFixedSize);

  AplicarGlifo(btAbrir, principal.listas().ImgListBtn22x44.at(
                            static_cast<int>(TfrmImagens::Botao22x44::Abrir)));

  connect(rbSalvar, &QRadioButton::clicked, this, &TfrmBackup::rbSalvarClick);
  connect(btAbrir, &QPushButton::clicked, this, &TfrmBackup::btAbrirClick);
  connect(btIniciar, &QPushButton::clicked, this, &TfrmBackup::btIniciarClick);
  connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
  definirBotaoCancelar(btCancelar);
}

QWidget* TfrmBackup::CriarLocalizacao() {
  auto* painel = new QWidget(this);
  auto* rotulo = new QLabel(QStringLiteral("Localização:"), painel);
  cpCaminho = new QLineEdit(painel);
  cpCaminho->setObjectName("cpCaminho");
  cpCaminho->setMinimumWidth(300);
  rotulo->setBuddy(cpCaminho);
  btAbrir = new QPushButton(painel);
  btAbrir->setObjectName("btAbrir");
  btAbrir->setFixedSize(22, 22);
  btAbrir->setIconSize(QSize(16, 16));

  auto* linha = new QHBoxLayout;
  linha->setSpacing(2);
  linha->addWidget(cpCaminho, 1);
  linha->addWidget(btAbrir);
  auto* coluna = new QVBoxLayout(painel);
  coluna->setContentsMargins(0, 0, 0, 0);
  coluna->addWidget(rotulo);
  coluna->addLayout(linha);
  return painel;
}

QWidget* TfrmBackup::CriarBotoes() {
  auto* painel = new QWidget(this);
  btIniciar = new QPushButton(QStringLiteral("&Iniciar"), painel);
  btIniciar->setObjectName("btIniciar");
  // Stays off until VerificarCaminho accepts a path.
  btIniciar->setEnabled(false);
  btCancelar = new QPushButton(kCancelar, painel);
  btCancelar->setObjectName("btCancelar");
  auto* linha = new QHBoxLayout(painel);
  linha->setContentsMargins(0, 0, 0, 0);
  linha->addStretch();
  linha->addWidget(btIniciar);
  linha->addWidget(btCancelar);
  return painel;
}

QString TfrmBackup::NomeProposto(const QDate& dia) {
  // Proposed save name: the fixed prefix followed by today's date as six digits, in day, month and
  // two-digit year order.
  return QStringLiteral("Brivana1-") + dia.toString(QStringLiteral("ddMMyy"));
}

void TfrmBackup::rbSalvarClick() {
  // Switching back to Save clears the path and disables Iniciar; nothing is connected for
  // switching to Restore.
  cpCaminho->clear();
  btIniciar->setEnabled(false);
}

void TfrmBackup::btAbrirClick() {
  if (rbRestaurar->isChecked()) {
    const QString escolhido = Dialogos().abrirArquivo(
        this, QStringLiteral("Restaurar"), pastaBackups_ + QStringLiteral("Brivana.zip"), kFiltro);
    // A cancelled dialog returns an empty string and leaves the field as it was; the check below
    // still runs.
    if (!escolhido.isEmpty()) cpCaminho->setText(escolhido);
  } else {
    const QString escolhido = Dialogos().salvarArquivo(
        this, QStringLiteral("Salvar"), pastaBackups_ + NomeProposto(QDate::currentDate()), kFiltro,
        false, nullptr);
    // The chosen name passes through ComExtensaoPadrao with .zip before it is shown.
    if (!escolhido.isEmpty()) cpCaminho->setText(ComExtensaoPadrao(escolhido, kExtensao));
  }
  VerificarCaminho();
}

// A failed check leaves "&Iniciar" as it was: every operation checks its path again at start.
void TfrmBackup::VerificarCaminho() {
  const QString caminho = cpCaminho->text();
  if (caminho.isEmpty()) {
    btIniciar->setEnabled(false);
    return;
  }
  // A new path means a new operation, so a Fechar left by Concluir goes back to Cancelar.
  btCancelar->setText(kCancelar);
  if (rbRestaurar->isChecked()) {
    // Restore needs an existing file; save only needs the folder to exist, since the file may be
    // new.
    if (QFileInfo(caminho).isFile())
      btIniciar->setEnabled(true);
    else
      Mensagem(this, kArquivoNaoEncontrado, QMessageBox::Critical);
  } else {
    if (PastaExiste(caminho))
      btIniciar->setEnabled(true);
    else
      Mensagem(this, kCaminhoInvalido, QMessageBox::Critical);
  }
}

void TfrmBackup::btIniciarClick() {
  // Both buttons stay off while the work runs on this thread; every outcome turns Cancelar back
  // on.
  btIniciar->setEnabled(false);
  btCancelar->setEnabled(false);
  AbMeter->setValue(0);
  if (rbRestaurar->isChecked())
    Restaurar();
  else
    Salvar();
}

void TfrmBackup::Salvar() {
  const QString caminho = cpCaminho->text();
  const ResultadoBackup r =
      efetuarBackup(pastaConfiguracao_, caminho, dm_.VersaoBanco(), operacoesBanco(), progresso());
  if (!r.sucesso) {
    RegistrarDetalhe(r.detalhe);
    Mensagem(this, r.mensagem, QMessageBox::Critical);
    // A destination that fails the pre-checks needs a new path, so Iniciar stays off; otherwise
    // the same path can be retried.
    btIniciar->setEnabled(DestinoAceito(caminho));
    btCancelar->setEnabled(true);
    return;
  }
  // Only a successful save zeroes BackupCont.
  parametros_.BackupCont = 0;
  Concluir(QStringLiteral("Backup efetuado com sucesso!"));
}

void TfrmBackup::Restaurar() {
  if (Mensagem(this,
               QStringLiteral("Os dados acrescentados após o último Backup serão perdidos. "
                              "Deseja realmente continuar?"),
               QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    // Declining leaves Iniciar off; choosing the path again turns it back on.
    btCancelar->setEnabled(true);
    return;
  }
  const QString caminho = cpCaminho->text();
  const ResultadoRestauracao r = restaurarBackup(caminho, pastaConfiguracao_, dm_.VersaoBanco(),
                                                 operacoesBanco(), progresso());
  if (!r.sucesso) {
    RegistrarDetalhe(r.detalhe);
    Mensagem(this, r.mensagem, QMessageBox::Critical);
    // A missing archive needs a new path; any other failure may pass on a second try.
    btIniciar->setEnabled(QFileInfo(caminho).isFile());
    btCancelar->setEnabled(true);
    return;
  }
  Concluir(QStringLiteral("Backup restaurado com sucesso!"));
}

void TfrmBackup::Concluir(const QString& mensagem) {
  Mensagem(this, mensagem, QMessageBox::Information);
  // Iniciar stays off after success; a new path check turns it back on.
  btCancelar->setText(kFechar);
  btCancelar->setEnabled(true);
}

OperacoesBanco TfrmBackup::operacoesBanco() {
  OperacoesBanco banco;
  // Adapters that let the backup routines close, reopen and update the database through the data
  // module, reporting failures in this dialog.
  banco.fecharBanco = [this] {
    if (dm_.FecharBanco().falhaNaDesconexao)
      Mensagem(this, QStringLiteral("Erro ao desativar sessão do banco de dados!"),
               QMessageBox::Critical);
  };
  banco.abrirBanco = [this] {
    const ResultadoBanco r = dm_.AbrirBanco();
    if (r.falhaNaConexao)
      Mensagem(this,
               r.bloqueado ? r.detalhe : QStringLiteral("Erro ao ativar sessão do banco de dados!"),
               QMessageBox::Critical);
    // The open result tells the routine whether the database came back.
    return r.ok;
  };
  banco.atualizarBanco = [this](int versao) {
    dm_.AtualizarBanco(versao);
    // The update is always reported as successful.
    return true;
  };
  return banco;
}

ProgressoBackup TfrmBackup::progresso() {
  return [this](int percentual) {
    // The meter's range is 0–100, so the routine's value is used as it comes.
    AbMeter->setValue(percentual);
    // The work runs on this thread, so the meter is painted now or not until the end.
    AbMeter->repaint();
  };
}

void ExecutarBackup(OperacoesPrincipais& principal, TfrmDM& dm, ParametrosPlataformas& parametros,
                    const Pastas& pastas, QWidget* pai) {
  // Runs the dialog through the main window's ExecutarJanela, with no result callback.
  ExecutarJanela(principal, std::make_unique<TfrmBackup>(principal, dm, parametros, pastas, pai));
}
