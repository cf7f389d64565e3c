// The trial browser with real widgets over a real database file.
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QSplitterHandle>

#include <vector>

#include "core/records/ConjuntoAmostras.h"
#include "core/records/untDM.h"
#include "core/trial/GravacaoAmostragem.h"
#include "gui/app/untProgBar.h"
#include "gui/records/CabecalhoDuasLinhas.h"
#include "gui/records/GradeDeAvaliacoes.h"
#include "gui/records/GradeDeConjunto.h"
#include "gui/records/untConsulta.h"
#include "support/ApoioBanco.h"
#include "support/DialogosRoteirizados.h"
#include "support/PrincipalDeTeste.h"
#include "support/TesteDeJanela.h"

using namespace ApoioBanco;

// Each slot starts from a new home, scripted dialogs, a PrincipalDeTeste and a 1280×800 parent
// widget, with first-show sizing turned off.
class TstConsulta : public QObject {
  Q_OBJECT

  DialogosRoteirizados* dialogos_ = nullptr;
  std::unique_ptr<PrincipalDeTeste> p_;
  // The parent of each browser window. On first show the window takes its size from this widget:
  // 1280−8 by 800−50.
  std::unique_ptr<QWidget> principal_;

  QString banco() { return p_->dm().caminhoBanco(); }

  // Trial n has 10 × n samples, numbered from 1, with Forca3N = 100 × n + sample.
  void Avaliacoes(int quantas) {
    for (int n = 1; n <= quantas; ++n) {
      RegistroAvaliacao a;
      a.Avaliacao = n;
      a.Avaliado = 1;
      // Trial n is dated 1 March plus n−1 days of 2024, at 9:00. Odd trials are male. Every trial
      // has evaluator "0".
      a.Data = QDateTime(QDate(2024, 3, n), QTime(9, 0));
      a.Sexo = n % 2 ? QStringLiteral("M") : QStringLiteral("F");
      a.Peso = 70.5;
      a.Avaliador = QStringLiteral("0");
      std::vector<RegistroAmostra> linhas(10 * n);
      for (int i = 0; i < 10 * n; ++i) {
        linhas[i].Avaliacao = n;
        linhas[i].SeqAmostra = i + 1;
        // For example, trial 3 holds 30 samples, and its last Forca3N is 300+30 = 330.
        linhas[i].Forca3N = 100.0 * n + i + 1;
      }
      QVERIFY(GravarAmostragem(p_->dm(), a, linhas).ok);
    }
  }

  std::unique_ptr<TfrmConsulta> Abrir() {
    auto c = std::make_unique<TfrmConsulta>(*p_, p_->dm(), principal_.get());
    c->show();
    // Returns null if the window is never exposed. Callers that check it can then fail cleanly
    // instead of reading a hidden window.
    if (!QTest::qWaitForWindowExposed(c.get())) return nullptr;
    return c;
  }

  // Gives the object names of the enabled buttons among these six, in this fixed order.
  static QStringList Habilitados(TfrmConsulta& c) {
    QStringList nomes;
    for (QPushButton* b : {c.btExpExcel, c.btExpResultados, c.btExcluirAvaliacao, c.btSobreporGrafico,
                           c.btAnaliseSalto, c.btFechar})
      if (b->isEnabled()) nomes << b->objectName();
    return nomes;
  }

  // The centre of the column-1 cell in the given row, used as the click point.
  static QPoint Centro(QTableView* grade, int linha) {
    return grade->visualRect(grade->model()->index(linha, 1)).center();
  }

  // Counts the samples of one trial straight from the file.
  static qint64 AmostrasDe(const QString& banco, int avaliacao) {
    return Consultar(
               banco,
               QString("select count(*) from AVALIACOESDADOS where Avaliacao = %1").arg(avaliacao))
        .toLongLong();
  }

 private slots:
  void init() {
    AmbienteDeTeste::novaCasa();
    dialogos_ = &DialogosRoteirizados::instalar();
    p_ = std::make_unique<PrincipalDeTeste>();
    principal_ = std::make_unique<QWidget>();
    principal_->resize(1280, 800);
    // The first-show flag is shared by every browser window. It is cleared here so only tests that
    // set it get the first-show behaviour.
    TfrmConsulta::primeiraExibicao() = false;
  }
  void cleanup() {
    // The parent widget is destroyed before the data module is reset.
    principal_.reset();
    p_.reset();
  }

  void primeiraESegundaAberturaNoMesmoRun() {
    Avaliacoes(3);
    // On the first opening the last trial, row 2, is both current and selected. Its 30 samples are
    // listed, and the last one reads "330,00000" in column 5.
    TfrmConsulta::primeiraExibicao() = true;
    {
      auto c = Abrir();
      QVERIFY(c);
      QCOMPARE(c->windowTitle(), QString("Consultas"));
      QCOMPARE(c->size(), QSize(1280 - 8, 800 - 50));
      QCOMPARE(c->dbAvaliacoes->currentIndex().row(), 2);
      QCOMPARE(c->selecionadas(), QList<qint64>{3});
      QCOMPARE(c->dbResultados->model()->rowCount(), 30);
      QCOMPARE(c->dbResultados->model()->index(29, 5).data().toString(), QString("330,00000"));
      QCOMPARE(Habilitados(*c).size(), 6);
    }
    // On a second opening the same row is current but nothing is selected. The samples still
    // follow the current row: 30 rows.
    auto c = Abrir();
    QCOMPARE(c->dbAvaliacoes->currentIndex().row(), 2);
    QVERIFY(c->selecionadas().isEmpty());
    QCOMPARE(c->dbResultados->model()->rowCount(), 30);
    QCOMPARE(Habilitados(*c).size(), 6);
    // A click selects the row and shows its samples.
    QTest::mouseClick(c->dbAvaliacoes->viewport(), Qt::LeftButton, {}, Centro(c->dbAvaliacoes, 0));
    QCOMPARE(c->selecionadas(), QList<qint64>{1});
    QCOMPARE(c->dbResultados->model()->rowCount(), 10);
    QCOMPARE(c->dbResultados->model()->index(0, 5).data().toString(), QString("101,00000"));
  }

  void semAvaliacoes() {
    TfrmConsulta::primeiraExibicao() = true;
    auto c = Abrir();
    // With no trials, only Fechar is enabled.
    QCOMPARE(Habilitados(*c), QStringList{"btFechar"});
    QCOMPARE(c->dbResultados->model()->rowCount(), 0);
    QVERIFY(c->selecionadas().isEmpty());
    // DELETE on the empty grid asks nothing.
    QTest::keyClick(c->dbAvaliacoes, Qt::Key_Delete);
    QVERIFY(dialogos_->mensagens().isEmpty());
  }

  void colunasDasAvaliacoes() {
    Avaliacoes(1);
    auto c = Abrir();
    QStringList titulos;
    for (int s = 0; s < c->dbAvaliacoes->model()->columnCount(); ++s)
      titulos << c->dbAvaliacoes->model()->headerData(s, Qt::Horizontal).toString();
    QCOMPARE(titulos,
             QStringList({"Amostragem", "Avaliado", "Apelido", "Modalidade", "Posição", "Grupo",
                          "Temporada", "Data", "Idade", "Sexo", "Massa Corporal (Kg)", "Altura",
                          "Exercício", "Avaliador", "Laboratório", "Observações"}));
    // "M" is shown as "MASCULINO", and the date as 01/03/2024.
    QCOMPARE(c->dbAvaliacoes->model()->index(0, 9).data().toString(), QString("MASCULINO"));
    QCOMPARE(c->dbAvaliacoes->model()->index(0, 7).data().toString(), QString("01/03/2024"));
  }

  void excluiSoAAtualGuardandoASelecao() {
    Avaliacoes(4);
    auto c = Abrir();
    GradeDeAvaliacoes* grade = c->dbAvaliacoes;
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, Centro(grade, 0));
    // Ctrl-clicks add rows 1 and 2 to the selection made on row 0.
    for (int linha : {1, 2})
      QTest::mouseClick(grade->viewport(), Qt::LeftButton, Qt::ControlModifier,
                        Centro(grade, linha));
    // Ctrl+Down moves the current row to trial 4 without selecting it. The samples follow the
    // current row: 40 samples, not the 60 of the selected trials.
    QTest::keyClick(grade, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(grade->currentIndex().row(), 3);
    QCOMPARE(c->selecionadas(), QList<qint64>({1, 2, 3}));
    QCOMPARE(c->dbResultados->model()->rowCount(), 40);

    dialogos_->responder(QMessageBox::No);
    // Answering No leaves all four trials in the file.
    QTest::keyClick(grade, Qt::Key_Delete);
    QCOMPARE(Contar(banco(), "AVALIACOES"), 4);

    QString tituloDoProgresso;
    int maximo = -1;
    dialogos_->responder(QMessageBox::Yes);
    connect(p_->frmProgBar().pbProgresso, &QProgressBar::valueChanged, this, [&] {
      tituloDoProgresso = p_->frmProgBar().windowTitle();
      maximo = p_->frmProgBar().pbProgresso->maximum();
    });
    // Both the button and the earlier Delete asked about trial 4, the current row, not about the
    // selection. The progress bar's maximum is its 40 samples.
    c->btExcluirAvaliacao->click();
    const auto m = dialogos_->mensagens();
    QCOMPARE(m.size(), 2);
    for (const auto& chamada : m) {
      QCOMPARE(chamada.texto, QString("Deseja realmente Excluir a Amostragem 4?"));
      QCOMPARE(chamada.icone, QMessageBox::Question);
      QCOMPARE(chamada.botoes, QMessageBox::Yes | QMessageBox::No);
    }
    QCOMPARE(tituloDoProgresso, QString("Excluindo..."));
    QCOMPARE(maximo, 40);
    QVERIFY(!p_->frmProgBar().isVisible());

    QCOMPARE(Contar(banco(), "AVALIACOES"), 3);
    QCOMPARE(AmostrasDe(banco(), 4), 0);
    for (int outra : {1, 2, 3}) QCOMPARE(AmostrasDe(banco(), outra), 10 * outra);
    QCOMPARE(c->selecionadas(), QList<qint64>({1, 2, 3}));
    // Trial 4 is gone, the selection {1, 2, 3} is kept, and the current row moves to trial 3 with
    // its 30 samples.
    QCOMPARE(grade->currentIndex().row(), 2);
    QCOMPARE(c->dbResultados->model()->rowCount(), 30);

    // Gone after the data module is started again, with none of its samples.
    c.reset();
    TfrmDM reaberto(banco());
    QVERIFY(!reaberto.qAvaliacoes().locate("Avaliacao", 4));
    QCOMPARE(reaberto.qAvaliacoes().recordCount(), 3);
    QCOMPARE(AmostrasDe(banco(), 4), 0);
  }

  void enterDesceAteAUltimaAmostra() {
    Avaliacoes(1);
    auto c = Abrir();
    GradeDeConjunto* grade = c->dbResultados;
    grade->setFocus();
    // Return moves down a row and stops at the last one. Twelve presses on 10 samples end at row
    // 9.
    for (int i = 0; i < 12; ++i) QTest::keyClick(grade, Qt::Key_Return);
    QCOMPARE(grade->currentIndex().row(), 9);
    QCOMPARE(grade->model()->rowCount(), 10);
    QTest::keyClick(grade, Qt::Key_Down);
    // Down, Delete and Insert neither add nor remove samples, ask nothing, and leave the focus on
    // the grid.
    QTest::keyClick(grade, Qt::Key_Delete);
    QTest::keyClick(grade, Qt::Key_Insert);
    QCOMPARE(grade->currentIndex().row(), 9);
    QCOMPARE(grade->model()->rowCount(), 10);
    QCOMPARE(AmostrasDe(banco(), 1), 10);
    QVERIFY(dialogos_->mensagens().isEmpty());
    QCOMPARE(QApplication::focusWidget(), grade);
  }

  void titulosDasAmostras_data() {
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("linha1");
    QTest::addColumn<QString>("linha2");
    QTest::newRow("SeqAmostra") << 0 << "Amostra"
                                << "";
    QTest::newRow("Tempo") << 1 << "Tempo"
                           << "";
    QTest::newRow("Forca3N") << 4 << "Força 3"
                             << "(N)";
    QTest::newRow("ForcaKGF") << 5 << "Força 3"
                              << "(kgf)";
    QTest::newRow("Aceleracao") << 7 << "Aceleração"
                                << "(m/s^2)";
    QTest::newRow("Gravidade") << 12 << "Gravidade"
                               << "(g)";
  }
  void titulosDasAmostras() {
    QFETCH(int, coluna);
    QFETCH(QString, linha1);
    QFETCH(QString, linha2);
    Avaliacoes(1);
    auto c = Abrir();
    auto* cabecalho = qobject_cast<CabecalhoDuasLinhas*>(c->dbResultados->horizontalHeader());
    QVERIFY(cabecalho);
    QCOMPARE(cabecalho->height(), 32);
    // Visible columns skip the hidden trial number.
    int secao = -1;
    // Counts visible sections one by one. secao ends as the section whose visible index equals
    // coluna.
    for (int s = 0, visivel = -1; s < cabecalho->count(); ++s)
      if (!cabecalho->isSectionHidden(s) && ++visivel == coluna) secao = s;
    QCOMPARE(cabecalho->titulo(secao).linha1, linha1);
    QCOMPARE(cabecalho->titulo(secao).linha2, linha2);

    // Seen on screen: the second line's band holds drawn text exactly when there is a line 2.
    // Without text each row of the band is one colour across the section.
    const QImage imagem = cabecalho->grab().toImage();
    const int esquerda = cabecalho->sectionViewportPosition(secao);
    bool desenhado = false;
    // Rows 17 to 29 fall in the lower half of the 32-pixel header. Pixel x = esquerda+3 serves as
    // the reference colour. The inner 4-pixel margins keep the section borders out of the scan.
    for (int y = 17; y < 30; ++y)
      for (int x = esquerda + 4; x < esquerda + cabecalho->sectionSize(secao) - 4; ++x)
        if (imagem.pixel(x, y) != imagem.pixel(esquerda + 3, y)) desenhado = true;
    QCOMPARE(desenhado, !linha2.isEmpty());
  }

  void larguraDasColunasDasAmostras() {
    auto c = Abrir();
    // Columns 3 to 13 share the width left after 161 pixels. For example, a width of 1200 gives
    // (1200−161)/11 = 94.45, which rounds to 94.
    const int esperada = qRound((c->dbResultados->width() - 161) / 11.0);
    for (int s = 3; s <= 13; ++s) QCOMPARE(c->dbResultados->columnWidth(s), esperada);
    QCOMPARE(c->dbResultados->horizontalHeader()->sectionResizeMode(3), QHeaderView::Fixed);
  }

  void divisorDeixa180ParaAsAmostras() {
    auto c = Abrir();
    // Handle 1 lies between the trials pane and the samples pane.
    QSplitterHandle* alca = c->Splitter1->handle(1);
    const QPoint inicio = alca->rect().center();
    QTest::mousePress(alca, Qt::LeftButton, {}, inicio);
    // Dragging down by the full window height would leave no room. The height is held at 180
    // pixels for the samples, so the trials pane ends at height−180.
    QTest::mouseMove(alca, inicio + QPoint(0, c->height()));
    QTest::mouseRelease(alca, Qt::LeftButton, {}, inicio + QPoint(0, c->height()));
    QCOMPARE(c->pnAvaliacoes->height(), c->height() - 180);
    // A drag that leaves more room is not touched.
    QTest::mousePress(alca, Qt::LeftButton, {}, inicio);
    // Starting from the moved handle, a 200-pixel drag up is applied as it is: height−180−200.
    QTest::mouseMove(alca, inicio - QPoint(0, 200));
    QTest::mouseRelease(alca, Qt::LeftButton, {}, inicio - QPoint(0, 200));
    QCOMPARE(c->pnAvaliacoes->height(), c->height() - 180 - 200);
  }

  void comandoMostraOLogotipoDepois() {
    Avaliacoes(1);
    // The graph is set visible first, so the test can see the command hide it.
    p_->graficoVisivel = true;
    bool desligados = false;
    NaJanela<TfrmConsulta>([&](TfrmConsulta& c) {
      // While the browser is open, the commands have been turned off once, not yet turned back on,
      // and monitoring is stopped.
      desligados = p_->comandosDesligados == 1 && p_->comandosLigados == 0 && !p_->monitorando;
      c.btFechar->click();
    });
    // Returns once the handler closes the window. Afterwards the graph is hidden, the commands are
    // turned on once, and monitoring runs again.
    ExecutarVisualizarAvaliacao(*p_, p_->dm(), principal_.get());
    QVERIFY(desligados);
    QVERIFY(!p_->graficoVisivel);
    QCOMPARE(p_->comandosLigados, 1);
    QVERIFY(p_->monitorando);
  }
};

BRIVANA_GUI_TEST_MAIN(TstConsulta)
#include "tst_consulta.moc"
