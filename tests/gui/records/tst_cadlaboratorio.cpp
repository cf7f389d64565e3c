// The laboratory window: the laboratory row saved or discarded as the window closes, the logo
// file, the default evaluator, and evaluators committed as they are inserted or deleted.
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "support/ApoioBanco.h"

#include "core/records/Conjunto.h"
#include "core/records/untDM.h"
#include "gui/records/untCadLaboratorio.h"
#include "gui/records/untNovoAvaliador.h"
#include "support/DialogosRoteirizados.h"
#include "support/PrincipalDeTeste.h"
#include "support/TesteDeJanela.h"

using namespace ApoioBanco;

namespace {

// This is the configuration folder of the test home. File names are appended to it directly, with
// nothing added between.
QString Pasta() {
  return AmbienteDeTeste::pastaConfiguracao();
}

// Writes a solid blue JPEG of the given size, for use as the default or the own logo.
void GravarImagem(const QString& nome, QSize tamanho) {
  QImage imagem(tamanho, QImage::Format_RGB32);
  imagem.fill(Qt::blue);
  QVERIFY(imagem.save(Pasta() + nome, "JPG"));
}

}  // namespace

// Each slot gets a new home folder, scripted dialogs and a new PrincipalDeTeste from init.
class TstCadLaboratorio : public QObject {
  Q_OBJECT

  DialogosRoteirizados* dialogos_ = nullptr;
  std::unique_ptr<PrincipalDeTeste> p_;

  // The file path of the data module. Contar and Consultar read this file, so they show only what
  // was written, not pending edits.
  QString banco() { return p_->dm().caminhoBanco(); }

  // Runs the command; `passos` act on the open window, which they should close.
  void Executar(std::function<void(TfrmCadLaboratorio&)> passos) {
    // The handler is registered before the command runs, because ExecutarCadLaboratorio only
    // returns once the window closes.
    NaJanela<TfrmCadLaboratorio>([passos](TfrmCadLaboratorio& janela) {
      passos(janela);
      // If the steps leave the window open, as when the margin is refused, it is rejected here so
      // the command can return.
      if (janela.isVisible()) janela.reject();
    });
    ExecutarCadLaboratorio(*p_, p_->dm(), p_->pastas().configuracao, nullptr);
  }

  // Evaluators get codes 1, 2 and so on in list order. For example, {"BRUNO", "ANA"} gives BRUNO 1
  // and ANA 2.
  void AcrescentarAvaliadores(const QStringList& nomes) {
    for (int i = 0; i < nomes.size(); ++i)
      QVERIFY(Acrescentar(p_->dm().qAvaliadores(), {{"Avaliador", i + 1}, {"Nome", nomes[i]}}));
  }

  // Seeds the single laboratory row with the given default evaluator. The default margin of 12.5
  // is shown as "12,50".
  void AcrescentarLaboratorio(qint64 avaliadorPadrao, double margem = 12.5) {
    QVERIFY(Acrescentar(p_->dm().qLaboratorio(), {{"Nome", "Lab Antigo"},
                                                  {"AvaliadorPadrao", avaliadorPadrao},
                                                  {"RelMargemInf", margem},
                                                  {"RelRodape", "Rodapé antigo"}}));
  }

 private slots:
  void init() {
    AmbienteDeTeste::novaCasa();
    dialogos_ = &DialogosRoteirizados::instalar();
    p_ = std::make_unique<PrincipalDeTeste>();
  }
  void cleanup() { p_.reset(); }

  void primeiroUsoInsereOLaboratorio() {
    // No logo is loaded for a new row, so the default logo is not copied.
    GravarImagem("RelLogotipoMarvoda.jpg", QSize(40, 20));
    Executar([](TfrmCadLaboratorio& j) {
      QCOMPARE(j.windowTitle(), QString("Cadastro do Laboratório"));
      // Before any change, the only button reads F&echar at x 230 and Cancel is hidden. The first
      // edit turns it into &Salvar at x 170 and shows C&ancelar.
      QCOMPARE(j.btSalvar->text(), QString("F&echar"));
      QCOMPARE(j.btSalvar->x(), 230);
      QVERIFY(!j.btCancelar->isVisible());
      QVERIFY(!j.pnRelatorio->isVisible());
      // A new row starts with a margin of 10,00 (comma as the decimal mark), which is stored as
      // 10.0. The footer is empty or null, hence the coalesce.
      QCOMPARE(j.cpMargemInf->text(), QString("10,00"));
      QTest::keyClicks(j.cpNome, "Lab de Biomec");
      // Appends the accented part after the typed text, so the stored name is "Lab de
      // Biomecânica".
      j.cpNome->insert("ânica");
      QCOMPARE(j.btSalvar->text(), QString("&Salvar"));
      QCOMPARE(j.btSalvar->x(), 170);
      QVERIFY(j.btCancelar->isVisible());
      QCOMPARE(j.btCancelar->text(), QString("C&ancelar"));
      j.btSalvar->click();
    });
    QVERIFY(dialogos_->mensagens().isEmpty());
    QCOMPARE(Contar(banco(), "LABORATORIO"), 1);
    QCOMPARE(Consultar(banco(), "select Nome from LABORATORIO").toString(),
             QString("Lab de Biomecânica"));
    QCOMPARE(Consultar(banco(), "select RelMargemInf from LABORATORIO").toDouble(), 10.0);
    QCOMPARE(Consultar(banco(), "select coalesce(RelRodape, '') from LABORATORIO").toString(),
             QString());
    QVERIFY(!QFile::exists(Pasta() + "RelLogotipo.jpg"));
  }

  void fecharSemAlteracoesNaoGrava_data() {
    QTest::addColumn<bool>("comLaboratorio");
    QTest::newRow("sem laboratório") << false;
    QTest::newRow("com laboratório") << true;
  }
  // Closing without changes still accepts the dialog. No row is inserted when none existed, an
  // existing row keeps its name, no logo is copied, and the set returns to browsing.
  void fecharSemAlteracoesNaoGrava() {
    QFETCH(bool, comLaboratorio);
    if (comLaboratorio) AcrescentarLaboratorio(0);
    GravarImagem("RelLogotipoMarvoda.jpg", QSize(40, 20));
    int resultado = -1;
    Executar([&](TfrmCadLaboratorio& j) {
      QCOMPARE(j.btSalvar->text(), QString("F&echar"));
      j.btSalvar->click();
      resultado = j.result();
    });
    QCOMPARE(resultado, int(QDialog::Accepted));
    QCOMPARE(Contar(banco(), "LABORATORIO"), comLaboratorio ? 1 : 0);
    if (comLaboratorio) {
      QCOMPARE(Consultar(banco(), "select Nome from LABORATORIO").toString(),
               QString("Lab Antigo"));
    }
    QVERIFY(!QFile::exists(Pasta() + "RelLogotipo.jpg"));
    QCOMPARE(p_->dm().qLaboratorio().state(), Conjunto::Estado::Navegacao);
  }

  void cancelarDescartaAsAlteracoes() {
    AcrescentarLaboratorio(0);
    // The seeded values are shown in the fields. The edited name is dropped on Cancel, and the
    // file keeps "Lab Antigo".
    Executar([](TfrmCadLaboratorio& j) {
      QCOMPARE(j.cpNome->text(), QString("Lab Antigo"));
      QCOMPARE(j.cpRodape->text(), QString("Rodapé antigo"));
      QCOMPARE(j.cpMargemInf->text(), QString("12,50"));
      j.cpNome->setText("Outro");
      j.btCancelar->click();
    });
    QCOMPARE(Consultar(banco(), "select Nome from LABORATORIO").toString(), QString("Lab Antigo"));
  }

  void gravacaoRecusadaEAvisada() {
    AcrescentarLaboratorio(0);
    GravarImagem("RelLogotipoMarvoda.jpg", QSize(40, 20));
    Executar([&](TfrmCadLaboratorio& j) {
      // The row is found by its old values: once they change underneath, the update finds none.
      QVERIFY(p_->dm().conexao().executar("update LABORATORIO set Nome = 'Mudado por fora'"));
      j.cpNome->setText("Lab Novo");
      j.btSalvar->click();
    });
    const auto mensagens = dialogos_->mensagens();
    QCOMPARE(mensagens.size(), 1);
    QVERIFY(mensagens[0].texto.startsWith("Não foi possível gravar o registro:\n"));
    // The refusal is reported as a single critical message. The set is left browsing, not editing,
    // and the logo is not written.
    QCOMPARE(mensagens[0].icone, QMessageBox::Critical);
    QCOMPARE(Consultar(banco(), "select Nome from LABORATORIO").toString(), QString("Lab Antigo"));
    QCOMPARE(p_->dm().qLaboratorio().state(), Conjunto::Estado::Navegacao);
    QVERIFY(!QFile::exists(Pasta() + "RelLogotipo.jpg"));
  }

  void logotipoGravadoAoSalvar_data() {
    QTest::addColumn<QSize>("proprio");  // RelLogotipo.jpg before; invalid: none
    QTest::addColumn<bool>("proprioIlegivel");
    QTest::addColumn<QSize>("esperado");  // RelLogotipo.jpg after; invalid: unchanged
    // No own logo exists, so the 40×20 default is copied and RelLogotipo.jpg ends up 40×20.
    QTest::newRow("só o padrão") << QSize() << false << QSize(40, 20);
    // An existing 30×30 own logo is kept as it is.
    QTest::newRow("logotipo próprio") << QSize(30, 30) << false << QSize(30, 30);
    // An unreadable own logo is left byte for byte as it was.
    QTest::newRow("próprio ilegível") << QSize() << true << QSize();
  }
  void logotipoGravadoAoSalvar() {
    QFETCH(QSize, proprio);
    QFETCH(bool, proprioIlegivel);
    QFETCH(QSize, esperado);
    AcrescentarLaboratorio(0);
    GravarImagem("RelLogotipoMarvoda.jpg", QSize(40, 20));
    if (proprio.isValid()) GravarImagem("RelLogotipo.jpg", proprio);
    // Writes plain text into RelLogotipo.jpg, so the file exists but holds no image.
    if (proprioIlegivel) {
      QFile arquivo(Pasta() + "RelLogotipo.jpg");
      QVERIFY(arquivo.open(QIODevice::WriteOnly));
      arquivo.write("não é uma imagem");
    }
    // Captured before the window runs, so the unchanged case can compare the bytes exactly.
    const QByteArray antes = ConteudoDoArquivo(Pasta() + "RelLogotipo.jpg");
    Executar([](TfrmCadLaboratorio& j) {
      j.cpNome->setText("Lab Novo");
      j.btSalvar->click();
    });
    QCOMPARE(Consultar(banco(), "select Nome from LABORATORIO").toString(), QString("Lab Novo"));
    if (esperado.isValid()) {
      QCOMPARE(QImage(Pasta() + "RelLogotipo.jpg").size(), esperado);
    } else {
      QCOMPARE(ConteudoDoArquivo(Pasta() + "RelLogotipo.jpg"), antes);
    }
  }

  void avaliadorPadraoEscolhido_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<qint64>("gravado");
    // BRUNO (code 1) is the default; the list reads "", "ANA" (code 2), "BRUNO".
    QTest::newRow("entrada vazia mantém o anterior") << int(Qt::Key_Home) << qint64(1);
    // Up moves from BRUNO, the third entry, to ANA, the second. ANA's code 2 is stored.
    QTest::newRow("outro avaliador") << int(Qt::Key_Up) << qint64(2);
  }
  void avaliadorPadraoEscolhido() {
    QFETCH(int, tecla);
    QFETCH(qint64, gravado);
    AcrescentarAvaliadores({"BRUNO", "ANA"});
    AcrescentarLaboratorio(1);
    Executar([&](TfrmCadLaboratorio& j) {
      // Three entries: an empty one and the two evaluators. BRUNO is current because the seeded
      // default is 1.
      QCOMPARE(j.cpAvaliadorPadrao->count(), 3);
      QCOMPARE(j.cpAvaliadorPadrao->itemText(0), QString());
      QCOMPARE(j.cpAvaliadorPadrao->currentText(), QString("BRUNO"));
      QCOMPARE(j.btSalvar->text(), QString("F&echar"));
      QTest::keyClick(j.cpAvaliadorPadrao, Qt::Key(tecla));
      // Choosing an entry counts as a change, so the button switches to &Salvar even when the
      // choice keeps the old default.
      QCOMPARE(j.btSalvar->text(), QString("&Salvar"));
      j.btSalvar->click();
    });
    QCOMPARE(Consultar(banco(), "select AvaliadorPadrao from LABORATORIO").toLongLong(), gravado);
  }

  // With no laboratory row and exactly one evaluator, that evaluator is preselected. Saving stores
  // its code, 1, as the default. Its grid row is current, so Alterar and Excluir are on.
  void umAvaliadorSemLaboratorioViraOPadrao() {
    AcrescentarAvaliadores({"ANA"});
    Executar([](TfrmCadLaboratorio& j) {
      QCOMPARE(j.cpAvaliadorPadrao->currentText(), QString("ANA"));
      QVERIFY(j.btAlterar->isEnabled());
      QVERIFY(j.btExcluir->isEnabled());
      QTest::keyClicks(j.cpNome, "Lab");
      j.btSalvar->click();
    });
    QCOMPARE(Consultar(banco(), "select AvaliadorPadrao from LABORATORIO").toLongLong(), 1);
  }

  void margemInvalidaRecusaOFechamento() {
    // A margin of 5.0 is seeded. Closing refuses it with a critical message titled Brivana. The
    // window stays open until Executar rejects it, and the stored margin stays 5.0.
    AcrescentarLaboratorio(0, 5.0);
    bool aberta = false;
    Executar([&](TfrmCadLaboratorio& j) {
      QCOMPARE(j.cpMargemInf->text(), QString("5,00"));
      j.btSalvar->click();
      aberta = j.isVisible();
    });
    QVERIFY(aberta);
    const auto mensagens = dialogos_->mensagens();
    QCOMPARE(mensagens.size(), 1);
    QCOMPARE(mensagens[0].texto, QString("A Margem Inferior informada não é válida!"));
    QCOMPARE(mensagens[0].titulo, QString("Brivana"));
    QCOMPARE(mensagens[0].icone, QMessageBox::Critical);
    QCOMPARE(Consultar(banco(), "select RelMargemInf from LABORATORIO").toDouble(), 5.0);
  }

  void insercaoDeAvaliador_data() {
    QTest::addColumn<bool>("confirmar");
    QTest::newRow("confirmada") << true;
    QTest::newRow("cancelada") << false;
  }
  void insercaoDeAvaliador() {
    QFETCH(bool, confirmar);
    // Built directly rather than through ExecutarCadLaboratorio, so the test can inspect the
    // window after the nested dialog closes.
    TfrmCadLaboratorio janela(*p_, p_->dm(), p_->pastas().configuracao, nullptr);
    janela.show();
    QVERIFY(!janela.btAlterar->isEnabled());
    QVERIFY(!janela.btExcluir->isEnabled());
    QString titulo, confirmacao, codigo;
    NaJanela<TfrmNovoAvaliador>([&](TfrmNovoAvaliador& d) {
      titulo = d.windowTitle();
      confirmacao = d.btInserir->text();
      // The dialog proposes code 1 for the first evaluator.
      codigo = d.cpAvaliador->text();
      // Text is stored in upper case: "ana souza" becomes "ANA SOUZA" and "manhã" becomes "MANHÃ".
      QTest::keyClicks(d.cpNome, "ana souza");
      d.cpObservacao->insert("manhã");
      (confirmar ? d.btInserir : d.btCancelar)->click();
    });
    janela.btInserir->click();
    QCOMPARE(titulo, QString("Novo Avaliador"));
    QCOMPARE(confirmacao, QString("&Inserir"));
    QCOMPARE(codigo, QString("1"));
    QVERIFY(dialogos_->mensagens().isEmpty());
    QCOMPARE(janela.dbAvaliadores->model()->rowCount(), confirmar ? 1 : 0);
    QCOMPARE(janela.btAlterar->isEnabled(), confirmar);
    // The new evaluator is added to the default list and selected there. If the insert was
    // cancelled, the empty entry stays current.
    QCOMPARE(janela.cpAvaliadorPadrao->currentText(), confirmar ? QString("ANA SOUZA") : QString());
    // Inserting an evaluator does not mark the laboratory row as changed, so the button still
    // reads F&echar.
    QCOMPARE(janela.btSalvar->text(), QString("F&echar"));
    // The laboratory row is still pending, yet the evaluator is already in the file.
    TfrmDM reaberto(banco());
    Conjunto& lidos = reaberto.qAvaliadores();
    QCOMPARE(lidos.recordCount(), confirmar ? 1 : 0);
    if (confirmar) {
      QCOMPARE(lidos.inteiro("Avaliador"), 1);
      QCOMPARE(lidos.texto("Nome"), QString("ANA SOUZA"));
      QCOMPARE(lidos.texto("Observacao"), QString("MANHÃ"));
    }
  }

  void nomeVazioMantemODialogo() {
    TfrmCadLaboratorio janela(*p_, p_->dm(), p_->pastas().configuracao, nullptr);
    janela.show();
    bool aberto = false;
    NaJanela<TfrmNovoAvaliador>([&](TfrmNovoAvaliador& d) {
      // Confirming with an empty name raises a warning and keeps the dialog open. Cancel then
      // closes it, and nothing is stored.
      d.btInserir->click();
      aberto = d.isVisible();
      d.btCancelar->click();
    });
    janela.btInserir->click();
    QVERIFY(aberto);
    const auto mensagens = dialogos_->mensagens();
    QCOMPARE(mensagens.size(), 1);
    QCOMPARE(mensagens[0].texto, QString("O Nome deve ser informado!"));
    QCOMPARE(mensagens[0].icone, QMessageBox::Warning);
    QCOMPARE(p_->dm().qAvaliadores().recordCount(), 0);
  }

  void enterNaGradeAlteraOAvaliador() {
    AcrescentarAvaliadores({"ANA"});
    TfrmCadLaboratorio janela(*p_, p_->dm(), p_->pastas().configuracao, nullptr);
    janela.show();
    QString titulo, confirmacao, nome;
    NaJanela<TfrmNovoAvaliador>([&](TfrmNovoAvaliador& d) {
      titulo = d.windowTitle();
      confirmacao = d.btInserir->text();
      nome = d.cpNome->text();
      d.cpNome->setText("ANA MARIA");
      d.btInserir->click();
    });
    // Return on the grid opens the evaluator dialog in edit mode, titled "Alterar Avaliado" with
    // the &Alterar button.
    QTest::keyClick(janela.dbAvaliadores, Qt::Key_Return);
    QCOMPARE(titulo, QString("Alterar Avaliado"));
    QCOMPARE(confirmacao, QString("&Alterar"));
    QCOMPARE(nome, QString("ANA"));
    // The rename reaches the default list at once and is already in the file.
    QCOMPARE(janela.cpAvaliadorPadrao->currentText(), QString("ANA MARIA"));
    TfrmDM reaberto(banco());
    QCOMPARE(reaberto.qAvaliadores().texto("Nome"), QString("ANA MARIA"));
  }

  void exclusaoDeAvaliador_data() {
    QTest::addColumn<bool>("comAmostragem");
    QTest::newRow("com amostragem") << true;
    QTest::newRow("sem amostragem") << false;
  }
  void exclusaoDeAvaliador() {
    QFETCH(bool, comAmostragem);
    AcrescentarAvaliadores({"ANA"});
    // Trials keep the evaluator's code as text.
    QVERIFY(Acrescentar(p_->dm().qAvaliacoes(), {{"Avaliacao", 1},
                                                 {"Avaliado", 1},
                                                 {"Grupo", 0},
                                                 {"Avaliador", comAmostragem ? "1" : "0"}}));
    TfrmCadLaboratorio janela(*p_, p_->dm(), p_->pastas().configuracao, nullptr);
    janela.show();
    dialogos_->responder(QMessageBox::Yes);
    // With Yes scripted, Delete on the grid asks the Question-icon confirmation first.
    QTest::keyClick(janela.dbAvaliadores, Qt::Key_Delete);
    const auto mensagens = dialogos_->mensagens();
    // With a trial that refers to "1", a second critical message cancels the deletion: the grid
    // keeps ANA and the list keeps its 2 entries. A trial with "0" does not block the deletion,
    // which leaves 0 rows and only the empty entry.
    QCOMPARE(mensagens.size(), comAmostragem ? 2 : 1);
    QCOMPARE(mensagens[0].texto, QString("Confirma a exclusão?"));
    QCOMPARE(mensagens[0].icone, QMessageBox::Question);
    if (comAmostragem) {
      QCOMPARE(mensagens[1].texto,
               QString("Existem Amostragens deste Avaliador\nVocê deve excluí-las primeiro.   \n\n"
                       "    Exclusão Cancelada        "));
      QCOMPARE(mensagens[1].icone, QMessageBox::Critical);
    }
    QCOMPARE(janela.dbAvaliadores->model()->rowCount(), comAmostragem ? 1 : 0);
    QCOMPARE(janela.cpAvaliadorPadrao->count(), comAmostragem ? 2 : 1);
    TfrmDM reaberto(banco());
    QCOMPARE(reaberto.qAvaliadores().recordCount(), comAmostragem ? 1 : 0);
  }

  // Typing into the default-evaluator list opens it on the name the key starts.
  void listaDoAvaliadorPadraoAbreAoDigitar() {
    AcrescentarAvaliadores({"ANA", "BRUNO", "CARLA"});
    TfrmCadLaboratorio janela(*p_, p_->dm(), p_->pastas().configuracao, nullptr);
    janela.show();
    // Waits until the window is active, so the focus and the key press reach the combo box.
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    janela.cpAvaliadorPadrao->setFocus();
    QTest::keyClick(janela.cpAvaliadorPadrao, Qt::Key_B);
    QVERIFY(janela.cpAvaliadorPadrao->view()->isVisible());
    // The popup's current item can be updated after the key event, so the comparison is retried
    // until it reads BRUNO.
    QTRY_COMPARE(janela.cpAvaliadorPadrao->view()->currentIndex().data().toString(),
                 QString("BRUNO"));
    // Closes the popup so it does not outlive the window at the end of the test.
    janela.cpAvaliadorPadrao->hidePopup();
  }
};

BRIVANA_GUI_TEST_MAIN(TstCadLaboratorio)
#include "tst_cadlaboratorio.moc"
