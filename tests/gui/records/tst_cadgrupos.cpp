// The groups register: the subjects register's mechanism with the group 0 kept from the buttons.
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "core/records/Conjunto.h"
#include "core/records/untDM.h"
#include "gui/app/untPrincipal.h"
#include "gui/records/untCadGrupos.h"
#include "gui/records/untNovoGrupo.h"
#include "support/ApoioBanco.h"
#include "support/DialogosRoteirizados.h"
#include "support/PrincipalDeTeste.h"
#include "support/TesteDeJanela.h"

using namespace ApoioBanco;

// Each test slot starts from a new home folder and a new PrincipalDeTeste, both made in init. The
// groups table then holds exactly one row, the INDIVIDUAL group, which the window must never let
// the user change or delete.
class TstCadGrupos : public QObject {
  Q_OBJECT

  DialogosRoteirizados* dialogos_ = nullptr;
  // Owns the PrincipalDeTeste whose data module every test reads. cleanup resets it, so no set or
  // window carries over into the next test.
  std::unique_ptr<PrincipalDeTeste> p_;

  // Returns the live groups set of that data module. Counts read through it reflect what the
  // window did, without reopening the file.
  Conjunto& grupos() { return p_->dm().qGrupos(); }

  // The returned pointer keeps the register window shown for as long as the calling test holds it.
  std::unique_ptr<TfrmCadGrupos> Abrir() {
    auto cad = std::make_unique<TfrmCadGrupos>(*p_, p_->dm(), nullptr);
    cad->show();
    return cad;
  }

  // Inserts a group through the dialog; returns the code it showed.
  QString Inserir(TfrmCadGrupos& cad, const QString& nome, const QString& temporada) {
    // Holds the code the dialog proposes. It is read before any typing, so it is the value the
    // dialog computed for the new row.
    QString codigo;
    // NaJanela must be set up before the click below opens the modal dialog; the handler then runs
    // inside that dialog.
    NaJanela<TfrmNovoGrupo>([&](TfrmNovoGrupo& d) {
      codigo = d.cpGrupo->text();
      d.cpNome->setText(nome);
      QTest::keyClicks(d.cpTemporada, temporada);
      d.btInserir->click();
      // When the input is refused, for example an empty name, the dialog stays open. Cancelling it
      // lets the modal call return, so the test cannot hang.
      if (d.isVisible()) d.btCancelar->click();
    });
    cad.btInserir->click();
    return codigo;
  }

 private slots:
  // novaCasa runs first so the data module opens its file in the new home. The scripted dialogs
  // are installed before any window, so every message box is answered and recorded.
  void init() {
    AmbienteDeTeste::novaCasa();
    dialogos_ = &DialogosRoteirizados::instalar();
    p_ = std::make_unique<PrincipalDeTeste>();
  }
  void cleanup() { p_.reset(); }

  void oComandoAbreORegistro() {
    p_.reset();  // the main window opens the database itself
    TfrmPrincipal principal;
    QString titulo;
    NaJanela<TfrmCadGrupos>([&](TfrmCadGrupos& cad) {
      titulo = cad.windowTitle();
      cad.btFechar->click();
    });
    // Triggering the menu action opens the register modally. The handler reads the title and
    // closes the window, so the trigger returns before the comparison.
    principal.CadGrupos->trigger();
    QCOMPARE(titulo, QString("Cadastro de Grupos"));
  }

  void individualEstaProtegido() {
    auto cad = Abrir();
    // With the only row, INDIVIDUAL, current, Alterar and Excluir are off while Inserir and both
    // find buttons stay on.
    QCOMPARE(grupos().recordCount(), 1);
    QVERIFY(cad->btInserir->isEnabled());
    QVERIFY(!cad->btAlterar->isEnabled());
    QVERIFY(!cad->btExcluir->isEnabled());
    QVERIFY(cad->btLocalizar->isEnabled());
    QVERIFY(cad->btLocalizarProximo->isEnabled());
    // Yes is scripted, so a confirmation would go through. None is asked, though: neither the
    // Delete key nor the disabled button reaches the question.
    dialogos_->responder(QMessageBox::Yes);
    QTest::keyClick(cad->DBGrid, Qt::Key_Delete);
    cad->btExcluir->click();
    QVERIFY(dialogos_->chamadas().isEmpty());
    // A second data module opened on the same file shows the row is still stored, not merely still
    // in the set.
    TfrmDM reaberto(p_->dm().caminhoBanco());
    QCOMPARE(reaberto.qGrupos().recordCount(), 1);
  }

  void enterAbreOIndividualParaAlteracao() {
    auto cad = Abrir();
    QString titulo, confirmar, nome;
    NaJanela<TfrmNovoGrupo>([&](TfrmNovoGrupo& d) {
      titulo = d.windowTitle();
      confirmar = d.btInserir->text();
      nome = d.cpNome->text();
      d.btCancelar->click();
    });
    // Return on the grid opens the same dialog in edit mode, loaded with the current row.
    QTest::keyClick(cad->DBGrid, Qt::Key_Return);
    QCOMPARE(titulo, QString("Alterar Grupo"));
    QCOMPARE(confirmar, QString("&Alterar"));
    QCOMPARE(nome, QString("INDIVIDUAL"));
    // Cancelling the edit leaves the set browsing, with no pending change.
    QCOMPARE(grupos().state(), Conjunto::Estado::Navegacao);
  }

  void mesmoNomeEmTemporadasDiferentes() {
    auto cad = Abrir();
    // Codes are proposed in sequence, 1 and then 2. The same name is accepted because the seasons
    // differ, and no message appears.
    QCOMPARE(Inserir(*cad, "SUB 17", "2023"), QString("1"));
    QCOMPARE(Inserir(*cad, "SUB 17", "2024"), QString("2"));
    QVERIFY(dialogos_->mensagens().isEmpty());
    // The grid shows three rows: INDIVIDUAL plus the two new groups.
    QCOMPARE(cad->DBGrid->model()->rowCount(), 3);
    TfrmDM reaberto(p_->dm().caminhoBanco());
    Conjunto& lidos = reaberto.qGrupos();
    QCOMPARE(lidos.recordCount(), 3);
    // Group 2 is stored with the code the dialog showed and carries the second season, 2024.
    QVERIFY(lidos.locate("Grupo", 2));
    QCOMPARE(lidos.texto("Nome"), QString("SUB 17"));
    QCOMPARE(lidos.texto("Temporada"), QString("2024"));
  }

  void nomeVazioMantemODialogo() {
    auto cad = Abrir();
    // Inserir cancels the dialog after the refusal. The only message is a warning, and the table
    // still holds its single row.
    Inserir(*cad, "", "2024");
    const auto mensagens = dialogos_->mensagens();
    QCOMPARE(mensagens.size(), 1);
    QCOMPARE(mensagens[0].texto, QString("O Nome deve ser informado!"));
    QCOMPARE(mensagens[0].icone, QMessageBox::Warning);
    QCOMPARE(grupos().recordCount(), 1);
  }

  // Runs exclusao twice: once with a trial that uses group 1 and once without.
  void exclusao_data() {
    QTest::addColumn<bool>("comAmostragem");
    QTest::newRow("com amostragem") << true;
    QTest::newRow("sem amostragem") << false;
  }
  void exclusao() {
    QFETCH(bool, comAmostragem);
    // Group 1 is added next to INDIVIDUAL. In the first data row, a trial also points to it.
    QVERIFY(Acrescentar(grupos(), {{"Grupo", 1}, {"Nome", "SUB 15"}}));
    if (comAmostragem) {
      QVERIFY(
          Acrescentar(p_->dm().qAvaliacoes(), {{"Avaliacao", 1}, {"Avaliado", 1}, {"Grupo", 1}}));
    }
    auto cad = Abrir();
    QVERIFY(grupos().locate("Grupo", 1));
    // The row is moved by locate after the window opened. HabilitarBotoes is called so the buttons
    // follow group 1 instead of the row that was current before.
    cad->HabilitarBotoes();
    QVERIFY(cad->btExcluir->isEnabled());
    dialogos_->responder(QMessageBox::Yes);
    cad->btExcluir->click();
    const auto mensagens = dialogos_->mensagens();
    QCOMPARE(mensagens[0].texto, QString("Confirma a exclusão?"));
    // The confirmation always comes first. A second, critical message appears only when a trial
    // uses the group, and then the deletion is cancelled.
    QCOMPARE(mensagens.size(), comAmostragem ? 2 : 1);
    if (comAmostragem) {
      QCOMPARE(mensagens[1].texto,
               QString("Existem Amostragens deste Grupo\nVocê deve excluí-las primeiro.   \n\n"
                       "  Exclusão Cancelada        "));
      QCOMPARE(mensagens[1].icone, QMessageBox::Critical);
    }
    // With a trial, 2 rows remain (INDIVIDUAL and SUB 15); without one, only INDIVIDUAL remains.
    // The reopened file gives the same counts.
    QCOMPARE(cad->DBGrid->model()->rowCount(), comAmostragem ? 2 : 1);
    TfrmDM reaberto(p_->dm().caminhoBanco());
    QCOMPARE(reaberto.qGrupos().recordCount(), comAmostragem ? 2 : 1);
  }
};

BRIVANA_GUI_TEST_MAIN(TstCadGrupos)
#include "tst_cadgrupos.moc"
