// The subjects register and its dialog, with real widgets over a real database file.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "core/records/Conjunto.h"
#include "core/records/PesquisaCadastro.h"
#include "core/records/untDM.h"
#include "gui/app/untPrincipal.h"
#include "gui/records/untCadAvaliados.h"
#include "gui/records/untNovoAvaliado.h"
#include "support/ApoioBanco.h"
#include "support/DialogosRoteirizados.h"
#include "support/PrincipalDeTeste.h"
#include "support/TesteDeJanela.h"

using namespace ApoioBanco;

namespace {

// The refusal text, compared exactly, with its line breaks and padding spaces.
const QString kComAmostragens = QStringLiteral(
    "Existem Amostragens deste Avaliado\nVocê deve excluí-las primeiro.   \n\n"
    "    Exclusão Cancelada        ");

// Midnight of the given day, the form Nascimento is stored in by these tests.
QDateTime Dia(int ano, int mes, int dia) {
  return QDateTime(QDate(ano, mes, dia), QTime(0, 0));
}

// Fills the dialog's boxes; the height is typed, so that its key filter takes part.
void Preencher(TfrmNovoAvaliado& d, const QString& nome, const QString& nascimento, int sexo,
               const QString& altura) {
  // A sexo index of -1 leaves the combo with no selection, which the "sem sexo" row uses. The
  // height box is cleared and then typed into, because setText would bypass the key filter.
  d.cpNome->setText(nome);
  d.cpNascimento->setText(nascimento);
  d.cpSexo->setCurrentIndex(sexo);
  d.cpAltura->clear();
  QTest::keyClicks(d.cpAltura, altura);
}

}  // namespace

class TstCadAvaliados : public QObject {
  Q_OBJECT

  DialogosRoteirizados* dialogos_ = nullptr;
  // The test main window, recreated in init and dropped in cleanup. avaliados() and banco() go
  // through its data module, so they are used only while it exists.
  std::unique_ptr<PrincipalDeTeste> p_;

  // The same dataset the register window shows, so rows added through it appear in the grid
  // without re-reading.
  Conjunto& avaliados() { return p_->dm().qAvaliados(); }
  QString banco() { return p_->dm().caminhoBanco(); }

  std::unique_ptr<TfrmCadAvaliados> Abrir() {
    // Shown non-modally, so tests can click its buttons directly. The dialogs it opens are handled
    // with NaJanela.
    auto cad = std::make_unique<TfrmCadAvaliados>(*p_, p_->dm(), nullptr);
    cad->show();
    return cad;
  }

  void Avaliado(qint64 codigo, const QString& nome, const QVariant& nascimento = {},
                const QVariant& sexo = QStringLiteral("F")) {
    // Height is fixed at 1.8. By default, birth date is null and sex is "F".
    QVERIFY(Acrescentar(avaliados(), {{"Avaliado", codigo},
                                      {"Nome", nome},
                                      {"Nascimento", nascimento},
                                      {"Sexo", sexo},
                                      {"Altura", 1.8}}));
  }

  // Returns the texts, with their & accelerators, of the enabled buttons in a fixed order. A
  // comparison such as {"&Inserir", "&Fechar"} therefore checks both which buttons are enabled and
  // their order.
  QStringList Botoes(TfrmCadAvaliados& cad) {
    QStringList habilitados;
    for (QPushButton* b : {cad.btInserir, cad.btAlterar, cad.btExcluir, cad.btLocalizar,
                           cad.btLocalizarProximo, cad.btFechar})
      if (b->isEnabled()) habilitados << b->text();
    return habilitados;
  }

 private slots:
  void init() {
    AmbienteDeTeste::novaCasa();
    dialogos_ = &DialogosRoteirizados::instalar();
    p_ = std::make_unique<PrincipalDeTeste>();
    // The search state is static and outlives the window: pesquisaEProximo reads it after the
    // window is destroyed. It is reset here so that one test's word does not reach the next.
    TfrmCadAvaliados::pesquisa() = {};
  }
  void cleanup() { p_.reset(); }

  void oComandoAbreORegistroComOsComandosDesligados() {
    p_.reset();  // the main window opens the database itself
    TfrmPrincipal principal;
    bool aberto = false;
    NaJanela<TfrmCadAvaliados>([&](TfrmCadAvaliados& cad) {
      // Read while the register is modal: the title, and CadGrupos disabled. Once it closes,
      // CadGrupos must be enabled again.
      aberto = cad.windowTitle() == "Cadastro de Avaliados" && !principal.CadGrupos->isEnabled();
      cad.btFechar->click();
    });
    principal.CadAvaliados->trigger();
    QVERIFY(aberto);
    QVERIFY(principal.CadGrupos->isEnabled());
  }

  void tabelaVaziaEPrimeiroCodigo() {
    auto cad = Abrir();
    // On an empty table, only insert and close are enabled. After the first insert, all six are.
    QCOMPARE(Botoes(*cad), QStringList({"&Inserir", "&Fechar"}));
    QString titulo, codigo, confirmar;
    NaJanela<TfrmNovoAvaliado>([&](TfrmNovoAvaliado& d) {
      titulo = d.windowTitle();
      codigo = d.cpAvaliado->text();
      confirmar = d.btInserir->text();
      // Index 0 is stored as "F", "1,65" as 1.65, and the nickname typed as "aninha" is stored in
      // upper case.
      Preencher(d, "ANA", "15/03/1990", 0, "1,65");
      QTest::keyClicks(d.cpApelido, "aninha");
      d.btInserir->click();
    });
    cad->btInserir->click();
    QCOMPARE(titulo, QString("Novo Avaliado"));
    QCOMPARE(confirmar, QString("&Inserir"));
    QCOMPARE(codigo, QString("1"));
    QVERIFY(dialogos_->mensagens().isEmpty());
    QCOMPARE(Botoes(*cad).size(), 6);
    QCOMPARE(cad->DBGrid->model()->rowCount(), 1);
    QCOMPARE(cad->DBGrid->model()->index(0, 3).data().toString(), QString("15/03/1990"));

    // A second data module over the same file reads what was actually written, not the in-memory
    // dataset.
    TfrmDM reaberto(banco());
    Conjunto& lidos = reaberto.qAvaliados();
    QCOMPARE(lidos.recordCount(), 1);
    QCOMPARE(lidos.inteiro("Avaliado"), 1);
    QCOMPARE(lidos.texto("Apelido"), QString("ANINHA"));
    QCOMPARE(lidos.texto("Sexo"), QString("F"));
    QCOMPARE(lidos.real("Altura"), 1.65);
    QCOMPARE(lidos.dataHora("Nascimento").date(), QDate(1990, 3, 15));
  }

  void confirmacao_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("nascimento");
    QTest::addColumn<int>("sexo");
    QTest::addColumn<QString>("altura");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("icone");
    QTest::addColumn<QString>("foco");
    // For each row, the expected message is empty when the dialog should accept. Otherwise it
    // comes with an icon and the name of the box that must receive focus. gravada is the height
    // saved.
    QTest::addColumn<double>("gravada");
    const int aviso = QMessageBox::Warning;
    const int erro = QMessageBox::Critical;
    // Heights 1 and 3 are the accepted bounds; 0,99 and 3,01 fall outside. Missing fields raise
    // Warnings, invalid values raise Criticals.
    QTest::newRow("altura 1") << "A"
                              << "01/01/2000" << 1 << "1"
                              << "" << 0 << "" << 1.0;
    QTest::newRow("altura 3") << "A"
                              << "01/01/2000" << 1 << "3"
                              << "" << 0 << "" << 3.0;
    // The filter drops the keys it refuses, so typing "1x.,7a5" leaves "1,75", which is saved as
    // 1.75.
    QTest::newRow("teclas fora do filtro") << "A"
                                           << "01/01/2000" << 1 << "1x.,7a5"
                                           << "" << 0 << "" << 1.75;
    QTest::newRow("altura 0,99") << "A"
                                 << "01/01/2000" << 1 << "0,99"
                                 << "A Altura informada não é válida!" << erro << "cpAltura" << 0.0;
    QTest::newRow("altura 3,01") << "A"
                                 << "01/01/2000" << 1 << "3,01"
                                 << "A Altura informada não é válida!" << erro << "cpAltura" << 0.0;
    QTest::newRow("altura que não é número")
        << "A"
        << "01/01/2000" << 1 << ",,"
        << "A Altura informada não é válida!" << erro << "cpAltura" << 0.0;
    QTest::newRow("sem altura") << "A"
                                << "01/01/2000" << 1 << ""
                                << "A Altura deve ser informada!" << aviso << "cpAltura" << 0.0;
    QTest::newRow("sem nome") << ""
                              << "01/01/2000" << 1 << "1,8"
                              << "O Nome deve ser informado!" << aviso << "cpNome" << 0.0;
    QTest::newRow("sem nascimento")
        << "A"
        << "" << 1 << "1,8"
        << "A Data de Nascimento deve ser informada!" << aviso << "cpNascimento" << 0.0;
    QTest::newRow("sem sexo") << "A"
                              << "01/01/2000" << -1 << "1,8"
                              << "O Sexo deve ser informado!" << aviso << "cpSexo" << 0.0;
  }
  void confirmacao() {
    QFETCH(QString, nome);
    QFETCH(QString, nascimento);
    QFETCH(int, sexo);
    QFETCH(QString, altura);
    QFETCH(QString, mensagem);
    QFETCH(int, icone);
    QFETCH(QString, foco);
    QFETCH(double, gravada);
    auto cad = Abrir();
    bool ficouAberto = false;
    QString focado;
    NaJanela<TfrmNovoAvaliado>([&](TfrmNovoAvaliado& d) {
      d.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&d));
      Preencher(d, nome, nascimento, sexo, altura);
      d.btInserir->click();
      // Read right after the click, before Cancel hides the dialog, together with the box that
      // then holds focus.
      ficouAberto = d.isVisible();
      if (QApplication::focusWidget()) focado = QApplication::focusWidget()->objectName();
      if (ficouAberto) d.btCancelar->click();
    });
    cad->btInserir->click();
    TfrmDM reaberto(banco());
    if (mensagem.isEmpty()) {
      QVERIFY(dialogos_->mensagens().isEmpty());
      QVERIFY(!ficouAberto);
      QCOMPARE(reaberto.qAvaliados().recordCount(), 1);
      QCOMPARE(reaberto.qAvaliados().real("Altura"), gravada);
      return;
    }
    const auto mensagens = dialogos_->mensagens();
    QCOMPARE(mensagens.size(), 1);
    QCOMPARE(mensagens[0].texto, mensagem);
    QCOMPARE(mensagens[0].titulo, QString("Brivana"));
    QCOMPARE(int(mensagens[0].icone), icone);
    QVERIFY(ficouAberto);
    QCOMPARE(focado, foco);
    // The cancelled dialog leaves no row behind, in the grid or in the file.
    QCOMPARE(avaliados().state(), Conjunto::Estado::Navegacao);
    QCOMPARE(cad->DBGrid->model()->rowCount(), 0);
    QCOMPARE(reaberto.qAvaliados().recordCount(), 0);
  }

  void gravacaoRecusadaEAvisadaENaoDeixaLinha() {
    auto cad = Abrir();
    // A row the dataset has not read yet takes the code the register will propose.
    QVERIFY(p_->dm().conexao().executar("INSERT INTO AVALIADOS (Avaliado, Nome) VALUES (1, 'X')"));
    NaJanela<TfrmNovoAvaliado>([&](TfrmNovoAvaliado& d) {
      Preencher(d, "ANA", "15/03/1990", 0, "1,65");
      d.btInserir->click();
    });
    cad->btInserir->click();
    const auto mensagens = dialogos_->mensagens();
    QCOMPARE(mensagens.size(), 1);
    QVERIFY(mensagens[0].texto.startsWith("Não foi possível gravar o registro:"));
    QCOMPARE(mensagens[0].icone, QMessageBox::Critical);
    QCOMPARE(avaliados().state(), Conjunto::Estado::Navegacao);
    QVERIFY(!avaliados().locate("Nome", "ANA"));
  }

  void nascimentoInvalidoAoSairDaCaixa() {
    auto cad = Abrir();
    QString focado;
    NaJanela<TfrmNovoAvaliado>([&](TfrmNovoAvaliado& d) {
      d.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&d));
      d.cpNascimento->setFocus();
      // setText alone does not validate. Return moves focus out of the box, which runs the date
      // check. 31/02 is refused, and focus goes back to the date box.
      d.cpNascimento->setText("31/02/1990");
      QTest::keyClick(d.cpNascimento, Qt::Key_Return);  // ENTER moves on, leaving the box
      focado = QApplication::focusWidget()->objectName();
      d.btCancelar->click();
    });
    cad->btInserir->click();
    const auto mensagens = dialogos_->mensagens();
    QCOMPARE(mensagens.size(), 1);
    QCOMPARE(mensagens[0].texto, QString("A data informada não é válida!"));
    QCOMPARE(mensagens[0].icone, QMessageBox::Critical);
    QCOMPARE(focado, QString("cpNascimento"));
  }

  // A register with a few rows and the dialog, saved as pictures when BRIVANA_CAPTURAS is set.
  void aparencia() {
    Avaliado(1, "BRUNO", Dia(1990, 3, 15), QStringLiteral("M"));
    Avaliado(2, "ANA CLARA", Dia(1988, 7, 2));
    Avaliado(3, "JOAO PEDRO", Dia(2001, 11, 30), QStringLiteral("M"));
    auto cad = Abrir();
    Capturar(*cad, "cadastro-avaliados");
    bool aberto = false;
    NaJanela<TfrmNovoAvaliado>([&](TfrmNovoAvaliado& d) {
      aberto = true;
      Capturar(d, "novo-avaliado");
      // Closing by reject() must leave the three rows as they were.
      d.reject();
    });
    cad->btInserir->click();
    QVERIFY(aberto);
    QCOMPARE(avaliados().recordCount(), 3);  // cancelled: no row left behind
  }

  void alteracaoDeSexoVazioPropoeMasculino() {
    // A null sex opens as MASCULINO in the alteration dialog. Confirming stores "M" along with the
    // new name.
    Avaliado(1, "BRUNO", Dia(1990, 3, 15), QVariant());
    auto cad = Abrir();
    QString titulo, confirmar, sexo, nascimento, nome;
    NaJanela<TfrmNovoAvaliado>([&](TfrmNovoAvaliado& d) {
      titulo = d.windowTitle();
      confirmar = d.btInserir->text();
      sexo = d.cpSexo->currentText();
      nascimento = d.cpNascimento->text();
      nome = d.cpNome->text();
      d.cpNome->setText("BRUNO LIMA");
      d.btInserir->click();
    });
    // Return on the grid opens the dialog in alteration mode, with its title and confirm button
    // changed.
    QTest::keyClick(cad->DBGrid, Qt::Key_Return);
    QCOMPARE(titulo, QString("Alterar Avaliado"));
    QCOMPARE(confirmar, QString("&Alterar"));
    QCOMPARE(sexo, QString("MASCULINO"));
    QCOMPARE(nascimento, QString("15/03/1990"));
    QCOMPARE(nome, QString("BRUNO"));
    TfrmDM reaberto(banco());
    QCOMPARE(reaberto.qAvaliados().texto("Nome"), QString("BRUNO LIMA"));
    QCOMPARE(reaberto.qAvaliados().texto("Sexo"), QString("M"));
  }

  void avaliadoComAmostragemNaoSeExclui() {
    Avaliado(1, "CARLA");
    Conjunto& avaliacoes = p_->dm().qAvaliacoes();
    // An assessment linked to subject 1 makes the deletion refused after the Yes/No question. The
    // row stays.
    QVERIFY(Acrescentar(avaliacoes, {{"Avaliacao", 1}, {"Avaliado", 1}, {"Grupo", 0}}));
    auto cad = Abrir();
    dialogos_->responder(QMessageBox::Yes);
    cad->btExcluir->click();
    auto mensagens = dialogos_->mensagens();
    QCOMPARE(mensagens.size(), 2);
    QCOMPARE(mensagens[0].texto, QString("Confirma a exclusão?"));
    QCOMPARE(mensagens[0].icone, QMessageBox::Question);
    QCOMPARE(mensagens[0].botoes, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(mensagens[1].texto, kComAmostragens);
    QCOMPARE(mensagens[1].icone, QMessageBox::Critical);
    QCOMPARE(avaliados().recordCount(), 1);

    QVERIFY(avaliacoes.locate("Avaliacao", 1));
    QVERIFY(avaliacoes.remove());
    // Clears the recorded messages, so the count that follows covers only the second deletion.
    dialogos_->limpar();
    dialogos_->responder(QMessageBox::Yes);
    // The Delete key on the grid deletes like the button does. With the link gone, only the
    // question shows, and the grid, the buttons and the file all end empty.
    QTest::keyClick(cad->DBGrid, Qt::Key_Delete);
    QCOMPARE(dialogos_->mensagens().size(), 1);
    QCOMPARE(cad->DBGrid->model()->rowCount(), 0);
    QCOMPARE(Botoes(*cad), QStringList({"&Inserir", "&Fechar"}));
    TfrmDM reaberto(banco());
    QCOMPARE(reaberto.qAvaliados().recordCount(), 0);
  }

  void exclusaoRecusadaNaPerguntaNadaMuda() {
    Avaliado(1, "DANI");
    auto cad = Abrir();
    // Answering No stops the deletion: one message, and the row stays.
    dialogos_->responder(QMessageBox::No);
    cad->btExcluir->click();
    QCOMPARE(dialogos_->mensagens().size(), 1);
    QCOMPARE(avaliados().recordCount(), 1);
  }

  void pesquisaEProximo() {
    Avaliado(1, "ANA SOUZA");
    Avaliado(2, "JOAO");
    Avaliado(3, "PEDRO SOUZA");
    Avaliado(4, "RITA");
    auto cad = Abrir();
    // The word is typed in lower case, and stored as "SOUZA" (checked at the end). The first
    // match, ANA SOUZA, is row 0.
    dialogos_->responder(QString("souza"));
    QTest::keyClick(cad->DBGrid, Qt::Key_F3);
    const auto entradas = dialogos_->chamadas();
    QCOMPARE(entradas.size(), 1);
    QCOMPARE(entradas[0].titulo, QString("Palavra a localizar:"));
    QCOMPARE(entradas[0].texto, QString("Pesquisar"));
    QCOMPARE(avaliados().recNo(), 0);
    QCOMPARE(cad->DBGrid->currentIndex().row(), 0);

    // The next match is PEDRO SOUZA, on row 2 of both the dataset and the grid.
    cad->btLocalizarProximo->click();
    QCOMPARE(avaliados().recNo(), 2);
    QCOMPARE(cad->DBGrid->currentIndex().row(), 2);

    // Searching again past the last match leaves the dataset at end-of-data, on the last row
    // (recNo 3). While it stays there, delete shows nothing and removes nothing.
    QTest::keyClick(cad->DBGrid, Qt::Key_F3, Qt::ControlModifier);
    QVERIFY(avaliados().eof());
    QCOMPARE(avaliados().recNo(), 3);
    dialogos_->limpar();
    cad->btExcluir->click();
    QVERIFY(dialogos_->chamadas().isEmpty());
    QCOMPARE(avaliados().recordCount(), 4);

    // Choosing a row again ends end-of-data, and the word stays for the next opening.
    QTest::mouseClick(cad->DBGrid->viewport(), Qt::LeftButton, {},
                      cad->DBGrid->visualRect(cad->DBGrid->model()->index(3, 1)).center());
    QVERIFY(!avaliados().eof());
    cad.reset();
    QCOMPARE(TfrmCadAvaliados::pesquisa().palavra, QString("SOUZA"));
  }

  void pesquisaPorData() {
    Avaliado(1, "ANA", Dia(1985, 1, 2));
    Avaliado(2, "BIA", Dia(1990, 3, 15));
    auto cad = Abrir();
    // The date text matches BIA's birth date, so the search stops on row 1.
    dialogos_->responder(QString("15/03/1990"));
    cad->btLocalizar->click();
    QCOMPARE(avaliados().recNo(), 1);
    QVERIFY(!avaliados().eof());
  }

  void textoDaLinhaTemCadaCampo() {
    Avaliado(7, "EVA", Dia(1990, 3, 15));
    // Each field is wrapped in "/[" and "]\" in column order. Null fields stay empty, the date is
    // written dd/MM/yyyy, and the height uses a comma, as in 1,8.
    QCOMPARE(TextoDaLinha(avaliados()),
             QString("/[7]\\/[EVA]\\/[]\\/[15/03/1990]\\/[F]\\/[1,8]\\/[]\\/[]\\/[]\\"));
  }

  void gradeDeDezMilAvaliados() {
    // Written through the module's connection in one statement, then read again.
    QVERIFY(p_->dm().conexao().executar(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
        "INSERT INTO AVALIADOS (Avaliado, Nome) SELECT i, 'AVALIADO ' || i FROM n"));
    // Commit, then refresh, so the dataset re-reads the 10000 rows inserted behind its back. The
    // grid must then show all of them, down to "AVALIADO 10000".
    QVERIFY(p_->dm().Commit());
    QVERIFY(avaliados().refresh());
    auto cad = Abrir();
    QCOMPARE(cad->DBGrid->model()->rowCount(), 10000);
    QCOMPARE(cad->DBGrid->model()->index(9999, 1).data().toString(), QString("AVALIADO 10000"));
    QCOMPARE(cad->DBGrid->model()->headerData(7, Qt::Horizontal).toString(), QString("Posição"));
  }

  // Confirming the alteration writes every box back: a text longer than the boxes once allowed
  // must come back whole, as the column holds up to 255 characters.
  void alterarNaoCortaTextosLongos() {
    // Lengths of 60, 20, 120 and 255 characters. Posicao is checked by its length.
    const QString nome = QString("N").repeated(60);
    const QString apelido = QString("A").repeated(20);
    const QString modalidade = QString("M").repeated(120);
    QVERIFY(Acrescentar(avaliados(), {{"Avaliado", 1},
                                      {"Nome", nome},
                                      {"Apelido", apelido},
                                      {"Nascimento", QDateTime(QDate(1990, 3, 15), QTime(0, 0))},
                                      {"Sexo", "M"},
                                      {"Altura", 1.8},
                                      {"Modalidade", modalidade},
                                      {"Posicao", QString("P").repeated(255)}}));
    auto cad = Abrir();
    // Confirms without editing, so each box's content is written back unchanged.
    NaJanela<TfrmNovoAvaliado>([](TfrmNovoAvaliado& d) { d.btInserir->click(); });
    cad->btAlterar->click();
    QVERIFY(dialogos_->mensagens().isEmpty());
    QCOMPARE(ApoioBanco::Consultar(banco(), "select Nome from AVALIADOS").toString(), nome);
    QCOMPARE(ApoioBanco::Consultar(banco(), "select Apelido from AVALIADOS").toString(), apelido);
    QCOMPARE(ApoioBanco::Consultar(banco(), "select Modalidade from AVALIADOS").toString(),
             modalidade);
    QCOMPARE(ApoioBanco::Consultar(banco(), "select length(Posicao) from AVALIADOS").toInt(), 255);
  }

  // The height box drops letters but lets a person move and delete in it.
  void caixaDeAlturaEditavel() {
    auto cad = Abrir();
    QString altura;
    NaJanela<TfrmNovoAvaliado>([&](TfrmNovoAvaliado& d) {
      d.cpAltura->setFocus();
      // The filter drops x and a, leaving "1,75". Home and Delete leave ",75". Two Rights and a
      // Backspace remove the 7, leaving ",5". End and 0 give ",50".
      QTest::keyClicks(d.cpAltura, "1x,7a5");
      QTest::keyClick(d.cpAltura, Qt::Key_Home);
      QTest::keyClick(d.cpAltura, Qt::Key_Delete);
      QTest::keyClick(d.cpAltura, Qt::Key_Right);
      QTest::keyClick(d.cpAltura, Qt::Key_Right);
      QTest::keyClick(d.cpAltura, Qt::Key_Backspace);
      QTest::keyClick(d.cpAltura, Qt::Key_End);
      QTest::keyClicks(d.cpAltura, "0");
      altura = d.cpAltura->text();
      d.btCancelar->click();
    });
    cad->btInserir->click();
    QCOMPARE(altura, QString(",50"));
  }
};

BRIVANA_GUI_TEST_MAIN(TstCadAvaliados)
#include "tst_cadavaliados.moc"
