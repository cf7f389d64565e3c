/*
 * Exercises MotorPlanilhas directly. Each test makes its own engine, adds a blank workbook or
 * opens a file, writes through the active sheet's ranges and saves. It then reads the saved file
 * back with LeitorIndependente, which runs Python with openpyxl and returns JSON keyed by sheet
 * and cell reference. Workbooks, sheets and value blocks are numbered from 1. Engine calls report
 * through Resultado, whose ok flag and erro text the tests check, often expecting the message to
 * name the bad address or file.
 */
#include <QtTest>

#include <QDir>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <limits>

#include "core/reports/FormatoNumero.h"
#include "core/reports/MotorPlanilhas.h"
#include "support/LeitorIndependente.h"

// The workbook engine on its own: what it writes must read back exactly, through a reader that
// shares nothing with it, and a failed save must never cost the user the previous file.
class TesteMotorPlanilhas : public QObject {
  Q_OBJECT

 private:
  // Created with the object and checked once in initTestCase. A data-driven test writes the same
  // file name in it for every row, so each row overwrites the file of the row before.
  QTemporaryDir pasta_;

  // Walks celulas, then the sheet, then the reference in the reader's JSON. A missing level at any
  // step gives an empty object, so an absent cell reads as {} with empty-string fields, which
  // several tests use to assert emptiness.
  static QJsonObject celula(const QJsonObject& lida, const QString& planilha, const QString& ref) {
    return lida["celulas"].toObject()[planilha].toObject()[ref].toObject();
  }

  // A blank workbook whose sheet column A holds the values, saved as arquivo.
  static Resultado gravarColuna(const QString& arquivo, const QList<ValorCelula>& valores) {
    MotorPlanilhas motor;
    // adicionar creates the workbook that planilhaAtiva and pastaAtiva below refer to, so it must
    // come first. Any failing step returns its Resultado at once, so the caller sees the first
    // error.
    if (Resultado r = motor.adicionar(); !r) return r;
    // One column, indexed from 1 like the sheet: for three values, bloco(1,1) to bloco(3,1) land
    // in A1:A3, the range built two lines below.
    BlocoValores bloco(static_cast<int>(valores.size()), 1);
    for (int i = 0; i < valores.size(); ++i) bloco(i + 1, 1) = valores[i];
    const QString faixa = QStringLiteral("A1:A%1").arg(valores.size());
    if (Resultado r = motor.planilhaAtiva()->intervalo(faixa).definirValores(bloco); !r) return r;
    return motor.pastaAtiva()->salvarComo(arquivo);
  }

 private slots:
  void initTestCase() {
    QVERIFY(pasta_.isValid());
    // A QSKIP in initTestCase skips every test of the class, including those that never call the
    // reader.
    if (!LeitorIndependente::disponivel()) QSKIP("python3-openpyxl is not installed");
  }

  // Doubles are compared by bit pattern and integers by their decimal text. 9007199254740993 is
  // 2^53 + 1, which no double can hold, so it only survives if integers are written as integers;
  // the qint64 minimum checks the far end of the negative range.
  void numerosVoltamExatos() {
    const double terco = 1.0 / 3.0;
    const QList<ValorCelula> valores = {0.1,
                                        1e-300,
                                        -0.0,
                                        terco,
                                        std::numeric_limits<double>::denorm_min(),
                                        std::numeric_limits<double>::max(),
                                        -1234567.891,
                                        1390.0,
                                        qint64(9007199254740993),
                                        std::numeric_limits<qint64>::min(),
                                        qint64(0)};
    const QString arquivo = pasta_.filePath("numeros.xlsx");
    QVERIFY(gravarColuna(arquivo, valores).ok);
    const QJsonObject lida = LeitorIndependente::ler(arquivo);
    QVERIFY(!lida.isEmpty());
    for (int i = 0; i < valores.size(); ++i) {
      const QJsonObject c = celula(lida, "Planilha1", QStringLiteral("A%1").arg(i + 1));
      // The variant's held type picks the check. 1390.0 is a double although it is whole, so it
      // must come back as real, not inteiro. Every entry here that is not a double is a qint64, so
      // the std::get below matches.
      if (const auto* d = std::get_if<double>(&valores[i])) {
        QCOMPARE(c["tipo"].toString(), QStringLiteral("real"));
        // Bit for bit: 1/3 and the sign of -0.0 included.
        QCOMPARE(c["bits"].toString().toULongLong(), std::bit_cast<quint64>(*d));
      } else {
        QCOMPARE(c["tipo"].toString(), QStringLiteral("inteiro"));
        QCOMPARE(c["valor"].toString().toLongLong(), std::get<qint64>(valores[i]));
      }
    }
  }

  void numerosNaoFinitosViramErro() {
    const QString arquivo = pasta_.filePath("nan.xlsx");
    // NaN and infinity do not fail the save; each becomes the error value #NUM! in its own cell.
    QVERIFY(gravarColuna(arquivo, {std::nan(""), std::numeric_limits<double>::infinity()}).ok);
    const QJsonObject lida = LeitorIndependente::ler(arquivo);
    QCOMPARE(celula(lida, "Planilha1", "A1")["valor"].toString(), QStringLiteral("#NUM!"));
    QCOMPARE(celula(lida, "Planilha1", "A2")["valor"].toString(), QStringLiteral("#NUM!"));
  }

  void textosChegamComoEscritos_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("lido");
    // Markup and entities must reach the file as literal text, neither interpreted nor escaped
    // twice.
    QTest::newRow("marcação") << "<b>&amp; \"aspas\" 'apóstrofo'</b>"
                              << "<b>&amp; \"aspas\" 'apóstrofo'</b>";
    QTest::newRow("acentos e emoji") << "Força, Potência — ção 🦘"
                                     << "Força, Potência — ção 🦘";
    QTest::newRow("brancos nas pontas") << "  dois antes, um depois "
                                        << "  dois antes, um depois ";
    QTest::newRow("quebras e tabulação") << "linha 1\nlinha 2\r\n\tfim"
                                         << "linha 1\nlinha 2\r\n\tfim";
    // Characters XML 1.0 cannot carry travel as the file format's _xHHHH_ escapes, which the
    // spreadsheet programs decode and openpyxl leaves as they are.
    QTest::newRow("controle") << QStringLiteral("a\x01z\x1f") << "a_x0001_z_x001F_";
    // Text that already looks like an _xHHHH_ escape gets its underscore escaped as _x005F_, so a
    // program that decodes escapes shows the original _x0041_ rather than A.
    QTest::newRow("escape literal") << "_x0041_"
                                    << "_x005F_x0041_";
    // Text beyond 32767 characters, the most one cell holds, is cut to that length and the save
    // still succeeds.
    QTest::newRow("além do limite de uma célula") << QString(40000, u'x') << QString(32767, u'x');
  }

  void textosChegamComoEscritos() {
    QFETCH(QString, texto);
    QFETCH(QString, lido);
    const QString arquivo = pasta_.filePath("texto.xlsx");
    QVERIFY(gravarColuna(arquivo, {texto}).ok);
    QString erro;
    // The reader's error text is collected so that a failed read shows why it failed.
    const QJsonObject lida = LeitorIndependente::ler(arquivo, &erro);
    QVERIFY2(!lida.isEmpty(), qPrintable(erro));
    QCOMPARE(celula(lida, "Planilha1", "A1")["valor"].toString(), lido);
  }

  void formatosNaFormaInvariante_data() {
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("gravado");
    // Formats typed with a comma for decimals and a point for thousands are stored with the two
    // separators swapped into the file's invariant form. Quoted literals and backslash-escaped
    // characters keep theirs, and bracketed sections pass through unchanged.
    QTest::newRow("tempo") << "##0,00000"
                           << "##0.00000";
    QTest::newRow("forças") << "#.##0,00"
                            << "#,##0.00";
    QTest::newRow("literal entre aspas") << "0,0\" m,s.\""
                                         << "0.0\" m,s.\"";
    QTest::newRow("moeda e cor") << "[$R$-416] #.##0,00;[Red]-#.##0,00"
                                 << "[$R$-416] #,##0.00;[Red]-#,##0.00";
    QTest::newRow("separador escapado") << "0\\,0"
                                        << "0\\,0";
  }

  void formatosNaFormaInvariante() {
    QFETCH(QString, digitado);
    QFETCH(QString, gravado);
    MotorPlanilhas motor;
    QVERIFY(motor.adicionar().ok);
    Planilha* p = motor.planilhaAtiva();
    BlocoValores bloco(1, 1);
    // The value goes in before the format, and the stored value must still read 1234.5 whatever
    // format it is given.
    bloco(1, 1) = 1234.5;
    QVERIFY(p->intervalo("C3").definirValores(bloco).ok);
    QVERIFY(p->intervalo("C3").definirFormatoNumero(digitado).ok);
    const QString arquivo = pasta_.filePath("formato.xlsx");
    QVERIFY(motor.pastaAtiva()->salvarComo(arquivo).ok);
    const QJsonObject c = celula(LeitorIndependente::ler(arquivo), "Planilha1", "C3");
    QCOMPARE(c["formato"].toString(), gravado);
    QCOMPARE(c["valor"].toString(), QStringLiteral("1234.5"));
  }

  void enderecosInvalidosFalham_data() {
    QTest::addColumn<QString>("endereco");
    QTest::newRow("linha zero") << "A0";
    // XFD and 1048576 are the last column and row the file format allows, so XFE1 and A1048577 are
    // one past them.
    QTest::newRow("além da última coluna") << "XFE1";
    QTest::newRow("além da última linha") << "A1048577";
    QTest::newRow("número antes") << "1A";
    QTest::newRow("vazio") << "";
    QTest::newRow("lixo depois") << "A1:B2x";
  }

  void enderecosInvalidosFalham() {
    QFETCH(QString, endereco);
    MotorPlanilhas motor;
    QVERIFY(motor.adicionar().ok);
    // intervalo itself returns no Resultado; the bad address is reported by the first operation on
    // the range, with the address in its message.
    Intervalo i = motor.planilhaAtiva()->intervalo(endereco);
    const Resultado r = i.definirNegrito(true);
    QVERIFY(!r.ok);
    QVERIFY(r.erro.contains(endereco));
  }

  void valoresDevemCobrirOIntervalo() {
    MotorPlanilhas motor;
    QVERIFY(motor.adicionar().ok);
    BlocoValores bloco(100, 20);
    Planilha* p = motor.planilhaAtiva();
    // The block must be at least as large as the range in both directions. A8:M107 is 100 rows by
    // 13 columns, inside the 100 by 20 block, and passes. A8:M108 needs 101 rows and A1:U1 needs
    // 21 columns, so both fail.
    QVERIFY(p->intervalo("A8:M107").definirValores(bloco).ok);
    QVERIFY(!p->intervalo("A8:M108").definirValores(bloco).ok);
    QVERIFY(!p->intervalo("A1:U1").definirValores(bloco).ok);
  }

  void nomesDePlanilhaInvalidos_data() {
    QTest::addColumn<QString>("nome");
    QTest::newRow("vazio") << "";
    // Sheet names hold at most 31 characters, so 32 is one too many.
    QTest::newRow("32 caracteres") << QString(32, u'x');
    QTest::newRow("barra") << "a/b";
    QTest::newRow("colchete") << "a[1]";
    QTest::newRow("apóstrofo no início") << "'a";
  }

  void nomesDePlanilhaInvalidos() {
    QFETCH(QString, nome);
    MotorPlanilhas motor;
    QVERIFY(motor.adicionar().ok);
    QVERIFY(!motor.planilhaAtiva()->definirNome(nome).ok);
    // A rejected name leaves the sheet with its default name, Planilha1.
    QCOMPARE(motor.planilhaAtiva()->nome(), QStringLiteral("Planilha1"));
  }

  void salvarDeNovoSubstituiOArquivo() {
    QTemporaryDir destino;
    const QString arquivo = destino.filePath("Brivana-Amostragem7.xlsx");
    QVERIFY(gravarColuna(arquivo, {QStringLiteral("primeira"), 1.5}).ok);
    // Saving again to the same path replaces the whole file. A2 from the first save must be gone,
    // and the listing, hidden files included, shows no leftover temporary or backup file.
    QVERIFY(gravarColuna(arquivo, {QStringLiteral("segunda")}).ok);
    const QJsonObject lida = LeitorIndependente::ler(arquivo);
    QCOMPARE(celula(lida, "Planilha1", "A1")["valor"].toString(), QStringLiteral("segunda"));
    QVERIFY(celula(lida, "Planilha1", "A2").isEmpty());
    QCOMPARE(QDir(destino.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Brivana-Amostragem7.xlsx"});
  }

  void salvarNumaPastaSemEscritaFalhaSemEstragarOAnterior_data() {
    QTest::addColumn<bool>("limitarTamanho");
    QTest::newRow("pasta somente leitura") << false;
    // A file-size limit fails the write midway, as a full disk would.
    QTest::newRow("escrita interrompida") << true;
  }

  void salvarNumaPastaSemEscritaFalhaSemEstragarOAnterior() {
    QFETCH(bool, limitarTamanho);
    QTemporaryDir destino;
    const QString arquivo = destino.filePath("Brivana-Amostragem7.xlsx");
    // The earlier file is saved before any limit or permission change. The failed save must leave
    // it byte for byte as read here.
    QVERIFY(gravarColuna(arquivo, {QStringLiteral("anterior")}).ok);
    QFile antes(arquivo);
    QVERIFY(antes.open(QIODevice::ReadOnly));
    const QByteArray bytesAntes = antes.readAll();
    antes.close();

    MotorPlanilhas motor;
    QVERIFY(motor.adicionar().ok);
    // Random text deflates badly, so the new file is far larger than the limit below.
    BlocoValores bloco(2000, 1);
    // A linear congruential step with a fixed seed, so the text is the same on every run; each
    // character falls between '!' and 'z'.
    quint32 semente = 12345;
    for (int i = 1; i <= 2000; ++i) {
      QString t;
      for (int k = 0; k < 40; ++k) {
        semente = semente * 1103515245u + 12345u;
        t += QChar(u'!' + (semente >> 16) % 90);
      }
      bloco(i, 1) = t;
    }
    QVERIFY(motor.planilhaAtiva()->intervalo("A1:A2000").definirValores(bloco).ok);

    Resultado r;
    if (limitarTamanho) {
      rlimit anterior{};
      QCOMPARE(getrlimit(RLIMIT_FSIZE, &anterior), 0);
      // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
      // ignored, the write fails with an error instead, and the save must report that error.
      const auto sinalAnterior = std::signal(SIGXFSZ, SIG_IGN);
      rlimit limite = anterior;
      limite.rlim_cur = 16 * 1024;
      QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
      r = motor.pastaAtiva()->salvarComo(arquivo);
      // The limit and the signal handler are restored right after the save, before the checks
      // below, so the rest of the run writes normally.
      QCOMPARE(setrlimit(RLIMIT_FSIZE, &anterior), 0);
      std::signal(SIGXFSZ, sinalAnterior);
    } else {
      QVERIFY(
          QFile::setPermissions(destino.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
      // root passes access() even on a read-only folder. The test then gives write permission
      // back, so that QTemporaryDir can delete the folder, and skips.
      if (access(QFile::encodeName(destino.path()).constData(), W_OK) == 0) {
        QVERIFY(QFile::setPermissions(destino.path(), QFileDevice::ReadOwner |
                                                          QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner));
        QSKIP("this user writes into read-only folders (root)");
      }
      r = motor.pastaAtiva()->salvarComo(arquivo);
      // Write permission is given back before the checks, so the folder can still be removed if
      // one of them fails.
      QVERIFY(QFile::setPermissions(destino.path(), QFileDevice::ReadOwner |
                                                        QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner));
    }
    QVERIFY(!r.ok);
    QVERIFY(!r.erro.isEmpty());
    // The error must name the file, and the listing must show no temporary left behind. caminho
    // stays empty because the workbook never takes a path from a failed save.
    QVERIFY(r.erro.contains("Brivana-Amostragem7.xlsx"));
    QFile depois(arquivo);
    QVERIFY(depois.open(QIODevice::ReadOnly));
    QCOMPARE(depois.readAll(), bytesAntes);
    QCOMPARE(QDir(destino.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Brivana-Amostragem7.xlsx"});
    QVERIFY(motor.pastaAtiva()->caminho().isEmpty());
  }

  void pacotesDanificadosSaoRecusados_data() {
    QTest::addColumn<QString>("conteudo");  // python building the file at sys.argv[1]; empty: none
    QTest::newRow("arquivo ausente") << "";
    QTest::newRow("texto, não zip") << "open(sys.argv[1], 'w').write('não sou um zip')";
    QTest::newRow("zip sem pasta de trabalho")
        << "z = zipfile.ZipFile(sys.argv[1], 'w'); z.writestr('[Content_Types].xml', '<Types/>')";
    // Each snippet gets the target path as sys.argv[1]. The damaged variants save a sound workbook
    // to a side file with .x appended, then copy its parts into the target, leaving out
    // xl/styles.xml or cutting xl/workbook.xml to 40 bytes.
    QTest::newRow("pasta sem estilos")
        << "w = openpyxl.Workbook(); w.save(sys.argv[1] + '.x');"
           "a = zipfile.ZipFile(sys.argv[1] + '.x'); z = zipfile.ZipFile(sys.argv[1], 'w');"
           "[z.writestr(n, a.read(n)) for n in a.namelist() if n != 'xl/styles.xml']";
    QTest::newRow("xml quebrado")
        << "w = openpyxl.Workbook(); w.save(sys.argv[1] + '.x');"
           "a = zipfile.ZipFile(sys.argv[1] + '.x'); z = zipfile.ZipFile(sys.argv[1], 'w');"
           "[z.writestr(n, a.read(n)[:40] if n == 'xl/workbook.xml' else a.read(n))"
           " for n in a.namelist()]";
  }

  void pacotesDanificadosSaoRecusados() {
    QFETCH(QString, conteudo);
    const QString arquivo = pasta_.filePath("danificado.xltx");
    // Removed first so that an earlier row's file cannot take the place of the arquivo ausente
    // case, which writes nothing.
    QFile::remove(arquivo);
    if (!conteudo.isEmpty()) {
      // With python -c, the arguments after the code become sys.argv[1] onward, so arquivo is
      // sys.argv[1].
      const int saida = QProcess::execute(
          "/usr/bin/python3", {"-c", "import sys, zipfile, openpyxl\n" + conteudo, arquivo});
      QCOMPARE(saida, 0);
    }
    MotorPlanilhas motor;
    const Resultado r = motor.abrir(arquivo);
    QVERIFY(!r.ok);
    QVERIFY(r.erro.contains(arquivo));
    // A refused file leaves no workbook open in the engine.
    QCOMPARE(motor.quantidadePastas(), 0);
  }

  void calculoGravadoNaPasta_data() {
    QTest::addColumn<bool>("manual");
    QTest::addColumn<bool>("calcular");
    QTest::addColumn<QString>("modo");
    QTest::addColumn<QString>("recalcularAoAbrir");
    QTest::newRow("automático, sem cálculo") << false << false << ""
                                             << "";
    QTest::newRow("automático, calculado") << false << true << ""
                                           << "1";
    QTest::newRow("manual, calculado") << true << true << "manual"
                                       << "1";
  }

  void calculoGravadoNaPasta() {
    QFETCH(bool, manual);
    QFETCH(bool, calcular);
    QFETCH(QString, modo);
    QFETCH(QString, recalcularAoAbrir);
    MotorPlanilhas motor;
    QVERIFY(motor.adicionar().ok);
    // Manual mode is saved as calcMode manual, and calcular() is what sets fullCalcOnLoad to 1.
    // Automatic mode writes no calcMode, which the reader gives as an empty string.
    motor.definirCalculo(manual ? ModoCalculo::Manual : ModoCalculo::Automatico);
    if (calcular) motor.calcular();
    const QString arquivo = pasta_.filePath("calculo.xlsx");
    QVERIFY(motor.pastaAtiva()->salvarComo(arquivo).ok);
    const QJsonObject calculo = LeitorIndependente::ler(arquivo)["calculo"].toObject();
    QCOMPARE(calculo["calcMode"].toString(), modo);
    QCOMPARE(calculo["fullCalcOnLoad"].toString(), recalcularAoAbrir);
  }

  void abreNaPlanilhaAtivada_data() {
    QTest::addColumn<int>("indice");
    QTest::addColumn<bool>("escrever");
    QTest::addColumn<QString>("nome");
    QTest::newRow("a primeira, intocada") << 1 << false << "Capa";
    QTest::newRow("a terceira, intocada") << 3 << false << "Cálculos";
    QTest::newRow("a segunda, escrita") << 2 << true << "Entrada de Dados";
  }

  void abreNaPlanilhaAtivada() {
    QFETCH(int, indice);
    QFETCH(bool, escrever);
    QFETCH(QString, nome);
    const QString modelo = pasta_.filePath("Ativa.xltx");
    // fazerModelo builds a template whose sheets are Capa, the named data-entry sheet and
    // Cálculos, in that order, as the indices in the data rows show.
    QVERIFY(LeitorIndependente::fazerModelo(modelo, "Entrada de Dados", "xltx"));
    MotorPlanilhas motor;
    QVERIFY(motor.abrir(modelo).ok);
    // Activate another sheet first, so the file has a selected tab to give up.
    motor.planilhaAtiva()->ativar();
    QVERIFY(motor.pastaAtiva()->salvarComo(pasta_.filePath("antes.xlsx")).ok);
    Planilha* planilha = motor.pastaAtiva()->planilha(indice);
    // Whichever sheet is activated last must be the file's active tab and its only selected one,
    // whether or not anything was written to it.
    planilha->ativar();
    if (escrever) {
      BlocoValores bloco(1, 1);
      bloco(1, 1) = QStringLiteral("escrita");
      QVERIFY(planilha->intervalo("Z99").definirValores(bloco).ok);
    }
    const QString arquivo = pasta_.filePath("ativa.xlsx");
    QVERIFY(motor.pastaAtiva()->salvarComo(arquivo).ok);
    const QJsonObject lida = LeitorIndependente::ler(arquivo);
    QCOMPARE(lida["ativa"].toString(), nome);
    QCOMPARE(lida["selecionadas"].toArray(), QJsonArray{nome});
  }

  void salvarSemNomeFalha() {
    MotorPlanilhas motor;
    QVERIFY(motor.adicionar().ok);
    // A workbook that was neither opened from a file nor saved to one has no path, so a plain
    // salvar fails.
    QVERIFY(!motor.pastaAtiva()->salvar().ok);
  }

  void fecharSalvaEExibirEntregaOsArquivos() {
    MotorPlanilhas motor;
    QStringList exibidos;
    // The displayer is replaced by a lambda that records the paths it is handed and reports
    // success.
    motor.definirExibidor([&exibidos](const QStringList& arquivos) {
      exibidos = arquivos;
      return Resultado::sucesso();
    });
    QVERIFY(motor.adicionar().ok);
    QVERIFY(motor.adicionar().ok);
    const QString a = pasta_.filePath("a.xlsx");
    const QString b = pasta_.filePath("b.xlsx");
    QVERIFY(motor.pasta(1)->salvarComo(a).ok);
    QVERIFY(motor.pasta(2)->salvarComo(b).ok);
    // exibir hands over the saved paths in workbook order: a, then b.
    QVERIFY(motor.exibir().ok);
    QCOMPARE(exibidos, (QStringList{a, b}));
    BlocoValores bloco(1, 1);
    bloco(1, 1) = QStringLiteral("depois");
    QVERIFY(motor.pasta(1)->planilha(1)->intervalo("A1").definirValores(bloco).ok);
    // fechar(1, true) saves workbook 1 to its path, a.xlsx, before closing it, which the reread A1
    // shows. Workbook 2 stays open until sair closes it.
    QVERIFY(motor.fechar(1, true).ok);
    QCOMPARE(motor.quantidadePastas(), 1);
    QCOMPARE(celula(LeitorIndependente::ler(a), "Planilha1", "A1")["valor"].toString(),
             QStringLiteral("depois"));
    motor.sair();
    QCOMPARE(motor.quantidadePastas(), 0);
    // The reported version is expected to start with 16.
    QCOMPARE(motor.versao().left(2), QStringLiteral("16"));
  }
};

QTEST_GUILESS_MAIN(TesteMotorPlanilhas)
#include "tst_motorplanilhas.moc"
