// The settings file, the in-memory platform settings and the kept set-up choices.
#include <QtTest>

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>

#include "core/settings/ArquivoConfiguracao.h"
#include "core/settings/ChavesConfiguracao.h"
#include "core/settings/EscolhasAmostragem.h"
#include "core/settings/ParametrosPlataformas.h"
#include "support/AmbienteDeTeste.h"

namespace {

QString Caminho() {
  return AmbienteDeTeste::casa() + "/brivana.conf";
}

void Escrever(const QByteArray& bytes) {
  QFile f(Caminho());
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray Ler() {
  QFile f(Caminho());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TstConfiguracao : public QObject {
  Q_OBJECT

 private slots:
  void init() { AmbienteDeTeste::novaCasa(); }

  // Each row is one line placed under [Parametros], the field it should reach and the expected
  // value. Decimals take a comma, so "2.5", "1.000,5", empty text, "abc" and "inf" all leave the
  // IDC default of 1.0. Any nonzero integer is true for a boolean, and text is false. Keys match
  // without regard to case. BackupCont is held to 0..255, so 300 reads as 255 and -4 reads as 0.
  void leituraDeValores_data() {
    QTest::addColumn<QByteArray>("linha");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QVariant>("esperado");
    QTest::newRow("decimal com virgula") << QByteArray("IDCP1=2,5") << "idc" << QVariant(2.5);
    QTest::newRow("decimal com ponto vale o padrao")
        << QByteArray("IDCP1=2.5") << "idc" << QVariant(1.0);
    QTest::newRow("milhar com ponto vale o padrao")
        << QByteArray("IDCP1=1.000,5") << "idc" << QVariant(1.0);
    QTest::newRow("decimal negativo") << QByteArray("IDCP1=-12,250") << "idc" << QVariant(-12.25);
    QTest::newRow("decimal com espacos") << QByteArray("IDCP1 =  3,000 ") << "idc" << QVariant(3.0);
    QTest::newRow("decimal vazio") << QByteArray("IDCP1=") << "idc" << QVariant(1.0);
    QTest::newRow("decimal texto") << QByteArray("IDCP1=abc") << "idc" << QVariant(1.0);
    QTest::newRow("decimal infinito") << QByteArray("IDCP1=inf") << "idc" << QVariant(1.0);
    QTest::newRow("booleano 7") << QByteArray("P2Ativa=7") << "p2" << QVariant(true);
    QTest::newRow("booleano -1") << QByteArray("P2Ativa=-1") << "p2" << QVariant(true);
    QTest::newRow("booleano 0") << QByteArray("P2Ativa=0") << "p2" << QVariant(false);
    QTest::newRow("booleano texto") << QByteArray("P2Ativa=sim") << "p2" << QVariant(false);
    QTest::newRow("chave sem distinguir caixa")
        << QByteArray("p2ativa=1") << "p2" << QVariant(true);
    QTest::newRow("contador acima de 255")
        << QByteArray("BackupCont=300") << "backup" << QVariant(255);
    QTest::newRow("contador negativo") << QByteArray("BackupCont=-4") << "backup" << QVariant(0);
    QTest::newRow("contador") << QByteArray("BackupCont=12") << "backup" << QVariant(12);
  }
  // Only LerParametrosInicio runs here, and it already fills IDC, Ativa and BackupCont; the tipo
  // column picks the single field that is compared, and the other two checks are skipped.
  void leituraDeValores() {
    QFETCH(QByteArray, linha);
    QFETCH(QString, tipo);
    QFETCH(QVariant, esperado);
    // The row's line sits alone under the section header with Windows line endings, which the
    // reader has to accept.
    Escrever("[Parametros]\r\n" + linha + "\r\n");
    ParametrosPlataformas p;
    LerParametrosInicio(ArquivoConfiguracao(Caminho()), &p);
    if (tipo == "idc") QCOMPARE(p.plataforma(1).IDC, esperado.toDouble());
    if (tipo == "p2") QCOMPARE(p.plataforma(2).Ativa, esperado.toBool());
    if (tipo == "backup") QCOMPARE(int(p.BackupCont), esperado.toInt());
  }

  // The QVariant's type in each row decides which typed reader padroesDasChaves calls, so 5 must
  // stay an int and 1.0 a double.
  void padroesDasChaves_data() {
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QVariant>("padrao");
    QTest::newRow("P1Ativa") << "P1Ativa" << QVariant(true);
    QTest::newRow("P2Ativa") << "P2Ativa" << QVariant(false);
    QTest::newRow("IDCP2") << "IDCP2" << QVariant(1.0);
    QTest::newRow("CargaP1") << "CargaP1" << QVariant(0.0);
    QTest::newRow("btTaraP2") << "btTaraP2" << QVariant("Tara");
    QTest::newRow("LateralP1") << "LateralP1" << QVariant("Única");
    QTest::newRow("LateralP2") << "LateralP2" << QVariant("Inativa");
    QTest::newRow("UltimaLateralP1") << "UltimaLateralP1" << QVariant("Direita");
    QTest::newRow("UltimaLateralP2") << "UltimaLateralP2" << QVariant("Esquerda");
    QTest::newRow("SinalSonoroMC") << "SinalSonoroMC" << QVariant(true);
    QTest::newRow("DuracaoTotalTempo") << "DuracaoTotalTempo" << QVariant(5);
    QTest::newRow("TempoRegressivo") << "TempoRegressivo" << QVariant(true);
    QTest::newRow("GraficoForca3N") << "GraficoForca3N" << QVariant(true);
    QTest::newRow("GraficoForca3kgf") << "GraficoForca3kgf" << QVariant(false);
    QTest::newRow("GraficoGravidade") << "GraficoGravidade" << QVariant(false);
  }
  void padroesDasChaves() {
    QFETCH(QString, chave);
    QFETCH(QVariant, padrao);
    const ArquivoConfiguracao a(Caminho());  // no file: every key takes its default
    // Any type other than bool, int or double falls through to lerTexto, which is where the
    // QString rows go.
    switch (padrao.typeId()) {
      case QMetaType::Bool:
        QCOMPARE(a.lerBooleano(chave), padrao.toBool());
        break;
      case QMetaType::Int:
        QCOMPARE(a.lerInteiro(chave), padrao.toInt());
        break;
      case QMetaType::Double:
        QCOMPARE(a.lerDecimal(chave), padrao.toDouble());
        break;
      default:
        QCOMPARE(a.lerTexto(chave), padrao.toString());
    }
  }

  // Walks the whole key table. Names must be unique without regard to case. ProcurarChave must
  // find each entry by its upper-cased name and return that same table element. Each default text
  // must parse as its key's type: an integer for Booleano and Inteiro, and a comma decimal for
  // Decimal.
  void tabelaDeChavesCoerente() {
    QSet<QString> nomes;
    for (const ChaveConfiguracao& c : ChavesConfiguracao()) {
      const QString nome = QString::fromUtf16(c.nome);
      QVERIFY2(!nomes.contains(nome.toLower()), qPrintable(nome));
      nomes.insert(nome.toLower());
      QCOMPARE(ProcurarChave(nome.toUpper()), &c);
      const QString padrao = QString::fromUtf16(c.padrao);
      int inteiro = 0;
      double decimal = 0;
      if (c.tipo == TipoChave::Booleano || c.tipo == TipoChave::Inteiro)
        QVERIFY2(TextoParaInteiro(padrao, &inteiro), qPrintable(nome));
      if (c.tipo == TipoChave::Decimal)
        QVERIFY2(TextoParaDecimal(padrao, &decimal), qPrintable(nome));
    }
    // The table holds exactly 49 keys, so adding or removing one means changing this count.
    QCOMPARE(nomes.size(), 49);
    // An unknown name yields a null pointer rather than some fallback entry.
    QVERIFY(!ProcurarChave(u"NaoExiste"));
  }

  // Only keys inside [Parametros] count. P2Ativa=1 under [Outra] leaves the fallback false, while
  // P1Ativa=0 in the right section overrides the fallback true.
  void chaveForaDaSecaoNaoConta() {
    Escrever("[Outra]\nP2Ativa=1\n[Parametros]\nP1Ativa=0\n");
    const ArquivoConfiguracao a(Caminho());
    QCOMPARE(a.lerBooleano("P2Ativa", false), false);
    QCOMPARE(a.lerBooleano("P1Ativa", true), false);
  }

  // LerParametrosInicio leaves Lateral empty, and only LerParametrosPlataformas fills it; with no
  // file, that second call gives the table defaults for both platforms.
  void arquivoAusenteDaOsPadroesDepoisDaRecarga() {
    ParametrosPlataformas p;
    const ArquivoConfiguracao a(Caminho());
    LerParametrosInicio(a, &p);
    QVERIFY(p.plataforma(1).Lateral.isEmpty());  // sides wait for the first reload
    LerParametrosPlataformas(a, &p);
    QCOMPARE(p.plataforma(1).Ativa, true);
    QCOMPARE(p.plataforma(2).Ativa, false);
    QCOMPARE(p.plataforma(1).Lateral, QString("Única"));
    QCOMPARE(p.plataforma(2).Lateral, QString("Inativa"));
    for (int n = 1; n <= 2; ++n) {
      const ParametrosPlataforma& pl = p.plataforma(n);
      QCOMPARE(pl.HardCOM, QString());
      QCOMPARE(pl.SemPeso, 0.0);
      QCOMPARE(pl.ComPeso, 0.0);
      QCOMPARE(pl.Tara, 0.0);
      QCOMPARE(pl.IDC, 1.0);
    }
    QCOMPARE(int(p.BackupCont), 0);
    QVERIFY(!QFile::exists(Caminho()));  // reading never creates the file
  }

  // Every per-platform key, named with P1 or P2, must land in the matching field of plataforma(1)
  // or plataforma(2).
  void recargaLeCadaChaveDaPlataforma() {
    Escrever(
        "[Parametros]\nP1Ativa=0\nHardP1COM=ttyUSB0\nSemPesoP1=120,500\nComPesoP1=9000,000\n"
        "TaraP1=1,250\nIDCP1=85,125\nLateralP1=Direita\nP2Ativa=1\nHardP2COM=ttyACM1\n"
        "SemPesoP2=7,000\nComPesoP2=8,000\nTaraP2=0,500\nIDCP2=2,000\nLateralP2=Esquerda\n");
    ParametrosPlataformas p;
    LerParametrosPlataformas(ArquivoConfiguracao(Caminho()), &p);
    // Aggregate initialization assigns these values in the declaration order of
    // ParametrosPlataforma's fields, and the comparisons below only hold if that order is Ativa,
    // HardCOM, SemPeso, ComPeso, Tara, IDC, Lateral.
    const ParametrosPlataforma esperados[] = {
        {false, "ttyUSB0", 120.5, 9000.0, 1.25, 85.125, "Direita"},
        {true, "ttyACM1", 7.0, 8.0, 0.5, 2.0, "Esquerda"}};
    for (int n = 1; n <= 2; ++n) {
      const ParametrosPlataforma& lido = p.plataforma(n);
      const ParametrosPlataforma& e = esperados[n - 1];
      QCOMPARE(lido.Ativa, e.Ativa);
      QCOMPARE(lido.HardCOM, e.HardCOM);
      QCOMPARE(lido.SemPeso, e.SemPeso);
      QCOMPARE(lido.ComPeso, e.ComPeso);
      QCOMPARE(lido.Tara, e.Tara);
      QCOMPARE(lido.IDC, e.IDC);
      QCOMPARE(lido.Lateral, e.Lateral);
    }
  }

  void windows1252ELidoCerto() {
    // "Única" and "Ação €" as a Windows program writes them in its ANSI code page.
    Escrever("[Parametros]\r\nLateralP1=\xDAnica\r\nObs=A\xE7\xE3o \x80\r\n");
    const ArquivoConfiguracao a(Caminho());
    QCOMPARE(a.lerTexto("LateralP1", ""), QString("Única"));
    QCOMPARE(a.lerTexto("Obs", ""), QString("Ação €"));
  }

  // A write rewrites the whole file. Line endings become \n, and the comment line and the other
  // section are kept. The existing P1Ativa is changed where it stands, and the new IDCP1 follows
  // the existing keys. The Windows-1252 text comes out as UTF-8, and decimals get three places and
  // a comma, so 2.5 is written as "2,500". The last check shows the UTF-8 file reads back the same
  // text.
  void gravacaoEmUtf8PreservaORestante() {
    Escrever(
        "; comentario\r\n[Outra]\r\nX=1\r\n[Parametros]\r\nP1Ativa=1\r\nLateralP1=\xDAnica\r\n");
    ArquivoConfiguracao a(Caminho());
    QVERIFY(a.gravarDecimal("IDCP1", 2.5));
    QVERIFY(a.gravarBooleano("P1Ativa", false));
    QCOMPARE(Ler(), QByteArray("; comentario\n[Outra]\nX=1\n[Parametros]\nP1Ativa=0\n"
                               "LateralP1=\xC3\x9Anica\nIDCP1=2,500\n"));
    QCOMPARE(ArquivoConfiguracao(Caminho()).lerTexto("LateralP1", ""), QString("Única"));
  }

  // With no file, the first write creates one holding just the [Parametros] header and the key,
  // with the key name itself in UTF-8.
  void primeiraGravacaoCriaASecao() {
    ArquivoConfiguracao a(Caminho());
    QVERIFY(!a.leituraFalhou());  // a missing file is no failure
    QVERIFY(a.gravarTexto("Versão", "1.0.3.1"));
    QVERIFY(a.erro().isEmpty());
    QCOMPARE(Ler(), QByteArray("[Parametros]\nVers\xC3\xA3o=1.0.3.1\n"));
  }

  // Each write has to read the file from disk again before changing it. If segundo wrote from the
  // copy it loaded at construction, the HardP1COM written by primeiro would be lost.
  void gravacaoReleOArquivo() {
    // Two uses open at once: the second write must not undo the first.
    ArquivoConfiguracao primeiro(Caminho());
    ArquivoConfiguracao segundo(Caminho());
    QVERIFY(primeiro.gravarTexto("HardP1COM", "ttyUSB0"));
    QVERIFY(segundo.gravarTexto("HardP2COM", "ttyUSB1"));
    // A fresh object reads what is on disk now, not what either writer holds in memory.
    const ArquivoConfiguracao a(Caminho());
    QCOMPARE(a.lerTexto("HardP1COM", ""), QString("ttyUSB0"));
    QCOMPARE(a.lerTexto("HardP2COM", ""), QString("ttyUSB1"));
  }

  // A newline inside a value must not turn into a separate line read as a key; only the absence of
  // P2Ativa is checked, not how the value itself is stored.
  void quebraDeLinhaNaoCriaChave() {
    ArquivoConfiguracao a(Caminho());
    QVERIFY(a.gravarTexto("Obs", "linha\nP2Ativa=1"));
    QCOMPARE(ArquivoConfiguracao(Caminho()).lerBooleano("P2Ativa", false), false);
  }

  // Seeds a known file first, so its exact bytes can be compared after the failed write.
  void gravacaoInterrompidaNaoPerdeChaves() {
    ArquivoConfiguracao a(Caminho());
    QVERIFY(a.gravar({{"P1Ativa", "1"}, {"IDCP1", "85,125"}, {"HardP1COM", "ttyUSB0"}}));
    const QByteArray antes = Ler();

    // The disk "fills up" half-way through the next write.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &original), 0);
    rlimit limite = original;
    limite.rlim_cur = 16;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
    const bool gravou = a.gravarTexto("Obs", QString(200, 'x'));
    // The limit is restored before any assertion, because a failing QCOMPARE returns at once and
    // would otherwise leave later tests under the 16-byte cap.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &original), 0);

    // The write must report failure and leave the old bytes as they were.
    QVERIFY(!gravou);
    QCOMPARE(Ler(), antes);
    // Only the settings file may remain in the home folder, so nothing written on the way can be
    // left beside it.
    QCOMPARE(QDir(AmbienteDeTeste::casa()).entryList(QDir::Files), QStringList{"brivana.conf"});
  }

  // A missing parent folder makes the write fail, and erro() carries the message with the path.
  // leituraFalhou stays false because a missing file reads as empty rather than as a failure.
  void falhaDeGravacaoEInformada() {
    const QString caminho = AmbienteDeTeste::casa() + "/nao-existe/brivana.conf";
    ArquivoConfiguracao a(caminho);
    QVERIFY(!a.gravarTexto("P1Ativa", "1"));
    QCOMPARE(a.erro(), "Não foi possível gravar o arquivo de configuração: " + caminho);
    QVERIFY(!a.leituraFalhou());
  }

  // A file that is there but cannot be read. Tests run as root in CI, and root reads a file of
  // mode 0200 all the same; a folder in the file's place fails to read for root too, so it stands
  // for every unreadable file, and "de volta" is the file readable again by the time of the write
  // (a network home that came back): a write based on the failed read must still be refused.
  void arquivoIlegivelNuncaESubstituido_data() {
    QTest::addColumn<QString>("ilegivel");
    QTest::newRow("pasta no lugar do arquivo") << "pasta";
    QTest::newRow("de volta antes da gravacao") << "de volta";
    QTest::newRow("modo 0200") << "0200";
  }
  // After a failed read, the readers still hand out defaults, but every later write is refused.
  // That keeps those defaults from replacing the real content even once the file can be read
  // again.
  void arquivoIlegivelNuncaESubstituido() {
    QFETCH(QString, ilegivel);
    const QByteArray conteudo = "[Parametros]\nSemPesoP1=120,500\nIDCP1=85,125\nBackupCont=7\n";
    if (ilegivel == "0200") {
      if (geteuid() == 0) QSKIP("root reads a file of mode 0200");
      Escrever(conteudo);
      QVERIFY(QFile::setPermissions(Caminho(), QFileDevice::WriteOwner));
    } else {
      // A folder at the file's path fails to open for reading even for root, so this case runs
      // everywhere.
      QVERIFY(QDir().mkdir(Caminho()));
    }

    ArquivoConfiguracao a(Caminho());
    QVERIFY(a.leituraFalhou());
    QCOMPARE(a.erro(), "Não foi possível ler o arquivo de configuração: " + Caminho());
    // What a window would show and save back: the defaults.
    const double semPeso = a.lerDecimal("SemPesoP1");
    const int backup = a.lerInteiro("BackupCont");
    QCOMPARE(semPeso, 0.0);
    QCOMPARE(backup, 0);

    // Removes the folder and puts the real content back before writing, showing that the refusal
    // rests on the earlier failed read and not on the file's state at write time.
    if (ilegivel == "de volta") {
      QVERIFY(QDir().rmdir(Caminho()));
      Escrever(conteudo);
    }
    QVERIFY(!a.gravarDecimal("SemPesoP1", semPeso));
    QVERIFY(!a.gravar({{"BackupCont", QString::number(backup)}, {"Versão", "1.0.3.1"}}));
    // The refused writes keep the failed-read state and an error naming the path.
    QVERIFY(a.leituraFalhou());
    QVERIFY(a.erro().endsWith(Caminho()));

    // For the folder case, the folder itself must still be there, and there is no file content to
    // check.
    if (ilegivel == "pasta") {
      QVERIFY(QFileInfo(Caminho()).isDir());
      return;
    }
    // Read permission is given back so Ler and a fresh ArquivoConfiguracao can confirm the content
    // is untouched.
    QVERIFY(QFile::setPermissions(Caminho(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(Ler(), conteudo);
    QCOMPARE(ArquivoConfiguracao(Caminho()).lerDecimal("IDCP1"), 85.125);
  }

  // ContarAmostragemSalva raises BackupCont by one but stops at 255: 254 becomes 255, and a second
  // call leaves it at 255.
  void contadorDeBackupParaEm255() {
    ParametrosPlataformas p;
    p.BackupCont = 254;
    ContarAmostragemSalva(&p);
    QCOMPARE(int(p.BackupCont), 255);
    ContarAmostragemSalva(&p);
    QCOMPARE(int(p.BackupCont), 255);
  }

  // ChavePlataforma joins a field name with "P" and the platform number. The rows show three
  // placements: in front for Ativa (P1Ativa), inside for HardCOM (HardP2COM), and at the end for
  // SemPeso, IDC and Lateral.
  void chavesDasPlataformas_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("chave");
    QTest::newRow("ativa") << "Ativa" << 1 << "P1Ativa";
    QTest::newRow("porta") << "HardCOM" << 2 << "HardP2COM";
    QTest::newRow("zero") << "SemPeso" << 2 << "SemPesoP2";
    QTest::newRow("indice") << "IDC" << 1 << "IDCP1";
    QTest::newRow("lateral") << "Lateral" << 2 << "LateralP2";
  }
  void chavesDasPlataformas() {
    QFETCH(QString, nome);
    QFETCH(int, numero);
    QFETCH(QString, chave);
    QCOMPARE(ChavePlataforma(nome, numero), chave);
  }

  // Called with true, GravarEscolhasAmostragem saves the choices along with ManterDados=1. Called
  // with false, it only changes ManterDados to 0 and leaves the stored choices alone, so the file
  // equals the earlier one except for that value.
  void manterDadosFalsoNaoTocaAsEscolhas() {
    ArquivoConfiguracao a(Caminho());
    EscolhasAmostragem guardadas;
    guardadas.Avaliador = "ANA";
    guardadas.Peso = "72,5";
    guardadas.DuracaoTotal = true;
    guardadas.DuracaoTotalTempo = 30;
    guardadas.PlanilhaModelo = 2;
    QVERIFY(GravarEscolhasAmostragem(&a, true, guardadas));
    const QByteArray comEscolhas = Ler();

    EscolhasAmostragem outras;
    outras.Avaliador = "BRUNO";
    outras.Peso = "90";
    QVERIFY(GravarEscolhasAmostragem(&a, false, outras));

    const ArquivoConfiguracao depois(Caminho());
    QCOMPARE(LerManterDados(depois), false);
    QCOMPARE(QString(Ler()), QString(comEscolhas).replace("ManterDados=1", "ManterDados=0"));
    const EscolhasAmostragem lidas = LerEscolhasAmostragem(depois);
    QCOMPARE(lidas.Avaliador, QString("ANA"));
    QCOMPARE(lidas.Peso, QString("72,5"));
    QCOMPARE(lidas.DuracaoTotal, true);
    QCOMPARE(lidas.DuracaoTotalTempo, 30);
    QCOMPARE(lidas.PlanilhaModelo, 2);
  }

  // With no file, each choice takes its default from the key table.
  void escolhasAusentesTemPadroes() {
    const EscolhasAmostragem e = LerEscolhasAmostragem(ArquivoConfiguracao(Caminho()));
    QCOMPARE(e.SinalSonoroMC, true);
    QCOMPARE(e.TempoRegressivo, true);
    QCOMPARE(e.TempoRegressivoTempo, 5);
    QCOMPARE(e.DuracaoTotalTempo, 5);
    QCOMPARE(e.SinalSonoroTempoRegressivo, true);
    QCOMPARE(e.ExportarAutoExcel, false);
  }
};

BRIVANA_TEST_MAIN(TstConfiguracao)
#include "tst_configuracao.moc"
