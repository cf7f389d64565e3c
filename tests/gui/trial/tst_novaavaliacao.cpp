// The trial set-up window with real widgets over a real database file; messages are scripted.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "core/records/Conjunto.h"
#include "core/records/untDM.h"
#include "core/reports/Pasta.h"
#include "core/reports/Planilha.h"
#include "gui/calibration/untCalibracao.h"
#include "gui/records/untNovoAvaliado.h"
#include "gui/records/untNovoAvaliador.h"
#include "gui/records/untNovoGrupo.h"
#include "gui/trial/untNovaAvaliacao.h"
#include "support/ApoioBanco.h"
#include "support/DialogosRoteirizados.h"
#include "support/PrincipalDeTeste.h"
#include "support/TesteDeJanela.h"

using namespace ApoioBanco;

namespace {

// Expected tooltip when the engine reports a version below the accepted one; motor_data pairs it
// with state 2.
const QString kAntigo =
    QStringLiteral("Versão do Excel não suportada! Utilize o Excel 2007 ou superior.");
// Expected tooltip when the version callback yields no value at all, which motor_data pairs with
// state 1.
const QString kSemMotor = QStringLiteral(
    "Não foi possível iniciar o Excel! Verifique se o mesmo está instalado corretamente");
// Critical message expected from a start with automatic export on and a template that fails the
// window's check; its text must match exactly.
const QString kSemEntrada = QStringLiteral(
    "Não foi possível encontrar a planilha Entrada de dados no Modelo selecionado para exportação "
    "para o Excel! Verifique o Modelo selecionado ou selecione outro Modelo.");

// Someone born that many days before today, at midnight as the subject dialog stores it.
QDateTime NascidoHa(int dias) {
  // Only whole days are subtracted and the time is fixed at midnight, so the age depends only on
  // the day count. For example, 3656 days is shown as 10 and 8000 days as 21 in the tests below.
  return QDateTime(QDate::currentDate().addDays(-dias), QTime(0, 0));
}

// Keeps every item in list order, empty texts included, so a comparison checks both the contents
// and the sort order. An empty box gives an empty list.
QStringList Itens(const QComboBox* lista) {
  QStringList itens;
  for (int i = 0; i < lista->count(); ++i) itens << lista->itemText(i);
  return itens;
}

// The user's choice of the first entry with this text, as picking it from the open list.
void Escolher(QComboBox* lista, const QString& texto) {
  // The match is exact and case-sensitive and findText returns the first hit. With two entries of
  // the same text, the first is always picked. If nothing matches, QVERIFY2 fails the test with
  // the missing text and returns from this helper only.
  const int indice = lista->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
  QVERIFY2(indice >= 0, qPrintable(texto));
  lista->setCurrentIndex(indice);
  // setCurrentIndex alone raises only the index-change signals, so activated is emitted by hand to
  // run the same handlers a real pick from the open list would run.
  emit lista->activated(indice);
}

// A template whose only sheet has this name, written by the program's workbook engine.
bool FazerModelo(const QString& caminho, const QString& planilha) {
  // Each step runs only if the one before succeeded, so any failure gives false and callers wrap
  // the call in QVERIFY. The sheet renamed is number 1 of the blank workbook.
  std::unique_ptr<Pasta> pasta;
  return Pasta::criarEmBranco(pasta) && pasta->planilha(1)->definirNome(planilha) &&
         pasta->salvarComo(caminho);
}

}  // namespace

// Each private slot is one test; init and cleanup run around every one, so each test gets a fresh
// home folder, fresh scripted dialogs, a new main window with its database, and an empty templates
// folder.
class TstNovaAvaliacao : public QObject {
  Q_OBJECT

  DialogosRoteirizados* dialogos_ = nullptr;
  // Owns the data module and platform monitor that every window opened by Abrir reads and writes.
  std::unique_ptr<PrincipalDeTeste> p_;
  // Temporary folder for template files; deleting it in cleanup removes whatever a test wrote
  // there.
  std::unique_ptr<QTemporaryDir> modelos_;
  // Copy of the main window's folders with only the templates folder redirected to the temporary
  // one.
  Pastas pastas_;
  // Handed to each window, which writes the chosen group code into it; the tests read it back
  // after each choice.
  std::int32_t grupo_ = 0;

  // An empty VersaoDoMotor is the default here, and motorPadrao shows it leaves the engine in
  // state 0. The window is shown and made active so focus checks mean something. A timeout only
  // warns, so later focus checks are what fail.
  std::unique_ptr<TfrmNovaAvaliacao> Abrir(TfrmNovaAvaliacao::VersaoDoMotor versao = {}) {
    auto janela = std::make_unique<TfrmNovaAvaliacao>(*p_, p_->dm(), p_->monitor(), pastas_, grupo_,
                                                      nullptr, std::move(versao));
    janela->show();
    janela->activateWindow();
    if (!QTest::qWaitForWindowActive(janela.get())) qWarning("window not active");
    return janela;
  }

  // Adds one subject row through the data module, with a fixed height and a birth date that many
  // days back.
  void Avaliado(qint64 codigo, const QString& nome, const QString& apelido, int diasDeIdade,
                const QString& sexo) {
    QVERIFY(Acrescentar(p_->dm().qAvaliados(), {{"Avaliado", codigo},
                                                {"Nome", nome},
                                                {"Apelido", apelido},
                                                {"Nascimento", NascidoHa(diasDeIdade)},
                                                {"Sexo", sexo},
                                                {"Altura", 1.8}}));
  }

  // Adds one group row; an empty season is allowed, as listasEmSuasOrdens uses.
  void Grupo(qint64 codigo, const QString& nome, const QString& temporada) {
    QVERIFY(Acrescentar(p_->dm().qGrupos(),
                        {{"Grupo", codigo}, {"Nome", nome}, {"Temporada", temporada}}));
  }

  // A subject chosen and a mass typed: what every start needs.
  static void Preencher(TfrmNovaAvaliacao& j) {
    // Needs a subject with code 1 already added, or Escolher fails.
    Escolher(j.cpAvaliado, "1");
    j.cpPeso->setText("70,0");
  }

 private slots:
  // The home folder is reset before the main window is built so it reads a clean setup. Scripted
  // dialogs are installed first so every message box is recorded. grupo_ starts at -1 so bancoNovo
  // can see the window set it to 0.
  void init() {
    AmbienteDeTeste::novaCasa();
    dialogos_ = &DialogosRoteirizados::instalar();
    p_ = std::make_unique<PrincipalDeTeste>();
    modelos_ = std::make_unique<QTemporaryDir>();
    pastas_ = p_->pastas();
    // Only the templates folder changes; every other folder is as the test main window gives it.
    pastas_.modelos = modelos_->path() + '/';
    grupo_ = -1;
  }
  // The main window is released first, then the templates folder is deleted along with its files.
  void cleanup() {
    p_.reset();
    modelos_.reset();
  }

  // A database with one subject and no groups or evaluators: checks every default the window
  // shows, then that a start without an evaluator is accepted.
  void bancoNovo() {
    Avaliado(1, "ANA", "", 8000, "F");
    auto j = Abrir();
    QCOMPARE(j->windowTitle(), QString("Nova Avaliação"));
    Capturar(*j, "novaavaliacao");
    // Only group 0 exists, named INDIVIDUAL, and it has no season, so the season list is empty.
    QCOMPARE(Itens(j->cpGrupo), QStringList({"0"}));
    QCOMPARE(j->cpGrupo->currentText(), QString("0"));
    QCOMPARE(j->cpGrupoNome->currentText(), QString("INDIVIDUAL"));
    QCOMPARE(j->cpTemporada->count(), 0);
    // Opening the window already writes 0 over the -1 set in init.
    QCOMPARE(grupo_, 0);
    // The evaluator list always starts with one empty entry, and no evaluator was added.
    QCOMPARE(Itens(j->cpAvaliador), QStringList({""}));
    QCOMPARE(Itens(j->cpPlanilhaModelo), QStringList({"Pasta de trabalho em branco (Padrão)"}));
    QCOMPARE(j->cpPlanilhaModelo->currentIndex(), 0);
    // No subject is chosen at open, yet focus starts on the evaluator list.
    QCOMPARE(j->cpAvaliado->currentIndex(), -1);
    QVERIFY(j->cpAvaliador->hasFocus());

    QVERIFY(!j->cpUtilizarMC->isChecked());
    QVERIFY(j->cpSinalSonoroMC->isChecked());
    QVERIFY(j->cpSinalSonoroTempoRegressivo->isChecked());
    QVERIFY(!j->cpExportarAutoExcel->isChecked());
    QVERIFY(j->cpExportarAutoExcel->isEnabled());
    QCOMPARE(j->cpDuracaoTotal->value(), 3);
    QCOMPARE(j->cpDuracaoTotal->minimum(), 3);
    QCOMPARE(j->cpDuracaoTotal->maximum(), 240);
    QCOMPARE(j->cpTempoRegressivo->value(), 1);
    QCOMPARE(j->cpTempoRegressivo->minimum(), 1);
    QCOMPARE(j->cpTempoRegressivo->maximum(), 60);
    // Each tick box enables its own time box. Two clicks near the left edge, at mid-height, tick
    // it and untick it, leaving it as it started.
    for (QCheckBox* marca : {j->cbDuracaoTotal, j->cbTempoRegressivo}) {
      QSpinBox* tempo = marca == j->cbDuracaoTotal ? j->cpDuracaoTotal : j->cpTempoRegressivo;
      QVERIFY(!marca->isChecked());
      QVERIFY(!tempo->isEnabled());
      QTest::mouseClick(marca, Qt::LeftButton, {}, QPoint(5, marca->height() / 2));
      QVERIFY(tempo->isEnabled());
      QTest::mouseClick(marca, Qt::LeftButton, {}, QPoint(5, marca->height() / 2));
      QVERIFY(!tempo->isEnabled());
    }
    QCOMPARE(j->btIniciar->text(), QString("&Iniciar Avaliação"));
    QCOMPARE(j->btCancelar->text(), QString("C&ancelar"));
    QCOMPARE(j->btParametros->text(), QString("&Parâmetros"));
    QCOMPARE(j->btParametros->toolTip(), QString("Parâmetros do Sistema"));
    QCOMPARE(j->btNovoAvaliador->toolTip(), QString("Novo Avaliador"));
    QCOMPARE(j->btNovoAvaliado->toolTip(), QString("Novo Avaliado"));
    QCOMPARE(j->btNovoGrupo->toolTip(), QString("Novo Grupo"));

    // No evaluator: it is optional.
    Escolher(j->cpNome, "ANA");
    // Typed key by key so the weight box's input handling runs; the text is kept as typed.
    QTest::keyClicks(j->cpPeso, "72,5");
    j->btIniciar->click();
    // No message at all: an empty evaluator passes every start check.
    QVERIFY(dialogos_->mensagens().isEmpty());
    QCOMPARE(j->result(), int(QDialog::Accepted));
    QCOMPARE(grupo_, 0);
    QCOMPARE(j->escolhas().Avaliado, QString("1"));
    QCOMPARE(j->escolhas().Avaliador, QString());
    // The weight comes back as the text typed, with its decimal comma.
    QCOMPARE(j->escolhas().Peso, QString("72,5"));
  }

  // Checks the order and contents of every list: codes are numeric, names are alphabetical, empty
  // nicknames are dropped and duplicate group names are kept. The blank workbook comes first, then
  // templates ignoring case, and the .txt file is left out.
  void listasEmSuasOrdens() {
    Avaliado(1, "CARLA", "", 1000, "F");
    Avaliado(2, "ANA", "NINA", 1000, "F");
    Avaliado(3, "BRUNO", "BEBETO", 1000, "M");
    Grupo(1, "SUB-20", "2025");
    Grupo(2, "ADULTO", "");
    Grupo(3, "SUB-20", "2026");
    QVERIFY(Acrescentar(p_->dm().qAvaliadores(), {{"Avaliador", 1}, {"Nome", "ZECA"}}));
    QVERIFY(Acrescentar(p_->dm().qAvaliadores(), {{"Avaliador", 2}, {"Nome", "BIA"}}));
    // The files stay empty; only their names reach the template list.
    for (const char* arquivo : {"b.xltx", "A.xltm", "nota.txt"}) {
      QFile f(modelos_->filePath(arquivo));
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    auto j = Abrir();
    QCOMPARE(Itens(j->cpAvaliado), QStringList({"1", "2", "3"}));
    QCOMPARE(Itens(j->cpNome), QStringList({"ANA", "BRUNO", "CARLA"}));
    QCOMPARE(Itens(j->cpApelido), QStringList({"BEBETO", "NINA"}));
    QCOMPARE(Itens(j->cpGrupo), QStringList({"0", "1", "2", "3"}));
    // The name list is sorted apart from the code list, so the same index does not mean the same
    // group in both boxes.
    QCOMPARE(Itens(j->cpGrupoNome), QStringList({"ADULTO", "INDIVIDUAL", "SUB-20", "SUB-20"}));
    QCOMPARE(Itens(j->cpAvaliador), QStringList({"", "BIA", "ZECA"}));
    QCOMPARE(Itens(j->cpPlanilhaModelo),
             QStringList({"Pasta de trabalho em branco (Padrão)", "A.xltm", "b.xltx"}));
    // Neither the evaluator nor the subject lists start with a selection.
    QCOMPARE(j->cpAvaliador->currentIndex(), -1);
    QCOMPARE(j->cpNome->currentIndex(), -1);
    QCOMPARE(j->cpApelido->currentIndex(), -1);
  }

  // Each row picks one entry in the list named by its first column and lists what all subject
  // fields must then show.
  void avaliadoEmSincronia_data() {
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("escolha");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("apelido");
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<QString>("idade");
    // Subject 1 is 23.95 years old (8757 days of 365.6), 2 is 23.96 (8760 days), 3 is 10.
    QTest::newRow("código, 23,95 anos") << "cpAvaliado"
                                        << "1"
                                        << "1"
                                        << "CARLA"
                                        << ""
                                        << "FEMININO"
                                        << "23";
    // Subject 2 is stored with an empty sex, yet MASCULINO is expected.
    QTest::newRow("nome, 23,96 anos") << "cpNome"
                                      << "ANA"
                                      << "2"
                                      << "ANA"
                                      << "NINA"
                                      << "MASCULINO"
                                      << "24";
    // 3656 days over 365.6 is exactly 10.
    QTest::newRow("apelido") << "cpApelido"
                             << "BEBETO"
                             << "3"
                             << "BRUNO"
                             << "BEBETO"
                             << "MASCULINO"
                             << "10";
    // Subject 4 shares ANA's name: selecting the name by program must not run the name list's
    // handler, which would go back to the first ANA.
    QTest::newRow("código de nome repetido") << "cpAvaliado"
                                             << "4"
                                             << "4"
                                             << "ANA"
                                             << "ANINHA"
                                             << "FEMININO"
                                             << "10";
    QTest::newRow("apelido de nome repetido") << "cpApelido"
                                              << "ANINHA"
                                              << "4"
                                              << "ANA"
                                              << "ANINHA"
                                              << "FEMININO"
                                              << "10";
  }
  // Picking in any of the three lists must move the other two to the same subject and refresh the
  // sex and age labels. The text getters must agree with those labels.
  void avaliadoEmSincronia() {
    QFETCH(QString, lista);
    QFETCH(QString, escolha);
    QFETCH(QString, codigo);
    QFETCH(QString, nome);
    QFETCH(QString, apelido);
    QFETCH(QString, sexo);
    QFETCH(QString, idade);
    Avaliado(1, "CARLA", "", 8757, "F");
    Avaliado(2, "ANA", "NINA", 8760, "");
    Avaliado(3, "BRUNO", "BEBETO", 3656, "M");
    // Same name as subject 2 with a different nickname, for the two rows that pick subject 4.
    Avaliado(4, "ANA", "ANINHA", 3656, "F");
    auto j = Abrir();
    // The list is found by object name, which matches the member name used in the data rows.
    Escolher(j->findChild<QComboBox*>(lista), escolha);
    QCOMPARE(j->cpAvaliado->currentText(), codigo);
    QCOMPARE(j->cpNome->currentText(), nome);
    QCOMPARE(j->cpApelido->currentText(), apelido);
    // A subject without a nickname leaves the nickname list with no selection, not on an empty
    // entry.
    QCOMPARE(j->cpApelido->currentIndex() < 0, apelido.isEmpty());
    QCOMPARE(j->cpSexo->text(), sexo);
    QCOMPARE(j->cpIdade->text(), idade);
    QCOMPARE(j->textoSexo(), sexo);
    QCOMPARE(j->textoIdade(), idade);
  }

  // Two groups share a name: picking the name chooses the first of them. The season list then
  // offers the seasons of every group with that name.
  void doisGruposComUmNome() {
    Avaliado(1, "ANA", "", 8000, "F");
    Grupo(1, "SUB-20", "2025");
    Grupo(2, "SUB-20", "2026");
    auto j = Abrir();
    Escolher(j->cpGrupoNome, "SUB-20");
    QCOMPARE(grupo_, 1);
    QCOMPARE(j->cpGrupo->currentText(), QString("1"));
    QCOMPARE(Itens(j->cpTemporada), QStringList({"2025", "2026"}));
    QCOMPARE(j->cpTemporada->currentText(), QString("2025"));

    // Changing only the season switches the chosen group to 2, while the code box stays on 1; a
    // start then keeps group 2.
    Escolher(j->cpTemporada, "2026");
    QCOMPARE(grupo_, 2);
    QCOMPARE(j->cpGrupo->currentText(), QString("1"));
    Preencher(*j);
    j->btIniciar->click();
    QCOMPARE(j->result(), int(QDialog::Accepted));
    QCOMPARE(grupo_, 2);
  }

  // Picking a group by code fills its name and season. Going back to INDIVIDUAL resets the group
  // to 0 and empties the seasons.
  void grupoPeloCodigoEDeVoltaAoIndividual() {
    Grupo(1, "SUB-20", "2025");
    Grupo(2, "SUB-20", "2026");
    auto j = Abrir();
    Escolher(j->cpGrupo, "2");
    QCOMPARE(grupo_, 2);
    QCOMPARE(j->cpGrupoNome->currentText(), QString("SUB-20"));
    QCOMPARE(Itens(j->cpTemporada), QStringList({"2025", "2026"}));
    QCOMPARE(j->cpTemporada->currentText(), QString("2026"));

    Escolher(j->cpGrupoNome, "INDIVIDUAL");
    QCOMPARE(grupo_, 0);
    QCOMPARE(j->cpGrupo->currentText(), QString("0"));
    QCOMPARE(j->cpTemporada->count(), 0);
  }

  // digitado is typed key by key, while colado is set directly and so skips the key handling.
  // recusado means leaving the box must raise an error.
  void pesoAoSair_data() {
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("colado");
    QTest::addColumn<QString>("final");
    QTest::addColumn<bool>("recusado");
    // Letters typed are dropped, leaving 72,5.
    QTest::newRow("letras descartadas") << "7a2,b5"
                                        << ""
                                        << "72,5" << false;
    // An empty box becomes 0,0 and is accepted when leaving it.
    QTest::newRow("vazio") << ""
                           << ""
                           << "0,0" << false;
    QTest::newRow("inteiro") << "72"
                             << ""
                             << "72,0" << false;
    // Two decimals are rounded to one: 72,56 becomes 72,6.
    QTest::newRow("duas casas") << "72,56"
                                << ""
                                << "72,6" << false;
    QTest::newRow("zero") << "0"
                          << ""
                          << "0,0" << false;
    // Only commas stay in the box, are refused, and are left as they are.
    QTest::newRow("só vírgulas") << ",,"
                                 << ""
                                 << ",," << true;
    // A minus sign can only arrive by setting the text, since it is not typed.
    QTest::newRow("negativo") << ""
                              << "-5"
                              << "-5" << true;
  }
  // The weight is checked when focus leaves the box through ENTER. A good value is formatted and
  // focus moves on. A bad one is left as it is, with a critical message and focus kept on the box;
  // a start attempt then gives the missing-weight warning.
  void pesoAoSair() {
    QFETCH(QString, digitado);
    QFETCH(QString, colado);
    QFETCH(QString, final);
    QFETCH(bool, recusado);
    Avaliado(1, "ANA", "", 8000, "F");
    auto j = Abrir();
    Escolher(j->cpAvaliado, "1");
    j->cpPeso->setFocus();
    j->cpPeso->setText(colado);
    QTest::keyClicks(j->cpPeso, digitado);
    // ENTER leaves the box for the next control.
    QTest::keyClick(j->cpPeso, Qt::Key_Return);
    QCOMPARE(j->cpPeso->text(), final);
    const auto mensagens = dialogos_->mensagens();
    if (!recusado) {
      QVERIFY(mensagens.isEmpty());
      QVERIFY(j->cpUtilizarMC->hasFocus());
      j->btIniciar->click();
      QCOMPARE(j->result(), int(QDialog::Accepted));
      return;
    }
    QCOMPARE(mensagens.size(), 1);
    QCOMPARE(mensagens[0].texto, QString("O Peso informado não é válido!"));
    QCOMPARE(mensagens[0].icone, QMessageBox::Critical);
    QCOMPARE(mensagens[0].titulo, QString("Brivana"));
    QVERIFY(j->cpPeso->hasFocus());
    j->btIniciar->click();
    QVERIFY(j->isVisible());
    // The expected text holds two spaces after "ser"; the comparison is exact.
    QCOMPARE(dialogos_->mensagens().last().texto, QString("O Peso deve ser  informado."));
  }

  // falhas is a bit mask, one fault per bit: subject, group, empty weight, negative weight,
  // countdown, duration, then template. Rows with several bits show which check is made first.
  void verificacoes_data() {
    QTest::addColumn<int>("falhas");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("foco");
    QTest::newRow("1 sem avaliado") << 0b1 << "O Avaliado deve ser informado!"
                                    << "cpAvaliado";
    // With every fault set at once, the subject message still comes first.
    QTest::newRow("1 antes de todas") << 0b1111111 << "O Avaliado deve ser informado!"
                                      << "cpAvaliado";
    QTest::newRow("2 sem grupo") << 0b10 << "O Grupo deve ser informado!"
                                 << "cpGrupo";
    QTest::newRow("3 sem peso") << 0b100 << "O Peso deve ser  informado."
                                << "cpPeso";
    QTest::newRow("3 peso negativo") << 0b1000 << "O Peso deve ser  informado."
                                     << "cpPeso";
    QTest::newRow("4 sem tempo regressivo") << 0b10000 << "O Tempo Regressivo deve ser  informado."
                                            << "cpTempoRegressivo";
    // The countdown check comes before the duration check.
    QTest::newRow("4 antes de 5") << 0b110000 << "O Tempo Regressivo deve ser  informado."
                                  << "cpTempoRegressivo";
    QTest::newRow("5 sem duração") << 0b100000 << "A Duração Total deve ser  informada."
                                   << "cpDuracaoTotal";
    QTest::newRow("6 sem modelos") << 0b1000000 << "A Planilha Modelo deve ser informada!"
                                   << "cpPlanilhaModelo";
  }
  // Builds a form that fails only in the chosen ways, starts it, and expects one warning naming
  // the first fault, with focus moved to its field.
  void verificacoes() {
    QFETCH(int, falhas);
    QFETCH(QString, mensagem);
    QFETCH(QString, foco);
    Avaliado(1, "ANA", "", 8000, "F");
    auto j = Abrir();
    if (!(falhas & 0b1)) Escolher(j->cpAvaliado, "1");
    if (falhas & 0b10) j->cpGrupo->setCurrentIndex(-1);
    j->cpPeso->setText(falhas & 0b100 ? "" : falhas & 0b1000 ? "-1" : "70,0");
    // Both tick boxes are set so their time boxes count. Clearing the spin box's inner line edit
    // leaves it with no text.
    for (auto [bit, marca, tempo] :
         {std::tuple{0b10000, j->cbTempoRegressivo, j->cpTempoRegressivo},
          std::tuple{0b100000, j->cbDuracaoTotal, j->cpDuracaoTotal}}) {
      marca->setChecked(true);
      if (falhas & bit) tempo->findChild<QLineEdit*>()->clear();
    }
    if (falhas & 0b1000000) {
      j->cpExportarAutoExcel->setChecked(true);
      // Export is ticked and the template list is emptied, so no template can be chosen.
      j->cpPlanilhaModelo->clear();
    }
    // Focus is placed elsewhere first, so the final check proves the window moved it.
    j->cpAvaliador->setFocus();
    j->btIniciar->click();
    QVERIFY(j->isVisible());
    // The window stays open and was never accepted, so its result stays Rejected.
    QCOMPARE(j->result(), int(QDialog::Rejected));
    const auto mensagens = dialogos_->mensagens();
    QCOMPARE(mensagens.size(), 1);
    QCOMPARE(mensagens[0].texto, mensagem);
    QCOMPARE(mensagens[0].titulo, QString("Brivana"));
    // Missing fields give a warning, while a bad weight gave a critical message.
    QCOMPARE(mensagens[0].icone, QMessageBox::Warning);
    QVERIFY(j->findChild<QWidget*>(foco)->hasFocus());
  }

  // versao is what the callback returns, and an invalid variant makes it return nothing. estado is
  // 0 for usable, 1 for not starting and 2 for too old, with the tooltip expected for each.
  void motor_data() {
    QTest::addColumn<QVariant>("versao");  // invalid: the engine cannot start
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("dica");
    QTest::newRow("16.0") << QVariant("16.0") << 0 << "";
    // 12.0 is accepted, while 11.0 below it is too old.
    QTest::newRow("12.0") << QVariant("12.0") << 0 << "";
    QTest::newRow("11.0") << QVariant("11.0") << 2 << kAntigo;
    // "9." is no number with the decimal comma: version 0.
    QTest::newRow("9.0") << QVariant("9.0") << 2 << kAntigo;
    QTest::newRow("não inicia") << QVariant() << 1 << kSemMotor;
  }
  // The callback captures the row's value by copy. Four widgets must carry the state's tooltip,
  // but only three are disabled when the engine is not usable. The background label is checked for
  // its tooltip only.
  void motor() {
    QFETCH(QVariant, versao);
    QFETCH(int, estado);
    QFETCH(QString, dica);
    auto j = Abrir([versao]() -> std::optional<QString> {
      if (!versao.isValid()) return std::nullopt;
      return versao.toString();
    });
    QCOMPARE(int(j->estadoMotor()), estado);
    for (QWidget* w : std::initializer_list<QWidget*>{j->cpExportarAutoExcel, j->lbModelo,
                                                      j->cpPlanilhaModelo, j->lbFundoExportar})
      QCOMPARE(w->toolTip(), dica);
    for (QWidget* w :
         std::initializer_list<QWidget*>{j->cpExportarAutoExcel, j->lbModelo, j->cpPlanilhaModelo})
      QCOMPARE(w->isEnabled(), estado == 0);
    QCOMPARE(j->lbModelo->text(), QString("Modelo"));
  }

  // Without a callback, the engine counts as usable and no tooltip is set.
  void motorPadrao() {
    auto j = Abrir();
    QCOMPARE(int(j->estadoMotor()), 0);
    QCOMPARE(j->cpExportarAutoExcel->toolTip(), QString());
  }

  // comMotor false makes the callback return nothing. recusado means the start is refused with the
  // missing-sheet message.
  void modeloNaPartida_data() {
    QTest::addColumn<bool>("comMotor");
    QTest::addColumn<bool>("exportar");
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<bool>("recusado");
    const QString branco = QStringLiteral("Pasta de trabalho em branco (Padrão)");
    // The folder holds a broken template too: the blank workbook must not open anything.
    QTest::newRow("em branco") << true << true << branco << false;
    QTest::newRow("em branco sem motor") << false << true << branco << false;
    QTest::newRow("com entrada de dados") << true << true << "ComEntrada.xltx" << false;
    QTest::newRow("sem entrada de dados") << true << true << "SemEntrada.xltx" << true;
    QTest::newRow("quebrado") << true << true << "Quebrado.xltx" << true;
    // Without the engine, even a good template is refused.
    QTest::newRow("sem motor não procura") << false << true << "ComEntrada.xltx" << true;
    // With export off, the template is not checked, so a bad one still starts.
    QTest::newRow("sem exportar") << true << false << "SemEntrada.xltx" << false;
  }
  // Writes two real templates, one with an "Entrada de Dados" sheet and one without, plus a file
  // that is not a zip. It restores choices with that template, starts, and expects either
  // acceptance or the single critical message.
  void modeloNaPartida() {
    QFETCH(bool, comMotor);
    QFETCH(bool, exportar);
    QFETCH(QString, modelo);
    QFETCH(bool, recusado);
    QVERIFY(FazerModelo(modelos_->filePath("ComEntrada.xltx"), "Entrada de Dados"));
    QVERIFY(FazerModelo(modelos_->filePath("SemEntrada.xltx"), "Resultados"));
    QFile quebrado(modelos_->filePath("Quebrado.xltx"));
    QVERIFY(quebrado.open(QIODevice::WriteOnly));
    QVERIFY(quebrado.write("não é um arquivo zip") > 0);
    quebrado.close();
    Avaliado(1, "ANA", "", 8000, "F");
    TfrmNovaAvaliacao::VersaoDoMotor versao;
    // An empty optional is the case where the engine does not start.
    if (!comMotor) versao = [] { return std::optional<QString>(); };
    auto j = Abrir(versao);

    // As the new-trial command puts remembered choices back: the disabled box keeps its tick.
    EscolhasAmostragem e;
    e.Avaliado = "1";
    e.Peso = "70,0";
    e.Grupo = "0";
    e.TempoRegressivo = false;
    e.ExportarAutoExcel = exportar;
    // PlanilhaModelo is an index into the template list, found here by text.
    e.PlanilhaModelo = Itens(j->cpPlanilhaModelo).indexOf(modelo);
    j->restaurar(e);
    QCOMPARE(j->planilhaModelo(), modelo);
    // The export tick is kept as restored even when the box is disabled.
    QCOMPARE(j->escolhas().ExportarAutoExcel, exportar);

    j->btIniciar->click();
    const auto mensagens = dialogos_->mensagens();
    if (!recusado) {
      QVERIFY(mensagens.isEmpty());
      QCOMPARE(j->result(), int(QDialog::Accepted));
      return;
    }
    QVERIFY(j->isVisible());
    QCOMPARE(mensagens.size(), 1);
    QCOMPARE(mensagens[0].texto, kSemEntrada);
    QCOMPARE(mensagens[0].icone, QMessageBox::Critical);
    QCOMPARE(mensagens[0].titulo, QString("Brivana"));
    // Without the engine the list is disabled and cannot take the focus.
    QCOMPARE(j->cpPlanilhaModelo->hasFocus(), comMotor);
  }

  // NaJanela scripts the subject dialog before the click that opens it. The dialog proposes code
  // 3, the next after the highest. Once it is inserted, all three lists refresh and show the new
  // subject.
  void novoAvaliado() {
    Avaliado(1, "ANA", "NINA", 8000, "F");
    Avaliado(2, "BRUNO", "", 8000, "M");
    auto j = Abrir();
    Escolher(j->cpAvaliado, "1");
    QString titulo, confirmar, codigo;
    NaJanela<TfrmNovoAvaliado>([&](TfrmNovoAvaliado& d) {
      titulo = d.windowTitle();
      confirmar = d.btInserir->text();
      codigo = d.cpAvaliado->text();
      d.cpNome->setText("CARLA");
      d.cpApelido->setText("CACA");
      d.cpNascimento->setText(NascidoHa(3656).toString("dd/MM/yyyy"));
      d.cpSexo->setCurrentIndex(0);
      d.cpAltura->setText("1,70");
      d.btInserir->click();
    });
    j->btNovoAvaliado->click();
    QCOMPARE(titulo, QString("Novo Avaliado"));
    QCOMPARE(confirmar, QString("&Inserir"));
    QCOMPARE(codigo, QString("3"));
    QVERIFY(dialogos_->mensagens().isEmpty());
    QCOMPARE(Itens(j->cpAvaliado), QStringList({"1", "2", "3"}));
    QCOMPARE(Itens(j->cpNome), QStringList({"ANA", "BRUNO", "CARLA"}));
    QCOMPARE(Itens(j->cpApelido), QStringList({"CACA", "NINA"}));
    QCOMPARE(j->cpAvaliado->currentText(), QString("3"));
    QCOMPARE(j->cpNome->currentText(), QString("CARLA"));
    QCOMPARE(j->cpApelido->currentText(), QString("CACA"));
    // NascidoHa(3656) gives the age 10 shown for the new subject.
    QCOMPARE(j->cpIdade->text(), QString("10"));
    QCOMPARE(j->cpSexo->text(), QString("FEMININO"));
    // Committed at once: another connection sees it.
    QCOMPARE(Contar(p_->dm().caminhoBanco(), "AVALIADOS"), 3);
  }

  // Cancelling the new-subject dialog must leave the data set browsing with one record. The lists
  // and the chosen subject stay unchanged; 8000 days still shows age 21.
  void novoAvaliadoCancelado() {
    Avaliado(1, "ANA", "NINA", 8000, "F");
    auto j = Abrir();
    Escolher(j->cpAvaliado, "1");
    NaJanela<TfrmNovoAvaliado>([](TfrmNovoAvaliado& d) {
      d.cpNome->setText("CARLA");
      d.btCancelar->click();
    });
    j->btNovoAvaliado->click();
    QCOMPARE(p_->dm().qAvaliados().state(), Conjunto::Estado::Navegacao);
    QCOMPARE(p_->dm().qAvaliados().recordCount(), 1);
    QCOMPARE(Contar(p_->dm().caminhoBanco(), "AVALIADOS"), 1);
    QCOMPARE(Itens(j->cpAvaliado), QStringList({"1"}));
    QCOMPARE(j->cpAvaliado->currentText(), QString("1"));
    QCOMPARE(j->cpIdade->text(), QString("21"));
  }

  // A new group gets code 2 and becomes the choice, with only its own season listed. A new
  // evaluator joins after the empty entry and is chosen.
  void novoGrupoENovoAvaliador() {
    Grupo(1, "ADULTO", "2025");
    auto j = Abrir();
    QString tituloGrupo, confirmarGrupo, tituloAvaliador, confirmarAvaliador;
    NaJanela<TfrmNovoGrupo>([&](TfrmNovoGrupo& d) {
      tituloGrupo = d.windowTitle();
      confirmarGrupo = d.btInserir->text();
      d.cpNome->setText("SUB-20");
      d.cpTemporada->setText("2026");
      d.btInserir->click();
    });
    j->btNovoGrupo->click();
    QCOMPARE(tituloGrupo, QString("Novo Grupo"));
    QCOMPARE(confirmarGrupo, QString("&Inserir"));
    QCOMPARE(Itens(j->cpGrupo), QStringList({"0", "1", "2"}));
    QCOMPARE(j->cpGrupo->currentText(), QString("2"));
    QCOMPARE(j->cpGrupoNome->currentText(), QString("SUB-20"));
    QCOMPARE(Itens(j->cpTemporada), QStringList({"2026"}));
    QCOMPARE(j->cpTemporada->currentText(), QString("2026"));
    QCOMPARE(grupo_, 2);

    NaJanela<TfrmNovoAvaliador>([&](TfrmNovoAvaliador& d) {
      tituloAvaliador = d.windowTitle();
      confirmarAvaliador = d.btInserir->text();
      d.cpNome->setText("ZECA");
      d.btInserir->click();
    });
    j->btNovoAvaliador->click();
    QCOMPARE(tituloAvaliador, QString("Novo Avaliador"));
    QCOMPARE(confirmarAvaliador, QString("&Inserir"));
    QCOMPARE(Itens(j->cpAvaliador), QStringList({"", "ZECA"}));
    QCOMPARE(j->cpAvaliador->currentText(), QString("ZECA"));
    // Three rows: group 0, shown as INDIVIDUAL, plus the one added above and the new one.
    QCOMPARE(Contar(p_->dm().caminhoBanco(), "GRUPOS"), 3);
    QCOMPARE(Contar(p_->dm().caminhoBanco(), "AVALIADORES"), 1);
  }

  // Monitoring must be off while the calibration dialog is open and on again after it. The
  // platform settings changed meanwhile are read back even though the dialog was rejected, and the
  // trial window stays open.
  void parametros() {
    QVERIFY(AmbienteDeTeste::configurar({{"P1Ativa", "1"}, {"P2Ativa", "0"}}));
    p_->MonitorarPlataformas(true);
    auto j = Abrir();
    bool monitorandoDurante = true;
    NaJanela<TfrmCalibracao>([&](TfrmCalibracao& c) {
      monitorandoDurante = p_->monitorando;
      QVERIFY(AmbienteDeTeste::configurar({{"P1Ativa", "0"}, {"P2Ativa", "1"}}));
      c.reject();
    });
    j->btParametros->click();
    QVERIFY(!monitorandoDurante);
    QVERIFY(p_->monitorando);
    QVERIFY(!p_->monitor().parametros().plataforma(1).Ativa);
    QVERIFY(p_->monitor().parametros().plataforma(2).Ativa);
    QVERIFY(j->isVisible());
  }

  // ENTER moves focus to the next control instead of confirming. In the notes box, both ENTER keys
  // move on without adding a line break, so the text stays SALTO.
  void enterAvancaOFoco() {
    auto j = Abrir();
    QVERIFY(j->cpAvaliador->hasFocus());
    QTest::keyClick(j->cpAvaliador, Qt::Key_Return);
    QVERIFY(j->btNovoAvaliador->hasFocus());
    j->cpObs->setFocus();
    QTest::keyClicks(j->cpObs, "SALTO");
    QTest::keyClick(j->cpObs, Qt::Key_Return);
    QVERIFY(j->cbDuracaoTotal->hasFocus());
    j->cpObs->setFocus();
    QTest::keyClick(j->cpObs, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(j->cbDuracaoTotal->hasFocus());
    QCOMPARE(j->cpObs->toPlainText(), QString("SALTO"));
    QVERIFY(j->isVisible());
  }

  // Escape closes the window as Rejected.
  void escCancela() {
    auto j = Abrir();
    QTest::keyClick(j->cpAvaliador, Qt::Key_Escape);
    QVERIFY(!j->isVisible());
    QCOMPARE(j->result(), int(QDialog::Rejected));
  }

  // Number and date are shown as set, the date as dd/MM/yyyy. A full set of choices is restored,
  // which fills the derived fields and picks template index 1, the first after the blank workbook.
  // Reading the choices back must give the same values.
  void restaurarEEscolhas() {
    Avaliado(1, "ANA", "NINA", 8757, "F");
    Grupo(1, "SUB-20", "2025");
    Grupo(2, "SUB-20", "2026");
    QVERIFY(Acrescentar(p_->dm().qAvaliadores(), {{"Avaliador", 1}, {"Nome", "ZECA"}}));
    QVERIFY(FazerModelo(modelos_->filePath("ComEntrada.xltx"), "Entrada de Dados"));
    auto j = Abrir();
    j->definirNumero(17);
    j->definirData(QDate(2026, 3, 5));
    QCOMPARE(j->cpAvaliacao->text(), QString("17"));
    QCOMPARE(j->cpData->text(), QString("05/03/2026"));

    EscolhasAmostragem e;
    e.Avaliador = "ZECA";
    e.Avaliado = "1";
    e.Peso = "81,5";
    e.UtilizarMC = true;
    e.SinalSonoroMC = false;
    e.Grupo = "2";
    e.Exercicio = "CMJ";
    e.Obs = "DESCANSADO";
    e.DuracaoTotal = true;
    e.DuracaoTotalTempo = 30;
    e.TempoRegressivo = false;
    e.TempoRegressivoTempo = 7;
    e.SinalSonoroTempoRegressivo = false;
    e.ExportarAutoExcel = true;
    e.PlanilhaModelo = 1;
    j->restaurar(e);
    QCOMPARE(j->cpNome->currentText(), QString("ANA"));
    QCOMPARE(j->cpIdade->text(), QString("23"));
    QCOMPARE(grupo_, 2);
    QCOMPARE(j->cpGrupoNome->currentText(), QString("SUB-20"));
    QCOMPARE(j->cpTemporada->currentText(), QString("2026"));
    QVERIFY(j->cpDuracaoTotal->isEnabled());
    QVERIFY(!j->cpTempoRegressivo->isEnabled());
    QCOMPARE(j->planilhaModelo(), QString("ComEntrada.xltx"));

    const EscolhasAmostragem lidas = j->escolhas();
    QCOMPARE(lidas.Avaliador, e.Avaliador);
    QCOMPARE(lidas.Avaliado, e.Avaliado);
    QCOMPARE(lidas.Peso, e.Peso);
    QCOMPARE(lidas.UtilizarMC, e.UtilizarMC);
    QCOMPARE(lidas.SinalSonoroMC, e.SinalSonoroMC);
    QCOMPARE(lidas.Grupo, e.Grupo);
    QCOMPARE(lidas.Exercicio, e.Exercicio);
    QCOMPARE(lidas.Obs, e.Obs);
    QCOMPARE(lidas.DuracaoTotal, e.DuracaoTotal);
    QCOMPARE(lidas.DuracaoTotalTempo, e.DuracaoTotalTempo);
    QCOMPARE(lidas.TempoRegressivo, e.TempoRegressivo);
    QCOMPARE(lidas.TempoRegressivoTempo, e.TempoRegressivoTempo);
    QCOMPARE(lidas.SinalSonoroTempoRegressivo, e.SinalSonoroTempoRegressivo);
    QCOMPARE(lidas.ExportarAutoExcel, e.ExportarAutoExcel);
    QCOMPARE(lidas.PlanilhaModelo, e.PlanilhaModelo);
  }

  // Choices naming no listed entry leave those lists unselected and the sex label empty. A
  // template index past the end keeps the current template.
  void restaurarTextosAusentes() {
    Avaliado(1, "ANA", "NINA", 8000, "F");
    auto j = Abrir();
    j->cpPlanilhaModelo->setCurrentIndex(0);
    EscolhasAmostragem e;
    e.Avaliador = "NINGUEM";
    e.Avaliado = "9";
    e.Grupo = "5";
    e.PlanilhaModelo = 3;
    j->restaurar(e);
    QCOMPARE(j->cpAvaliador->currentIndex(), -1);
    QCOMPARE(j->cpAvaliado->currentIndex(), -1);
    QCOMPARE(j->cpNome->currentIndex(), -1);
    QCOMPARE(j->cpGrupo->currentIndex(), -1);
    QCOMPARE(j->cpPlanilhaModelo->currentIndex(), 0);
    QCOMPARE(j->cpSexo->text(), QString());
  }
};

// Entry point from the project's test macro; the moc include below is needed because this Q_OBJECT
// class is defined in this source file.
BRIVANA_GUI_TEST_MAIN(TstNovaAvaliacao)
#include "tst_novaavaliacao.moc"
