// The Excel export from the trial browser and right after a stored trial, with real windows over
// a real database; the written workbooks are read back by openpyxl.
#include <QAction>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>

#include "ApoioExportacao.h"
#include "core/records/ConjuntoAmostras.h"
#include "core/records/untDM.h"
#include "core/reports/ExportacaoAmostragem.h"
#include "gui/app/untPrincipal.h"
#include "gui/app/untProgBar.h"
#include "gui/records/GradeDeAvaliacoes.h"
#include "gui/records/GradeDeConjunto.h"
#include "gui/records/untConsulta.h"
#include "gui/reports/ExportacaoExcel.h"
#include "gui/reports/untExportarExcel.h"
#include "support/DialogosRoteirizados.h"
#include "support/LeitorIndependente.h"
#include "support/PrincipalDeTeste.h"
#include "support/TesteDeJanela.h"

using namespace ApoioExportacao;
using Chamada = DialogosRoteirizados::Chamada;
using Tipo = DialogosRoteirizados::Tipo;

namespace {

// The single filter the save dialog must offer.
const QString kFiltro = QStringLiteral("Pasta de Trabalho do Excel (*.xlsx)");
// The \r\n breaks must match the program's text exactly, because the comparison is on the whole
// string.
const QString kTextoPasta = QStringLiteral(
    "Mais de uma Amostragem foi selecionada para exportação.\r\nOs arquivos serão nomeados "
    "automaticamente...\r\n\r\nSelecione a pasta onde deseja salvá-los:");
const QString kSemEntrada = QStringLiteral(
    "Não foi possível encontrar a planilha Entrada de dados no Modelo selecionado! A exportação "
    "será cancelada.");

// Header rows 1 to 3 of trial 5 as the sheet must show them: the subject's name cut to the 20
// characters of its lookup field, the date as dd/mm/yyyy, the sex as stored.
const QStringList kCabecalho5 = {"A1=Amostragem",
                                 "B1=Avaliado",
                                 "C1=Apelido",
                                 "D1=Modalidade",
                                 "E1=Posição",
                                 "F1=Grupo",
                                 "G1=Temporada",
                                 "K1=Data",
                                 "L1=Idade",
                                 "M1=Sexo",
                                 "N1=Massa Corporal (Kg)",
                                 "O1=Altura (m)",
                                 "P1=Exercício",
                                 "Q1=Laboratório",
                                 "R1=Avaliador",
                                 "S1=Observações",
                                 "A3=5",
                                 "B3=JOSÉ APARECIDO DOS S",
                                 "C3=Zé",
                                 "D3=Voleibol",
                                 "E3=Levantador",
                                 "F3=SUB-20",
                                 "G3=2026",
                                 "K3=05/03/2026",
                                 "L3=25",
                                 "M3=M",
                                 "N3=80.5",
                                 "O3=1.82",
                                 "P3=CMJ",
                                 "Q3=LAB BIOMECÂNICA",
                                 "R3=MARIA DA CONCEIÇÃO",
                                 "S3=salto 5"};

// Ends in "/" so file names can be appended directly.
QString ExportadosEsperados() {
  return AmbienteDeTeste::pastaDados() + QStringLiteral("Exportados/");
}

QStringList Textos(const QList<Chamada>& chamadas) {
  QStringList textos;
  for (const Chamada& c : chamadas) textos << c.texto;
  return textos;
}

// The sheet of trial t holds its header and every one of its samples, the last in the row its
// count gives, columns in the sheet's order (kgf before newton), and nothing below.
// Counts the paint events a widget receives.
class ContadorDePinturas : public QObject {
 public:
  int pinturas = 0;
  // Returns false so the widget still receives and performs every paint it counts.
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Paint) ++pinturas;
    return false;
  }
};

// Checks a trial's sheet by recomputing its last row from the same formula GravarAmostragens used.
// For t = 7, n = 250, the last sample sits in row 257 and its base is 700249. Column E must hold
// the kgf value 704249, and column F the Forca3N value 703249. Column B, the time, is not checked.
void ConferirAmostragem(const QJsonObject& lida, const QString& planilha, qint64 t) {
  QCOMPARE(Valor(lida, planilha, "A3"), QString::number(t));
  QCOMPARE(Valor(lida, planilha, "S3"), QStringLiteral("salto %1").arg(t));
  QCOMPARE(Valor(lida, planilha, "E5"), QStringLiteral("Força"));
  QCOMPARE(Valor(lida, planilha, "E6"), QStringLiteral("(kgf)"));
  const int n = AmostrasDe(t);
  const int linha = 8 + n - 1;
  // base already includes the index of the last sample, n - 1, as in the formula that stored it.
  const double base = t * 100000.0 + (n - 1);
  const QList<QPair<char, double>> esperadas = {
      {'A', n},           {'C', base + 1000}, {'D', base + 2000},  {'E', base + 4000},
      {'F', base + 3000}, {'G', base + 5000}, {'H', base + 6000},  {'I', base + 7000},
      {'J', base + 8000}, {'K', base + 9000}, {'L', base + 10000}, {'M', base + 11000}};
  for (const auto& [coluna, valor] : esperadas) {
    const QString onde = QString(QChar(coluna)) + QString::number(linha);
    QCOMPARE(Valor(lida, planilha, onde).toDouble(), valor);
  }
  // The cell below the last sample must be empty, so nothing extra was written after it.
  QVERIFY(Valor(lida, planilha, "A" + QString::number(linha + 1)).isEmpty());
}

}  // namespace

class TstExportarExcel : public QObject {
  Q_OBJECT

  DialogosRoteirizados* dialogos_ = nullptr;
  std::unique_ptr<PrincipalDeTeste> p_;
  // A 1280 x 800 parent for the browser windows so their grids have room to lay out their rows.
  std::unique_ptr<QWidget> principal_;
  std::unique_ptr<QTemporaryDir> modelos_;
  std::unique_ptr<ExibidorGravador> exibidor_;
  Pastas pastas_;

  // Built on each call, so it always picks up the current p_ and pastas_.
  AmbienteExportacao ambiente() { return {*p_, p_->dm(), pastas_}; }

  // The browser over the stored trials with the rows of these trials selected (5, 7, 9 are rows
  // 0, 1, 2); the last one clicked is the current trial.
  std::unique_ptr<TfrmConsulta> Consulta(const QList<int>& linhas) {
    auto c = std::make_unique<TfrmConsulta>(*p_, p_->dm(), principal_.get());
    c->show();
    // Clicks need an exposed window; before that, visualRect would not give usable coordinates. If
    // exposure fails, the result is nullptr.
    if (!QTest::qWaitForWindowExposed(c.get())) return nullptr;
    GradeDeAvaliacoes* grade = c->dbAvaliacoes;
    for (int i = 0; i < linhas.size(); ++i) {
      const QPoint centro = grade->visualRect(grade->model()->index(linhas[i], 1)).center();
      // The first row is a plain click and later rows add to the selection with Ctrl. For example,
      // {0, 2} selects trials 5 and 9, with 9 left as the current trial.
      QTest::mouseClick(grade->viewport(), Qt::LeftButton,
                        i == 0 ? Qt::KeyboardModifiers() : Qt::ControlModifier, centro);
    }
    return c;
  }

  // The export window's choice made and "Exportar" pressed as soon as it is shown.
  static void EscolherEExportar(int linha) {
    // Only registers the handler. It runs when the export window opens later, so it must be called
    // before ExportarParaExcel.
    NaJanela<TfrmExportarExcel>([linha](TfrmExportarExcel& j) {
      j.lvModelos->setCurrentRow(linha);
      j.btExportar->click();
    });
  }

  QString FazerModelo(const QString& arquivo, const QString& entrada) {
    const QString caminho = QDir(modelos_->path()).filePath(arquivo);
    // The lowercased suffix picks the template kind, so "Relatorio.xltm" is made as "xltm". An
    // empty path means the template could not be made, which callers check.
    return LeitorIndependente::fazerModelo(caminho, entrada, QFileInfo(arquivo).suffix().toLower())
               ? caminho
               : QString();
  }

  QStringList Exportados() const {
    // Hidden files are listed too, so a hidden leftover in the exports folder would make the
    // comparisons fail.
    return QDir(ExportadosEsperados()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }

 private slots:
  void initTestCase() {
    if (!LeitorIndependente::disponivel()) QSKIP("python3-openpyxl is not installed");
  }

  void init() {
    AmbienteDeTeste::novaCasa();
    dialogos_ = &DialogosRoteirizados::instalar();
    // Built after novaCasa, so its database belongs to the fresh home. GravarAmostragens at the
    // end needs this data module to exist.
    p_ = std::make_unique<PrincipalDeTeste>();
    principal_ = std::make_unique<QWidget>();
    principal_->resize(1280, 800);
    modelos_ = std::make_unique<QTemporaryDir>();
    exibidor_ = std::make_unique<ExibidorGravador>();
    pastas_ = p_->pastas();
    // Templates come from a temporary folder per test, so only the templates a test makes itself
    // are listed.
    pastas_.modelos = modelos_->path() + '/';
    TfrmConsulta::primeiraExibicao() = false;
    QVERIFY(GravarAmostragens(p_->dm()));
  }

  void cleanup() {
    // The recorder is destroyed first, restoring the earlier hook before the windows and data
    // module go away.
    exibidor_.reset();
    principal_.reset();
    p_.reset();
    modelos_.reset();
  }

  // From the main window's browser, the export button opens the export window.
  void botaoDaConsulta() {
    p_.reset();  // the main window opens the same database
    TfrmPrincipal janela;
    QString titulo;
    // The export-window handler is registered inside the browser handler, so it exists before
    // btExpExcel is clicked. Row 1, trial 7, is selected first so the button has something to
    // export.
    NaJanela<TfrmConsulta>([&](TfrmConsulta& c) {
      GradeDeAvaliacoes* grade = c.dbAvaliacoes;
      QTest::mouseClick(grade->viewport(), Qt::LeftButton, {},
                        grade->visualRect(grade->model()->index(1, 1)).center());
      NaJanela<TfrmExportarExcel>([&](TfrmExportarExcel& j) {
        titulo = j.windowTitle();
        j.btCancelar->click();
      });
      c.btExpExcel->click();
      c.btFechar->click();
    });
    // Opening the browser from the main window's action is what sets off the nested handlers
    // above.
    janela.VisualizarAvaliacao->trigger();
    QCOMPARE(titulo, QString("Exportar Amostragem para o Microsoft Excel..."));
    // Cancelling the export window must not raise any dialog at all.
    QVERIFY(dialogos_->chamadas().isEmpty());
  }

  void versaoDoMotor_data() {
    QTest::addColumn<QString>("versao");
    QTest::addColumn<bool>("aceita");
    QTest::newRow("Excel 2003") << "11.0" << false;
    QTest::newRow("Excel 2007") << "12.0" << true;
    QTest::newRow("Excel 2016") << "16.0" << true;
    QTest::newRow("um dígito e ponto") << "9.0" << false;
    QTest::newRow("não é número") << "abc" << false;
    QTest::newRow("vazio") << "" << false;
  }

  void versaoDoMotor() {
    QFETCH(QString, versao);
    QFETCH(bool, aceita);
    // Among these rows only "12.0" and "16.0" are accepted. "11.0", "9.0", text and the empty
    // string are all refused.
    QCOMPARE(VersaoSuportada(versao), aceita);
  }

  // Nothing selected: the error, shown as the application's errors are, and no window.
  void semSelecao() {
    // No rows are clicked, so nothing is selected.
    auto c = Consulta({});
    QVERIFY(c->selecionadas().isEmpty());
    ExportarParaExcel(ambiente(), *c);
    const auto m = dialogos_->mensagens();
    QCOMPARE(Textos(m), QStringList{"Ao menos uma Amostragem precisa estar selecionada!"});
    QCOMPARE(m[0].icone, QMessageBox::Critical);
    QVERIFY2(m[0].titulo.startsWith("Brivana [Versão: "), qPrintable(m[0].titulo));
    // With no selection the exports folder is not even created.
    QVERIFY(!QDir(ExportadosEsperados()).exists());
  }

  void janela_data() {
    QTest::addColumn<bool>("varias");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("cabecalho");
    QTest::newRow("uma") << false << "Exportar Amostragem para o Microsoft Excel..."
                         << "Exportar Amostragem";
    QTest::newRow("várias") << true << "Exportar Amostragens para o Microsoft Excel..."
                            << "Exportar Amostragens";
  }

  // Caption and heading, the first showing's choice and focus, the click rule and the refusal
  // of an export without a choice; a later showing keeps the user's choice.
  void janela() {
    QFETCH(bool, varias);
    QFETCH(QString, titulo);
    QFETCH(QString, cabecalho);
    // With this one template the list holds two items: the blank workbook and Relatorio.
    QVERIFY(!FazerModelo("Relatorio.xltx", "Entrada de Dados").isEmpty());
    TfrmExportarExcel j(*p_, pastas_.modelos, varias, principal_.get());
    QCOMPARE(j.windowTitle(), titulo);
    QCOMPARE(j.lbExportar->text(), cabecalho);
    QCOMPARE(j.lvModelos->count(), 2);
    // Every item, blank or template, must show the first 48x48 icon of the application's list.
    const QImage icone = p_->listas().ImgListIcon48x48.at(0).toImage();
    for (int i = 0; i < j.lvModelos->count(); ++i)
      QCOMPARE(j.lvModelos->item(i)->icon().pixmap(48, 48).toImage(), icone);
    j.show();
    QVERIFY(QTest::qWaitForWindowExposed(&j));
    Capturar(j, varias ? "exportar-varias" : "exportar-uma");
    QCOMPARE(j.lvModelos->currentRow(), 0);
    QVERIFY(j.lvModelos->item(0)->isSelected());
    QCOMPARE(j.modelo(), 0);
    QCOMPARE(j.focusWidget(), j.lvModelos);

    // A click beside every item: no choice, and "Exportar" refuses.
    const QRect ultimo = j.lvModelos->visualItemRect(j.lvModelos->item(1));
    // The click lands 40 px to the right of the last item, on empty viewport space, which clears
    // the choice.
    QTest::mouseClick(j.lvModelos->viewport(), Qt::LeftButton, {},
                      QPoint(ultimo.right() + 40, ultimo.center().y()));
    QCOMPARE(j.modelo(), -1);
    QVERIFY(!j.btExportar->isEnabled());
    // The slot is called directly because the disabled button would ignore a click. This checks
    // that the slot itself still refuses.
    j.btExportarClick();
    const auto m = dialogos_->mensagens();
    QCOMPARE(Textos(m), QStringList{"Nenhum modelo selecionado!!"});
    QCOMPARE(m[0].icone, QMessageBox::Critical);
    QVERIFY(m[0].titulo.startsWith("Brivana [Versão: "));
    QVERIFY(j.isVisible());
    // The refusal leaves the dialog open and unanswered.
    QCOMPARE(j.result(), int(QDialog::Rejected));

    QTest::mouseClick(j.lvModelos->viewport(), Qt::LeftButton, {}, ultimo.center());
    QCOMPARE(j.modelo(), 1);
    QVERIFY(j.btExportar->isEnabled());
    // Hiding and showing again keeps row 1, unlike the first showing, which picked row 0.
    j.hide();
    j.show();
    QCOMPARE(j.modelo(), 1);
    QCOMPARE(j.lvModelos->currentRow(), 1);
  }

  void listaDeModelos_data() {
    QTest::addColumn<bool>("pastaExiste");
    QTest::addColumn<QStringList>("itens");
    // A missing folder still lists the blank workbook, and only that.
    QTest::newRow("pasta ausente") << false << QStringList{"Pasta de trabalho em branco (Padrão)"};
    QTest::newRow("modelos") << true
                             << QStringList{"Pasta de trabalho em branco (Padrão)", "b", "Modelo"};
  }

  // Only the visible template files, by name without extension, sorted ignoring case.
  void listaDeModelos() {
    QFETCH(bool, pastaExiste);
    QFETCH(QStringList, itens);
    QString pasta = modelos_->filePath("ausente/");
    if (pastaExiste) {
      pasta = pastas_.modelos;
      // Each name tests one rule: the uppercase ".XLTM" is accepted, the dot file is hidden, the
      // ".txt" is not a template, and the folder "x.xltx" is not a file. Sorting ignores case, so
      // "b" comes before "Modelo", with the blank workbook always first.
      for (const char* nome : {"Modelo.XLTM", "b.xltx", ".oculto.xltx", "notas.txt"}) {
        QFile arquivo(QDir(pasta).filePath(nome));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
      }
      QVERIFY(QDir(pasta).mkdir("x.xltx"));
    }
    const TfrmExportarExcel j(*p_, pasta, false, nullptr);
    QStringList lidos;
    for (int i = 0; i < j.lvModelos->count(); ++i) lidos << j.lvModelos->item(i)->text();
    QCOMPARE(lidos, itens);
  }

  // One trial: the save dialog proposes its name in the exports folder (created for it); No
  // leaves the file written and nothing opened.
  void umaAmostragem() {
    auto c = Consulta({1});
    // Row 1 of the grid is trial 7.
    QCOMPARE(c->selecionadas(), QList<qint64>{7});
    QVERIFY(!QDir(ExportadosEsperados()).exists());
    QStringList titulos;
    ContadorDePinturas contador;
    int pinturasAteAPergunta = 0;
    // At the save dialog the exports folder must already exist, and counting of the progress bar's
    // paints starts there. At the question the bar must be hidden, and the count so far is kept.
    dialogos_->aoMostrar([&](const Chamada& chamada) {
      if (chamada.tipo == Tipo::SalvarArquivo) {
        QVERIFY(QDir(ExportadosEsperados()).exists());
        p_->frmProgBar().installEventFilter(&contador);
      }
      if (chamada.tipo == Tipo::Mensagem) {
        QVERIFY(!p_->frmProgBar().isVisible());
        pinturasAteAPergunta = contador.pinturas;
      }
    });
    EscolherEExportar(0);
    // The answer has no extension, yet the file ends up as "Brivana-Amostragem7.xlsx", so the
    // export adds ".xlsx".
    dialogos_->responder(ExportadosEsperados() + "Brivana-Amostragem7");
    dialogos_->responder(int(QMessageBox::No));
    ExportarParaExcel(ambiente(), *c);

    const auto& chamadas = dialogos_->chamadas();
    QCOMPARE(chamadas.size(), 2);
    QCOMPARE(chamadas[0].tipo, Tipo::SalvarArquivo);
    QCOMPARE(chamadas[0].texto, ExportadosEsperados() + "Brivana-Amostragem7");
    QCOMPARE(chamadas[0].filtro, kFiltro);
    // Asking about an existing file is left to the save dialog.
    QVERIFY(chamadas[0].perguntarSeExiste);
    QCOMPARE(chamadas[1].texto, QString("Deseja exibir a Planilha exportada?"));
    QCOMPARE(chamadas[1].titulo, QString("Brivana"));
    QCOMPARE(chamadas[1].icone, QMessageBox::Question);
    QCOMPARE(chamadas[1].botoes, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(exibidor_->chamadas.isEmpty());
    QCOMPARE(Exportados(), QStringList{"Brivana-Amostragem7.xlsx"});
    const QJsonObject lida = LeitorIndependente::ler(ExportadosEsperados() + Exportados()[0]);
    QCOMPARE(lida["planilhas"].toArray().size(), 1);
    QCOMPARE(lida["planilhas"].toArray()[0].toString(), QString("Amostragem 7"));
    ConferirAmostragem(lida, "Amostragem 7", 7);
    QCOMPARE(Valor(lida, "Amostragem 7", "B3"), QString("ANA"));
    QCOMPARE(Valor(lida, "Amostragem 7", "F3"),
             QString("INDIVIDUAL"));  // the group 0 of every base
    // Trial 7 has an empty LateralP1, so the heading ends in "/ ".
    QCOMPARE(Valor(lida, "Amostragem 7", "C5"), QString("Força 1 / "));
    // The export must leave the data module's controls enabled again once it finishes.
    QVERIFY(!p_->dm().qAvaliacoesDados().controlsDisabled());
    // The bar is seen to move while the sheet is written, not only once it is done.
    QVERIFY2(pinturasAteAPergunta >= 10, qPrintable(QString::number(pinturasAteAPergunta)));
  }

  void tresAmostragens_data() {
    QTest::addColumn<int>("resposta");
    QTest::newRow("não exibir") << int(QMessageBox::No);
    QTest::newRow("exibir") << int(QMessageBox::Yes);
  }

  // Three trials into the chosen folder, one file each with its own trial; the progress names
  // each trial; the sample grid is told once, at the end; Yes hands all three files over.
  void tresAmostragens() {
    QFETCH(int, resposta);
    auto c = Consulta({0, 1, 2});
    QCOMPARE(c->selecionadas(), QList<qint64>({5, 7, 9}));
    QTemporaryDir escolhida;
    QStringList legendas;
    TfrmProgBar& progresso = p_->frmProgBar();
    // A foreign title first, so the first recorded change must be to "" before the per-trial
    // captions appear.
    progresso.setWindowTitle("de outra tarefa");
    QObject legenda;
    connect(&progresso, &QWidget::windowTitleChanged, &legenda,
            [&](const QString& t) { legendas << t; });
    QSignalSpy reinicios(c->dbResultados->model(), &QAbstractItemModel::modelReset);
    NaJanela<TfrmExportarExcel>([&](TfrmExportarExcel& j) {
      // Cleared once the export window shows, so resets caused by the selection clicks are not
      // counted.
      reinicios.clear();
      j.btExportar->click();
    });
    dialogos_->responder(escolhida.path());
    dialogos_->responder(resposta);
    ExportarParaExcel(ambiente(), *c);

    const auto& chamadas = dialogos_->chamadas();
    QCOMPARE(chamadas.size(), 2);
    QCOMPARE(chamadas[0].tipo, Tipo::EscolherPasta);
    QCOMPARE(chamadas[0].titulo, QString("Exportar Amostragens..."));
    QCOMPARE(chamadas[0].explicacao, kTextoPasta);
    // The folder dialog opens in the exports folder, yet with three trials nothing is written
    // there.
    QCOMPARE(chamadas[0].texto, ExportadosEsperados());
    QCOMPARE(chamadas[1].texto, QString("Deseja exibir as Planilhas exportadas?"));
    QCOMPARE(legendas, QStringList({"", "Exportando... (1 de 3)", "Exportando... (2 de 3)",
                                    "Exportando... (3 de 3)"}));
    QCOMPARE(reinicios.size(), 1);
    const QStringList nomes = {"Brivana-Amostragem5.xlsx", "Brivana-Amostragem7.xlsx",
                               "Brivana-Amostragem9.xlsx"};
    QCOMPARE(QDir(escolhida.path()).entryList(QDir::Files, QDir::Name), nomes);
    QVERIFY(Exportados().isEmpty());
    for (qint64 t : {5, 7, 9}) {
      const QJsonObject lida = LeitorIndependente::ler(
          escolhida.filePath(QStringLiteral("Brivana-Amostragem%1.xlsx").arg(t)));
      ConferirAmostragem(lida, QStringLiteral("Amostragem %1").arg(t), t);
      if (t == 5) {
        QCOMPARE(Linhas(lida, "Amostragem 5", 1, 4), kCabecalho5);
        GuardarParaOlhar(escolhida.filePath("Brivana-Amostragem5.xlsx"),
                         "exportada-em-branco.xlsx");
      }
      // Trial 9 was stored with "Esquerda e Direita" for platform 1, and force 1 must show as
      // "Direita".
      if (t == 9) QCOMPARE(Valor(lida, "Amostragem 9", "C5"), QString("Força 1 / Direita"));
    }
    QStringList esperados;
    for (const QString& nome : nomes) esperados << QDir(escolhida.path()).filePath(nome);
    if (resposta == QMessageBox::Yes)
      QCOMPARE(exibidor_->chamadas, QList<QStringList>{esperados});
    else
      QVERIFY(exibidor_->chamadas.isEmpty());
  }

  // Cancelling the folder dialog brings the window back as it was; nothing is written.
  void cancelarPastaVoltaAJanela() {
    QVERIFY(!FazerModelo("Relatorio.xltx", "Entrada de Dados").isEmpty());
    auto c = Consulta({0, 2});
    // Row 1 is the Relatorio template, so the test can check that the choice survives going back
    // to the window.
    EscolherEExportar(1);
    bool voltou = false;
    // When the folder dialog is shown, the export window is expected to open again with the
    // earlier choice. Its handler is registered from inside this hook.
    dialogos_->aoMostrar([&](const Chamada& chamada) {
      if (chamada.tipo != Tipo::EscolherPasta) return;
      NaJanela<TfrmExportarExcel>([&](TfrmExportarExcel& j) {
        voltou = true;
        QCOMPARE(j.lvModelos->currentRow(), 1);
        QCOMPARE(j.modelo(), 1);
        j.btCancelar->click();
      });
    });
    // An empty answer cancels the folder dialog.
    dialogos_->responder(QString());
    ExportarParaExcel(ambiente(), *c);
    QVERIFY(voltou);
    // The folder dialog is the only dialog; no question follows the cancel.
    QCOMPARE(dialogos_->chamadas().size(), 1);
    QVERIFY(Exportados().isEmpty());
    QVERIFY(exibidor_->chamadas.isEmpty());
  }

  // A file already under the trial's name is replaced, export after export, without a question
  // of the program's own.
  void exportarDuasVezesSubstitui() {
    // A file that is not a workbook already sits under the trial's name before the first export.
    QVERIFY(QDir().mkpath(ExportadosEsperados()));
    QFile velho(ExportadosEsperados() + "Brivana-Amostragem7.xlsx");
    QVERIFY(velho.open(QIODevice::WriteOnly));
    velho.write("não sou uma pasta de trabalho");
    velho.close();
    auto c = Consulta({1});
    for (int vez = 0; vez < 2; ++vez) {
      // Recorded calls are cleared each round, so the second round is checked on its own.
      dialogos_->limpar();
      EscolherEExportar(0);
      // This time the answer carries the extension, and no second ".xlsx" is expected.
      dialogos_->responder(ExportadosEsperados() + "Brivana-Amostragem7.xlsx");
      dialogos_->responder(int(QMessageBox::No));
      ExportarParaExcel(ambiente(), *c);
      QCOMPARE(Textos(dialogos_->mensagens()), QStringList{"Deseja exibir a Planilha exportada?"});
      QCOMPARE(Exportados(), QStringList{"Brivana-Amostragem7.xlsx"});
      ConferirAmostragem(LeitorIndependente::ler(ExportadosEsperados() + Exportados()[0]),
                         "Amostragem 7", 7);
    }
  }

  void falhaNoMeio_data() {
    QTest::addColumn<bool>("limitarTamanho");
    QTest::newRow("pasta somente leitura") << false;
    // A file-size limit fails the second, larger file midway, as a full disk would.
    QTest::newRow("disco cheio") << true;
  }

  // A save that fails stops the export there: the files saved before remain, the older file
  // under the failing name is intact, the user reads the engine's reason, nothing is offered.
  void falhaNoMeio() {
    QFETCH(bool, limitarTamanho);
    QTemporaryDir escolhida;
    QFile velho(escolhida.filePath("Brivana-Amostragem7.xlsx"));
    QVERIFY(velho.open(QIODevice::WriteOnly));
    velho.write("o arquivo anterior");
    velho.close();
    auto c = Consulta({0, 1, 2});
    const QFileDevice::Permissions aberta =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    // The current file-size limit is saved so every path below can restore it.
    rlimit anterior{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &anterior), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    const auto sinalAnterior = std::signal(SIGXFSZ, SIG_IGN);
    if (!limitarTamanho) {
      QVERIFY(
          QFile::setPermissions(escolhida.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
      // If the folder is still writable, as for root, permissions are restored before skipping,
      // because the read-only case cannot be staged.
      if (access(QFile::encodeName(escolhida.path()).constData(), W_OK) == 0) {
        QVERIFY(QFile::setPermissions(escolhida.path(), aberta));
        QSKIP("this user writes into read-only folders (root)");
      }
    }
    NaJanela<TfrmExportarExcel>([&](TfrmExportarExcel& j) {
      if (limitarTamanho) {
        rlimit limite = anterior;
        // The limit is set only once the export window shows, so the preparation above is not
        // bounded by it.
        limite.rlim_cur = 12 * 1024;  // trial 5 fits, trial 7 does not
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
      }
      j.btExportar->click();
    });
    dialogos_->aoMostrar([&](const Chamada& chamada) {
      if (chamada.tipo != Tipo::Mensagem) return;
      // Restored as soon as the error is shown, so whatever runs after the message is no longer
      // bounded.
      QCOMPARE(setrlimit(RLIMIT_FSIZE, &anterior), 0);
      QVERIFY(!p_->frmProgBar().isVisible());
    });
    dialogos_->responder(escolhida.path());
    // Ok dismisses the error message.
    dialogos_->responder(int(QMessageBox::Ok));
    ExportarParaExcel(ambiente(), *c);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &anterior), 0);
    std::signal(SIGXFSZ, sinalAnterior);
    QVERIFY(QFile::setPermissions(escolhida.path(), aberta));

    const auto m = dialogos_->mensagens();
    QCOMPARE(m.size(), 1);
    // In the read-only case the very first file, trial 5, fails. With the size limit trial 5 is
    // saved and trial 7 fails.
    QVERIFY2(m[0].texto.contains(limitarTamanho ? "Brivana-Amostragem7.xlsx"
                                                : "Brivana-Amostragem5.xlsx"),
             qPrintable(m[0].texto));
    QCOMPARE(m[0].icone, QMessageBox::Critical);
    QVERIFY(exibidor_->chamadas.isEmpty());
    QVERIFY(velho.open(QIODevice::ReadOnly));
    // The failing save must leave the older file's bytes unchanged.
    QCOMPARE(velho.readAll(), QByteArray("o arquivo anterior"));
    const QStringList esperados =
        limitarTamanho ? QStringList{"Brivana-Amostragem5.xlsx", "Brivana-Amostragem7.xlsx"}
                       : QStringList{"Brivana-Amostragem7.xlsx"};
    // Hidden files are listed so that a leftover partial file would also break the comparison.
    QCOMPARE(QDir(escolhida.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), esperados);
    if (limitarTamanho)
      ConferirAmostragem(LeitorIndependente::ler(escolhida.filePath("Brivana-Amostragem5.xlsx")),
                         "Amostragem 5", 5);
    QVERIFY(!p_->dm().qAvaliacoesDados().controlsDisabled());
    QVERIFY(!p_->frmProgBar().isVisible());
  }

  void modeloSemEntradaDeDados() {
    // The sheet name ends in a space, so the template has no data-entry sheet and the export stops
    // with kSemEntrada.
    QVERIFY(!FazerModelo("Errado.xltx", "Entrada de Dados ").isEmpty());
    auto c = Consulta({1});
    EscolherEExportar(1);
    ExportarParaExcel(ambiente(), *c);
    const auto& chamadas = dialogos_->chamadas();
    QCOMPARE(Textos(chamadas), QStringList{kSemEntrada});
    QCOMPARE(chamadas[0].icone, QMessageBox::Critical);
    QCOMPARE(chamadas[0].titulo, QString("Brivana"));
    QVERIFY(Exportados().isEmpty());
  }

  // The template's data-entry sheet receives the trial; its other sheets stay as they were.
  void modeloGuardaAsOutrasPlanilhas() {
    // The uppercase "ENTRADA DE DADOS" is accepted where the trailing-space name was not, so the
    // sheet name is matched ignoring case.
    QVERIFY(!FazerModelo("Relatorio.xltm", "ENTRADA DE DADOS").isEmpty());
    auto c = Consulta({0});
    EscolherEExportar(1);
    dialogos_->responder(ExportadosEsperados() + "Brivana-Amostragem5.xlsx");
    dialogos_->responder(int(QMessageBox::No));
    ExportarParaExcel(ambiente(), *c);
    QCOMPARE(Exportados(), QStringList{"Brivana-Amostragem5.xlsx"});
    const QJsonObject lida = LeitorIndependente::ler(ExportadosEsperados() + Exportados()[0]);
    QCOMPARE(lida["planilhas"].toArray(),
             QJsonArray({"Capa", "ENTRADA DE DADOS", QString::fromUtf8("Cálculos")}));
    QCOMPARE(Linhas(lida, "ENTRADA DE DADOS", 1, 4), kCabecalho5);
    GuardarParaOlhar(ExportadosEsperados() + Exportados()[0], "exportada-com-modelo.xlsx");
    ConferirAmostragem(lida, "ENTRADA DE DADOS", 5);
    // V1 lies outside columns A to T, so Linhas did not see it. It is checked here to show the
    // template's own cell was kept.
    QCOMPARE(Valor(lida, "ENTRADA DE DADOS", "V1"), QString("fica"));
    QCOMPARE(Valor(lida, "Capa", "A1"), QString("Relatório de saltos"));
    // The formula in the other sheet survives as text, still pointing at the data sheet.
    QCOMPARE(Valor(lida, QString::fromUtf8("Cálculos"), "B1"),
             QString("=MAX('ENTRADA DE DADOS'!G8:G100000)"));
  }

  void exportacaoAutomatica_data() {
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<QStringList>("planilhas");
    QTest::newRow("em branco") << "Pasta de trabalho em branco (Padrão)"
                               << QStringList{"Amostragem 9"};
    QTest::newRow("modelo") << "Relatorio.xltx"
                            << QStringList{"Capa", "Entrada de Dados", "Cálculos"};
  }

  // The trial stored last goes to its fixed file in the exports folder with the set-up's
  // template; the question comes while the progress window is still shown.
  void exportacaoAutomatica() {
    QFETCH(QString, modelo);
    QFETCH(QStringList, planilhas);
    QVERIFY(!FazerModelo("Relatorio.xltx", "Entrada de Dados").isEmpty());
    // The cursor is moved to the first trial, yet trial 9 is the one exported, so the choice
    // follows the last stored trial and not the current row.
    p_->dm().qAvaliacoes().first();
    bool progressoVisivel = false;
    QString legenda;
    // Records the progress window's state at the moment the question is shown.
    dialogos_->aoMostrar([&](const Chamada&) {
      progressoVisivel = p_->frmProgBar().isVisible();
      legenda = p_->frmProgBar().windowTitle();
    });
    dialogos_->responder(int(QMessageBox::Yes));
    ExportarUltimaAmostragem(ambiente(), modelo, nullptr);
    QCOMPARE(Textos(dialogos_->mensagens()), QStringList{"Deseja exibir a Planilha exportada?"});
    QVERIFY(progressoVisivel);
    QCOMPARE(legenda, QString("Exportando para Excel..."));
    QVERIFY(!p_->frmProgBar().isVisible());
    QCOMPARE(Exportados(), QStringList{"Brivana-Amostragem9.xlsx"});
    const QString arquivo = ExportadosEsperados() + "Brivana-Amostragem9.xlsx";
    QCOMPARE(exibidor_->chamadas, QList<QStringList>{{arquivo}});
    const QJsonObject lida = LeitorIndependente::ler(arquivo);
    QCOMPARE(lida["planilhas"].toArray(), QJsonArray::fromStringList(planilhas));
    // A blank workbook holds the trial in its only sheet, and a template holds it in its second
    // sheet.
    ConferirAmostragem(lida, planilhas.size() == 1 ? planilhas[0] : planilhas[1], 9);
  }

  // LibreOffice opens an exported file as it is: converted headless, its rows come out whole.
  void libreOfficeAbreAExportada() {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) QSKIP("LibreOffice (soffice) is not installed");
    dialogos_->responder(int(QMessageBox::No));
    ExportarUltimaAmostragem(ambiente(), "Pasta de trabalho em branco (Padrão)", nullptr);
    const QString arquivo = ExportadosEsperados() + "Brivana-Amostragem9.xlsx";
    QTemporaryDir saida;
    QProcess conversao;
    conversao.start(soffice, {"--headless", "--norestore", "--convert-to",
                              "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,"
                              "false,false",
                              "--outdir", saida.path(), arquivo});
    // The conversion may take up to 240 s.
    QVERIFY(conversao.waitForFinished(240000));
    QCOMPARE(conversao.exitCode(), 0);
    QFile csv(saida.filePath("Brivana-Amostragem9.csv"));
    QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(conversao.readAllStandardError()));
    const QStringList linhas = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
    // At least 108 lines, because trial 9's 101 samples start at row 8.
    QVERIFY(linhas.size() >= 8 + 101 - 1);
    // Index 2 is row 3, the header values, and index 4 below is row 5, the column headings.
    QVERIFY2(linhas[2].startsWith("9,JOSÉ APARECIDO DOS S,Zé,Voleibol"), qPrintable(linhas[2]));
    QVERIFY2(linhas[4].startsWith("Amostra,Tempo,Força 1 / Direita,Força 2 / Esquerda"),
             qPrintable(linhas[4]));
  }
};

BRIVANA_GUI_TEST_MAIN(TstExportarExcel)
#include "tst_exportarexcel.moc"
