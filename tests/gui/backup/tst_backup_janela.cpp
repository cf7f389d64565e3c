// The backup window on real widgets: the path check of the open button, the states of its buttons,
// a backup read back with Python's zipfile, and restores that work, fail or are called off, with
// the data module checked afterwards.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include "ApoioBackup.h"
#include "core/records/Conjunto.h"
#include "core/records/untDM.h"
#include "gui/backup/untBackup.h"
#include "support/ApoioBanco.h"
#include "support/DialogosRoteirizados.h"
#include "support/PrincipalDeTeste.h"
#include "support/TesteDeJanela.h"

using Chamada = DialogosRoteirizados::Chamada;
using Tipo = DialogosRoteirizados::Tipo;

namespace {

// Drives a TfrmBackup window built over a PrincipalDeTeste and its data module, with
// DialogosRoteirizados installed so file dialogs and message boxes are answered from a queue and
// recorded instead of shown. Each test starts in a fresh home with BackupCont set to 12 and one
// evaluated person, "Antes". Helpers pick a path through the open button, start a backup or
// restore, and check the recorded messages and the states of the start and cancel buttons.
// Afterwards the tests read the archive, compare snapshots of the configuration folder, and check
// BackupCont and the Avaliados dataset. An answer must be queued before the click that asks for
// it.
const QString kSucessoBackup = QStringLiteral("Backup efetuado com sucesso!");
const QString kSucessoRestauracao = QStringLiteral("Backup restaurado com sucesso!");
const QString kErroRestaurar = QStringLiteral("Erro ao restaurar backup. Tente novamente!!");
const QString kCaminhoInvalido = QStringLiteral("Caminho não encontrado ou inválido!");
const QString kArquivoNaoEncontrado = QStringLiteral("Arquivo não encontrado!");
const QString kAviso = QStringLiteral(
    "Os dados acrescentados após o último Backup serão perdidos. Deseja realmente continuar?");

// Keeps the archive's entry order, so Nomes(...).first() is the first entry written.
QStringList Nomes(const ApoioBackup::Entradas& entradas) {
  QStringList nomes;
  for (const auto& entrada : entradas) nomes << entrada.first;
  return nomes;
}

// Reads Nome from the dataset the data module holds open, not from the database file, so it shows
// what the program currently sees.
QStringList NomesDosAvaliados(Conjunto& avaliados) {
  QStringList nomes;
  for (int linha = 0; linha < avaliados.recordCount(); ++linha)
    nomes << avaliados.valorNaLinha(linha, "Nome").toString();
  return nomes;
}

}  // namespace

class TstBackupJanela : public QObject {
  Q_OBJECT

  DialogosRoteirizados* dialogos_ = nullptr;
  // Created in init and reset in cleanup after janela_, because the window is built on references
  // to this object's data module, parameters and folders.
  std::unique_ptr<PrincipalDeTeste> p_;
  std::unique_ptr<TfrmBackup> janela_;

  // The folder that fotografar snapshots to prove that a refused or failed restore changed
  // nothing.
  QString configuracao() const { return p_->pastas().configuracao; }
  // abreComOsEstadosIniciais checks that this folder exists once the window is open.
  QString backups() const { return AmbienteDeTeste::pastaDados() + "Backups/"; }
  TfrmDM& dm() { return p_->dm(); }

  // Inserts a row through the data module's own dataset with fixed sex and height, so later counts
  // on the file include it.
  void Avaliado(qint64 codigo, const QString& nome) {
    QVERIFY(ApoioBanco::Acrescentar(
        dm().qAvaliados(), {{"Avaliado", codigo}, {"Nome", nome}, {"Sexo", "F"}, {"Altura", 1.8}}));
  }

  // The open button with the dialog answering `resposta` ("" cancels it).
  void Escolher(const QString& resposta) {
    // The answer is queued before the click because the dialog is asked for inside the click
    // handler.
    dialogos_->responder(resposta);
    janela_->btAbrir->click();
  }

  // A backup through the window into Backups/<nome>, checked to have succeeded.
  void FazerBackup(const QString& nome) {
    janela_->rbSalvar->click();
    Escolher(backups() + nome);
    QVERIFY(janela_->btIniciar->isEnabled());
    // Drops the calls recorded while choosing the path, so the success message is the only one, at
    // index 0.
    dialogos_->limpar();
    janela_->btIniciarClick();
    QCOMPARE(dialogos_->mensagens().size(), 1);
    QCOMPARE(dialogos_->mensagens().first().texto, kSucessoBackup);
  }

  // Starts a restore of `arquivo` and answers the warning with `resposta`.
  void Restaurar(const QString& arquivo, QMessageBox::StandardButton resposta) {
    janela_->rbRestaurar->click();
    Escolher(arquivo);
    QVERIFY(janela_->btIniciar->isEnabled());
    dialogos_->limpar();
    // Queued before btIniciarClick because the warning is asked inside it; the warning is then
    // message 0 and any result message is message 1.
    dialogos_->responder(int(resposta));
    janela_->btIniciarClick();
    QVERIFY(!dialogos_->mensagens().isEmpty());
    const Chamada aviso = dialogos_->mensagens().first();
    QCOMPARE(aviso.texto, kAviso);
    QCOMPARE(aviso.titulo, QString("Brivana"));
    QCOMPARE(aviso.icone, QMessageBox::Warning);
    QCOMPARE(aviso.botoes, QMessageBox::Yes | QMessageBox::No);
  }

  // The size check runs first so at(indice) stays in range.
  void VerificarMensagem(int indice, const QString& texto, QMessageBox::Icon icone) {
    QVERIFY(dialogos_->mensagens().size() > indice);
    const Chamada m = dialogos_->mensagens().at(indice);
    QCOMPARE(m.texto, texto);
    QCOMPARE(m.icone, icone);
    QCOMPARE(m.titulo, QString("Brivana"));
  }

  // The cancel button's text shows which state the window is in: "&Fechar" after a success,
  // "C&ancelar" otherwise.
  void VerificarBotoes(bool iniciar, bool cancelar, const QString& textoCancelar) {
    QCOMPARE(janela_->btIniciar->isEnabled(), iniciar);
    QCOMPARE(janela_->btCancelar->isEnabled(), cancelar);
    QCOMPARE(janela_->btCancelar->text(), textoCancelar);
  }

 private slots:
  // The configuration is written before PrincipalDeTeste reads it, so BackupCont is 12. Dialogs
  // are installed before any window exists, and "Antes" is added before the window, so every
  // backup contains it.
  void init() {
    AmbienteDeTeste::novaCasa();
    QVERIFY(AmbienteDeTeste::configurar({{"BackupCont", "12"}}));
    dialogos_ = &DialogosRoteirizados::instalar();
    p_ = std::make_unique<PrincipalDeTeste>();
    QCOMPARE(int(p_->parametros().BackupCont), 12);
    Avaliado(1, "Antes");
    janela_ = std::make_unique<TfrmBackup>(*p_, dm(), p_->parametros(), p_->pastas(), nullptr);
    janela_->show();
  }
  void cleanup() {
    // The window goes first because it refers to members of p_.
    janela_.reset();
    p_.reset();
  }

  void abreComOsEstadosIniciais() {
    QVERIFY(QFileInfo(backups()).isDir());
    QCOMPARE(janela_->windowTitle(), QString("Backup"));
    QVERIFY(janela_->rbSalvar->isChecked());
    QVERIFY(!janela_->rbRestaurar->isChecked());
    QVERIFY(janela_->cpCaminho->text().isEmpty());
    QCOMPARE(janela_->btAbrir->size(), QSize(22, 22));
    VerificarBotoes(false, true, "C&ancelar");
    // Typing a path that is fine does not enable the start by itself.
    QTest::keyClicks(janela_->cpCaminho, backups() + "digitado.zip");
    QVERIFY(!janela_->btIniciar->isEnabled());
    Capturar(*janela_, "backup");
  }

  void dialogosPropoemNomeEPasta() {
    const QDate hoje = QDate::currentDate();
    const QString nomeDeHoje =
        QString::asprintf("Brivana1-%02d%02d%02d", hoje.day(), hoje.month(), hoje.year() % 100);
    // Two cancelled dialogs, first in save mode and then in restore mode; each recorded texto
    // holds the path that dialog proposed.
    Escolher({});
    janela_->rbRestaurar->click();
    Escolher({});
    const QList<Chamada> chamadas = dialogos_->chamadas();
    QCOMPARE(chamadas.size(), 2);
    QCOMPARE(chamadas[0].tipo, Tipo::SalvarArquivo);
    QCOMPARE(chamadas[0].titulo, QString("Salvar"));
    QCOMPARE(chamadas[0].texto, backups() + nomeDeHoje);
    QCOMPARE(chamadas[1].tipo, Tipo::AbrirArquivo);
    QCOMPARE(chamadas[1].titulo, QString("Restaurar"));
    QCOMPARE(chamadas[1].texto, backups() + "Brivana.zip");
    for (const Chamada& c : chamadas)
      QCOMPARE(c.filtro, QString("Arquivos de Backup (*.zip);;Todos os arquivos (*.*)"));
    QCOMPARE(TfrmBackup::NomeProposto(QDate(2024, 12, 9)), QString("Brivana1-091224"));
  }

  // A cancel leaves the path empty, shows no message and keeps start disabled. In save mode a
  // missing extension is added ("novo" becomes "novo.zip"), and a missing folder is refused. In
  // restore mode a missing file is refused.
  void botaoAbrirVerificaCaminho_data() {
    QTest::addColumn<bool>("restaurar");
    QTest::addColumn<QString>("resposta");  // relative to the Backups folder; "" cancels
    QTest::addColumn<QString>("caminho");   // cpCaminho afterwards
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<bool>("iniciar");
    QTest::newRow("salvar em pasta existente") << false << "novo.zip"
                                               << "novo.zip"
                                               << "" << true;
    QTest::newRow("salvar sem extensão") << false << "novo"
                                         << "novo.zip"
                                         << "" << true;
    QTest::newRow("salvar em pasta ausente") << false << "nao/existe.zip"
                                             << "nao/existe.zip" << kCaminhoInvalido << false;
    QTest::newRow("salvar cancelado") << false << ""
                                      << ""
                                      << "" << false;
    QTest::newRow("restaurar arquivo existente") << true << "existente.zip"
                                                 << "existente.zip"
                                                 << "" << true;
    QTest::newRow("restaurar arquivo ausente") << true << "ausente.zip"
                                               << "ausente.zip" << kArquivoNaoEncontrado << false;
    QTest::newRow("restaurar cancelado") << true << ""
                                         << ""
                                         << "" << false;
  }
  void botaoAbrirVerificaCaminho() {
    QFETCH(bool, restaurar);
    QFETCH(QString, resposta);
    QFETCH(QString, caminho);
    QFETCH(QString, mensagem);
    QFETCH(bool, iniciar);
    // Written for every row so the restore rows have a real file. The contents need not form an
    // archive, since only the path is checked at this step.
    QVERIFY(ApoioBackup::gravar(backups() + "existente.zip", "qualquer coisa"));
    if (restaurar) janela_->rbRestaurar->click();
    // An empty resposta becomes a null QString, which the scripted dialog treats as a cancel.
    Escolher(resposta.isEmpty() ? QString() : backups() + resposta);
    QCOMPARE(janela_->cpCaminho->text(), caminho.isEmpty() ? QString() : backups() + caminho);
    QCOMPARE(janela_->btIniciar->isEnabled(), iniciar);
    if (mensagem.isEmpty()) {
      QVERIFY(dialogos_->mensagens().isEmpty());
    } else {
      QCOMPARE(dialogos_->mensagens().size(), 1);
      VerificarMensagem(0, mensagem, QMessageBox::Critical);
    }
  }

  // Switching to restore keeps the chosen path and start enabled. Switching back to save clears
  // the path and disables start.
  void salvarLimpaOCaminhoERestaurarMantem() {
    Escolher(backups() + "copia.zip");
    QVERIFY(janela_->btIniciar->isEnabled());
    janela_->rbRestaurar->click();
    QCOMPARE(janela_->cpCaminho->text(), backups() + "copia.zip");
    QVERIFY(janela_->btIniciar->isEnabled());
    janela_->rbSalvar->click();
    QVERIFY(janela_->cpCaminho->text().isEmpty());
    QVERIFY(!janela_->btIniciar->isEnabled());
  }

  // Between choosing the path and starting, the destination may change: its folder gone, or a
  // folder of the archive's name put in its place.
  void backupRecusaDestinoInvalido_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("mudanca");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<bool>("iniciar");
    // The .ZIP and .Zip rows show that the extension check is case sensitive. Only the "arquivo
    // que é pasta" row fails while writing, so start stays enabled there.
    const QString nomeInvalido =
        QStringLiteral("Nome de arquivo inválido!\nArquivo deve ter extensão .zip");
    QTest::newRow(".ZIP") << "copia.ZIP"
                          << "" << nomeInvalido << false;
    QTest::newRow(".Zip") << "copia.Zip"
                          << "" << nomeInvalido << false;
    QTest::newRow(".rar") << "copia.rar"
                          << "" << nomeInvalido << false;
    QTest::newRow("pasta removida") << "sub/copia.zip"
                                    << "remover" << kCaminhoInvalido << false;
    QTest::newRow("arquivo que é pasta")
        << "sub/copia.zip"
        << "pasta" << QString("Erro ao efetuar backup. Tente novamente!!") << true;
  }
  void backupRecusaDestinoInvalido() {
    QFETCH(QString, nome);
    QFETCH(QString, mudanca);
    QFETCH(QString, mensagem);
    QFETCH(bool, iniciar);
    // sub exists while the path is chosen, so "sub/copia.zip" passes the open-button check;
    // mudanca then changes the disk after that check.
    QVERIFY(QDir().mkpath(backups() + "sub"));
    Escolher(backups() + nome);
    QVERIFY(janela_->btIniciar->isEnabled());
    if (mudanca == "remover") QVERIFY(QDir(backups() + "sub").removeRecursively());
    if (mudanca == "pasta") QVERIFY(QDir().mkpath(backups() + nome));
    janela_->btIniciarClick();
    QCOMPARE(dialogos_->mensagens().size(), 1);
    VerificarMensagem(0, mensagem, QMessageBox::Critical);
    VerificarBotoes(iniciar, true, "C&ancelar");
    // In every row no archive is left behind, BackupCont stays 12, and the dataset is still open
    // with its original row.
    QVERIFY(!QFileInfo(backups() + nome).isFile());
    QCOMPARE(int(p_->parametros().BackupCont), 12);
    QVERIFY(dm().qAvaliados().active());
    QCOMPARE(NomesDosAvaliados(dm().qAvaliados()), QStringList{"Antes"});
  }

  void backupGravaArquivoLegivel() {
    // The logo's bytes are checked against the copy inside the archive.
    const QByteArray logotipo = ApoioBackup::bytesAleatorios(5000, 7);
    QVERIFY(ApoioBackup::gravar(configuracao() + "RelLogotipo.jpg", logotipo));
    // The spy must see more than one change, and the last one must be 100, so the bar moved during
    // the backup rather than jumping once.
    QSignalSpy medidor(janela_->AbMeter, &QProgressBar::valueChanged);
    FazerBackup("copia");
    QCOMPARE(janela_->cpCaminho->text(), backups() + "copia.zip");
    VerificarMensagem(0, kSucessoBackup, QMessageBox::Information);
    VerificarBotoes(false, true, "&Fechar");
    Capturar(*janela_, "backup-concluido");
    // A successful backup resets BackupCont from 12 to 0.
    QCOMPARE(int(p_->parametros().BackupCont), 0);
    QVERIFY(medidor.size() > 1);
    QCOMPARE(medidor.last().first().toInt(), 100);
    QCOMPARE(janela_->AbMeter->value(), 100);

    ApoioBackup::Entradas entradas;
    QString erro;
    // Reads the archive independently of the window; erro holds the reason if reading fails.
    QVERIFY2(ApoioBackup::lerZip(backups() + "copia.zip", &entradas, &erro), qPrintable(erro));
    const QStringList nomes = Nomes(entradas);
    // BDVersao.dat must be the first entry, and its contents are "1008\r\n".
    QCOMPARE(nomes.first(), QString("BDVersao.dat"));
    for (const char* nome : {"brivana.db", "brivana.conf", "RelLogotipo.jpg"})
      QVERIFY2(nomes.contains(nome), nome);
    for (const auto& [nome, conteudo] : entradas) {
      if (nome == "BDVersao.dat") QCOMPARE(conteudo, QByteArray("1008\r\n"));
      if (nome == "RelLogotipo.jpg") QCOMPARE(conteudo, logotipo);
      // Only the database entry is written back to a file and queried, which proves it holds the
      // row "Antes".
      if (nome != "brivana.db") continue;
      const QString copia = AmbienteDeTeste::casa() + "/lido.db";
      QVERIFY(ApoioBackup::gravar(copia, conteudo));
      QCOMPARE(ApoioBanco::Consultar(copia, "select Nome from AVALIADOS").toString(),
               QString("Antes"));
    }

    // The database is open again and takes new rows.
    Avaliado(2, "Depois");
    // Counts the rows in the file, so the new row reached disk after the backup.
    QCOMPARE(ApoioBanco::Contar(dm().caminhoBanco(), "AVALIADOS"), 2);

    // A new path offers the start again.
    Escolher(backups() + "outra.zip");
    // After a success, a new path takes the window from the "&Fechar" state back to start enabled.
    VerificarBotoes(true, true, "C&ancelar");
  }

  // Answering No records only the warning and leaves the configuration folder byte for byte as it
  // was, "Depois" included.
  void restauracaoRecusadaNaoMudaNada() {
    FazerBackup("copia.zip");
    Avaliado(2, "Depois");
    // The snapshot is taken after "Depois" is added, so it covers the changed database too.
    const auto antes = ApoioBackup::fotografar(configuracao());
    Restaurar(backups() + "copia.zip", QMessageBox::No);
    QCOMPARE(dialogos_->mensagens().size(), 1);
    QCOMPARE(ApoioBackup::fotografar(configuracao()), antes);
    VerificarBotoes(false, true, "C&ancelar");
    QCOMPARE(NomesDosAvaliados(dm().qAvaliados()), (QStringList{"Antes", "Depois"}));
  }

  void restauracaoDevolveOsArquivos() {
    const QByteArray logotipo = ApoioBackup::bytesAleatorios(4000, 3);
    QVERIFY(ApoioBackup::gravar(configuracao() + "RelLogotipo.jpg", logotipo));
    FazerBackup("copia.zip");
    Avaliado(2, "Depois");
    // The logo is removed and a row added after the backup, so the restore has to bring back both
    // the file and the one-row database.
    QVERIFY(QFile::remove(configuracao() + "RelLogotipo.jpg"));

    Restaurar(backups() + "copia.zip", QMessageBox::Yes);
    // Two messages: the warning, then the success.
    QCOMPARE(dialogos_->mensagens().size(), 2);
    VerificarMensagem(1, kSucessoRestauracao, QMessageBox::Information);
    VerificarBotoes(false, true, "&Fechar");
    QCOMPARE(janela_->AbMeter->value(), 100);
    QCOMPARE(ApoioBackup::ler(configuracao() + "RelLogotipo.jpg"), logotipo);
    QCOMPARE(ApoioBanco::Contar(dm().caminhoBanco(), "AVALIADOS"), 1);
    QVERIFY(dm().qAvaliados().active());
    QCOMPARE(NomesDosAvaliados(dm().qAvaliados()), QStringList{"Antes"});
    // The restored database still takes new rows.
    Avaliado(3, "Novo");
    QCOMPARE(ApoioBanco::Contar(dm().caminhoBanco(), "AVALIADOS"), 2);
  }

  void restauracaoFalhaEOProgramaSegue_data() {
    // Two kinds of bad input: a well-formed archive whose database is not a database, and a file
    // that is not an archive at all.
    QTest::addColumn<ApoioBackup::Entradas>("entradas");  // empty: a file that is not a zip
    QTest::newRow("banco que não é banco")
        << ApoioBackup::Entradas{{"BDVersao.dat", "1008\r\n"},
                                 {"brivana.db", "isto não é um banco de dados"},
                                 {"brivana.conf", "[Parametros]\r\nBackupCont=0\r\n"}};
    QTest::newRow("arquivo que não é zip") << ApoioBackup::Entradas{};
  }
  void restauracaoFalhaEOProgramaSegue() {
    QFETCH(ApoioBackup::Entradas, entradas);
    const QString arquivo = backups() + "ruim.zip";
    // With no entries, random bytes are saved under a .zip name.
    if (entradas.isEmpty())
      QVERIFY(ApoioBackup::gravar(arquivo, ApoioBackup::bytesAleatorios(3000, 5)));
    else
      QVERIFY(ApoioBackup::criarZip(arquivo, entradas));
    const auto antes = ApoioBackup::fotografar(configuracao());

    Restaurar(arquivo, QMessageBox::Yes);
    QCOMPARE(dialogos_->mensagens().size(), 2);
    VerificarMensagem(1, kErroRestaurar, QMessageBox::Critical);
    VerificarBotoes(true, true, "C&ancelar");
    // A failed restore leaves the folder as it was, re-enables start, and keeps the dataset open
    // with its original row.
    QCOMPARE(ApoioBackup::fotografar(configuracao()), antes);
    QVERIFY(dm().qAvaliados().active());
    QCOMPARE(NomesDosAvaliados(dm().qAvaliados()), QStringList{"Antes"});
    Avaliado(2, "Depois");
    QCOMPARE(ApoioBanco::Contar(dm().caminhoBanco(), "AVALIADOS"), 2);
  }

  void comandoAbreAJanelaComoOsOutros() {
    // Removes the window made in init, so the only window left is the one ExecutarBackup opens.
    janela_.reset();
    const int desligados = p_->comandosDesligados;
    QString titulo;
    // Registered before ExecutarBackup, which opens the window and returns only after Escape
    // closes it. Monitoring must be off while the window is open.
    NaJanela<TfrmBackup>([&](TfrmBackup& j) {
      titulo = j.windowTitle();
      QVERIFY(!p_->monitorando);
      dialogos_->responder(backups() + "comando.zip");
      j.btAbrir->click();
      j.btIniciar->click();
      QTest::keyClick(&j, Qt::Key_Escape);
    });
    ExecutarBackup(*p_, dm(), p_->parametros(), p_->pastas(), nullptr);
    QCOMPARE(titulo, QString("Backup"));
    // The command turns commands off exactly once and turns monitoring back on after the window
    // closes.
    QCOMPARE(p_->comandosDesligados, desligados + 1);
    QVERIFY(p_->monitorando);
    QVERIFY(QFile::exists(backups() + "comando.zip"));
    QCOMPARE(int(p_->parametros().BackupCont), 0);
  }
};

BRIVANA_GUI_TEST_MAIN(TstBackupJanela)
#include "tst_backup_janela.moc"
