/*
 * Runs the data module TfrmDM against a real SQLite file. The areas covered are: schema creation
 * for a new path, and refusal of incomplete or foreign files without writing to them; lookup
 * fields that track other datasets; next-key computation; date storage; batched sample inserts;
 * transactions and lock waits; and shutdown errors. The helpers build numbered sample records and
 * load one trial's samples the way the browser does. Each test starts in a fresh home directory. A
 * TfrmDM is destroyed before its file is inspected or reopened, and some tests use a second SQLite
 * connection to change or lock the file from outside.
 */
#include <QtTest>

#include <QDir>
#include <QFileInfo>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <future>
#include <limits>
#include <thread>

#include "core/records/untDM.h"
#include "support/AmbienteDeTeste.h"
#include "support/ApoioBanco.h"

using namespace ApoioBanco;

namespace {

// The connection opened last in this process, learnt through SQLite's auto-extension hook, which
// runs for every connection opened: how a test reaches the data module's own connection.
sqlite3* ultimaConexao = nullptr;

// Has the signature of an SQLite auto-extension entry point and only records the handle of the
// connection being opened. Returning SQLITE_OK lets that open go on.
int LembrarConexao(sqlite3* conexao, char**, const sqlite3_api_routines*) {
  ultimaConexao = conexao;
  return SQLITE_OK;
}

}  // namespace

// The data module over a real database file: creation, checks of an existing file, the
// transactions and hooks, the derived display fields and the samples.
class TesteDM : public QObject {
  Q_OBJECT

 private:
  // Database path, rebuilt per test by init().
  QString caminho_;

  // Appends the digit (length mod 10) until the text reaches tamanho. For example, "AVALIADORA "
  // (11 characters) padded to 30 gains 1234567890123456789. Longer input is returned unchanged.
  // The lengths chosen exceed 20, so truncation of looked-up text shows.
  static QString Repetir(const QString& inicio, int tamanho) {
    QString texto = inicio;
    while (texto.size() < tamanho) texto += QString::number(texto.size() % 10);
    return texto;
  }

  // Keys run from primeira to primeira + quantidade − 1. For i = 500: Tempo 500/600 ≈ 0.8333,
  // Forca1N 1200, Forca2N −125, Forca3N 1075.
  static QVector<RegistroAmostra> Amostras(qint64 avaliacao, int quantidade, int primeira = 1) {
    QVector<RegistroAmostra> amostras;
    for (int i = primeira; i < primeira + quantidade; ++i) {
      RegistroAmostra a;
      a.Avaliacao = avaliacao;
      a.SeqAmostra = i;
      a.Tempo = i / 600.0;
      a.Forca1N = 700.0 + i;
      a.Forca2N = -0.25 * i;
      a.Forca3N = a.Forca1N + a.Forca2N;
      a.ForcaKGF = a.Forca3N / 9.81;
      a.Gravidade = 1.0 + i * 1e-6;
      amostras.append(a);
    }
    return amostras;
  }

  // Loads one trial's samples as the browser does.
  static int AmostrasDaAvaliacao(TfrmDM& dm, qint64 avaliacao) {
    // The AVALIACAO parameter selects which trial's samples the refresh loads. Returning −1 on a
    // failed refresh keeps a failure apart from a trial with zero samples.
    dm.qAvaliacoesDados().definirParametro(QStringLiteral("AVALIACAO"), avaliacao);
    if (!dm.qAvaliacoesDados().refresh()) return -1;
    return dm.qAvaliacoesDados().recordCount();
  }

 private slots:
  // The path is taken after novaCasa(), so it points into this test's new home.
  void init() {
    AmbienteDeTeste::novaCasa();
    caminho_ = AmbienteDeTeste::casa() + QStringLiteral("/brivana.db");
  }

  // On a path with no file, the module creates the schema and a single group, 0 INDIVIDUAL. The
  // samples dataset opens active and empty.
  void novoArquivoRecebeEsquemaEGrupoIndividual() {
    {
      TfrmDM dm(caminho_);
      QVERIFY2(dm.bancoDisponivel(), qPrintable(dm.resultadoAbertura().detalhe));
      QCOMPARE(dm.VersaoBanco(), 1008);
      QCOMPARE(dm.qGrupos().recordCount(), 1);
      QCOMPARE(dm.qGrupos().inteiro("Grupo"), 0);
      QCOMPARE(dm.qGrupos().texto("Nome"), QStringLiteral("INDIVIDUAL"));
      QVERIFY(dm.qAvaliacoesDados().active());
      QVERIFY(dm.qAvaliacoesDados().isEmpty());
    }
    QCOMPARE(Contar(caminho_, "GRUPOS"), 1);
    // AVALIACOESDADOS's first columns are two INTEGER columns followed by the REAL Tempo. Data is
    // stored as TEXT and RelLogo as BLOB.
    QCOMPARE(Colunas(caminho_, "AVALIACOESDADOS").mid(0, 3),
             QStringList({"Avaliacao INTEGER 1", "SeqAmostra INTEGER 2", "Tempo REAL 0"}));
    QCOMPARE(Colunas(caminho_, "AVALIADOS").first(), QStringLiteral("Avaliado INTEGER 1"));
    QCOMPARE(Colunas(caminho_, "AVALIACOES").at(3), QStringLiteral("Data TEXT 0"));
    QCOMPARE(Colunas(caminho_, "LABORATORIO").at(2), QStringLiteral("RelLogo BLOB 0"));
  }

  // The file is built with nothing named to omit, and then its groups are emptied. The first open
  // adds INDIVIDUAL and the second must not add it again, so the file holds exactly one group.
  void gruposVaziosRecebemIndividualUmaVez() {
    CriarBancoIncompleto(caminho_, QString());
    {
      SQLite::Database banco(caminho_.toStdString(), SQLite::OPEN_READWRITE);
      banco.exec("DELETE FROM GRUPOS");
    }
    for (int abertura = 0; abertura < 2; ++abertura) {
      TfrmDM dm(caminho_);
      QVERIFY(dm.bancoDisponivel());
      QCOMPARE(dm.qGrupos().recordCount(), 1);
      QCOMPARE(dm.qGrupos().texto("Nome"), QStringLiteral("INDIVIDUAL"));
    }
    QCOMPARE(Contar(caminho_, "GRUPOS"), 1);
    QCOMPARE(Consultar(caminho_, "select Nome from GRUPOS where Grupo = 0").toString(),
             QStringLiteral("INDIVIDUAL"));
  }

  // omitido names a table, or table.column, left out of the file. An empty omitido means the raw
  // conteudo is written instead: delimited text, or a zero-byte file.
  void arquivoInvalidoNaoAbreNemMuda_data() {
    QTest::addColumn<QString>("omitido");
    QTest::addColumn<QByteArray>("conteudo");
    QTest::newRow("sem tabela") << "AVALIADORES" << QByteArray();
    QTest::newRow("sem coluna") << "AVALIADOS.Apelido" << QByteArray();
    QTest::newRow("sem coluna de amostra") << "AVALIACOESDADOS.Gravidade" << QByteArray();
    QTest::newRow("não é banco") << QString() << QByteArray("Avaliado;Nome\n1;JOAO\n");
    QTest::newRow("arquivo vazio") << QString() << QByteArray("");
  }

  // Bad content is reported with falhaNaConexao false, because the connection itself opened. The
  // bytes must be unchanged even for the zero-byte file, so no schema may be laid into a file that
  // already exists.
  void arquivoInvalidoNaoAbreNemMuda() {
    QFETCH(QString, omitido);
    QFETCH(QByteArray, conteudo);
    if (omitido.isEmpty()) {
      QFile arquivo(caminho_);
      QVERIFY(arquivo.open(QIODevice::WriteOnly));
      arquivo.write(conteudo);
    } else {
      CriarBancoIncompleto(caminho_, omitido);
    }
    const QByteArray antes = ConteudoDoArquivo(caminho_);
    {
      TfrmDM dm(caminho_);
      QVERIFY(!dm.bancoDisponivel());
      // The file opened; what failed is its content, as a dataset that cannot open.
      QVERIFY(!dm.resultadoAbertura().falhaNaConexao);
      QVERIFY(!dm.resultadoAbertura().detalhe.isEmpty());
      QVERIFY(!dm.qGrupos().active());
    }
    QCOMPARE(ConteudoDoArquivo(caminho_), antes);
    // Only the database file remains, so no journal or other side file is left behind.
    QCOMPARE(QDir(AmbienteDeTeste::casa()).entryList(QDir::Files), QStringList{"brivana.db"});
  }

  void caminhoInutilizavelNaoCriaNada_data() {
    QTest::addColumn<QString>("relativo");
    QTest::newRow("pasta inexistente") << "/nao/existe/brivana.db";
    QTest::newRow("caminho vazio") << QString();
  }

  // A path inside a missing directory, and an empty path, fail at the connection. The directory
  // listing must be identical afterwards.
  void caminhoInutilizavelNaoCriaNada() {
    QFETCH(QString, relativo);
    const QDir casa(AmbienteDeTeste::casa());
    const QStringList antes = casa.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The empty row passes an empty QString, not casa.path() plus nothing, which would name the
    // home directory itself.
    TfrmDM dm(relativo.isEmpty() ? QString() : casa.path() + relativo);
    QVERIFY(!dm.bancoDisponivel());
    QVERIFY(dm.resultadoAbertura().falhaNaConexao);
    QVERIFY(!dm.qAvaliados().active());
    QCOMPARE(casa.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes);
  }

  // Only the exact upper-case "M" shows MASCULINO. Lower case, empty and null all show FEMININO,
  // while valor still returns what was stored.
  void sexoExibidoComoPalavra_data() {
    QTest::addColumn<QVariant>("sexo");
    QTest::addColumn<QString>("exibido");
    QTest::newRow("M") << QVariant("M") << "MASCULINO";
    QTest::newRow("F") << QVariant("F") << "FEMININO";
    QTest::newRow("vazio") << QVariant("") << "FEMININO";
    QTest::newRow("nulo") << QVariant() << "FEMININO";
    QTest::newRow("outro") << QVariant("m") << "FEMININO";
  }

  void sexoExibidoComoPalavra() {
    QFETCH(QVariant, sexo);
    QFETCH(QString, exibido);
    TfrmDM dm(caminho_);
    // With no row yet, the display text is empty rather than one of the two words.
    QCOMPARE(dm.qAvaliacoes().textoExibido("Sexo"), QString());
    QVERIFY(Acrescentar(dm.qAvaliacoes(), {{"Avaliacao", 1}, {"Sexo", sexo}}));
    QCOMPARE(dm.qAvaliacoes().textoExibido("Sexo"), exibido);
    QCOMPARE(dm.qAvaliacoes().valor("Sexo"), sexo);
  }

  // NomeAvaliado and Temporada come back cut to 20 characters, and so does the laboratory's
  // NomeAvaliadorPadrao. The trial's NomeAvaliador keeps all 30. The trial stores Avaliador as the
  // text "12" and still finds evaluator 12.
  void pesquisasDasAmostragens() {
    TfrmDM dm(caminho_);
    const QString nomeAvaliado = Repetir(QStringLiteral("JOSÉ DA SILVA "), 30);
    const QString nomeAvaliador = Repetir(QStringLiteral("AVALIADORA "), 30);
    QVERIFY(Acrescentar(dm.qAvaliados(), {{"Avaliado", 4},
                                          {"Nome", nomeAvaliado},
                                          {"Apelido", "ZÉ"},
                                          {"Altura", 1.8},
                                          {"Modalidade", "VÔLEI"},
                                          {"Posicao", "LÍBERO"}}));
    QVERIFY(
        Acrescentar(dm.qGrupos(),
                    {{"Grupo", 2}, {"Nome", "SUB-17"}, {"Temporada", Repetir("TEMPORADA ", 25)}}));
    QVERIFY(Acrescentar(dm.qAvaliadores(), {{"Avaliador", 12}, {"Nome", nomeAvaliador}}));
    QVERIFY(Acrescentar(dm.qAvaliacoes(),
                        {{"Avaliacao", 1}, {"Avaliado", 4}, {"Grupo", 2}, {"Avaliador", "12"}}));
    QVERIFY(Acrescentar(dm.qAvaliacoes(),
                        {{"Avaliacao", 2}, {"Avaliado", 9}, {"Grupo", 0}, {"Avaliador", "0"}}));
    QVERIFY(Acrescentar(dm.qLaboratorio(), {{"Nome", "LAB"}, {"AvaliadorPadrao", 12}}));

    Conjunto& av = dm.qAvaliacoes();
    QVERIFY(av.locate("Avaliacao", 1));
    QCOMPARE(av.texto("NomeAvaliado"), nomeAvaliado.left(20));
    QCOMPARE(av.texto("NomeAvaliador"), nomeAvaliador);
    QCOMPARE(av.texto("Apelido"), QStringLiteral("ZÉ"));
    QCOMPARE(av.texto("Modalidade"), QStringLiteral("VÔLEI"));
    QCOMPARE(av.texto("Posicao"), QStringLiteral("LÍBERO"));
    QCOMPARE(av.texto("NomeGrupo"), QStringLiteral("SUB-17"));
    QCOMPARE(av.texto("Temporada"), Repetir("TEMPORADA ", 25).left(20));
    QCOMPARE(av.textoExibido("Altura"), QStringLiteral("1,80"));
    QCOMPARE(dm.qLaboratorio().texto("NomeAvaliadorPadrao"), nomeAvaliador.left(20));

    // Unknown subject, the "0" of no evaluator and group 0 of the individual trials.
    QVERIFY(av.locate("Avaliacao", 2));
    // Trial 2 points at Avaliado 9, which does not exist. Its looked-up fields are null, so Altura
    // displays empty.
    QVERIFY(!av.valor("NomeAvaliado").isValid());
    QCOMPARE(av.textoExibido("Altura"), QString());
    QCOMPARE(av.texto("NomeAvaliador"), QString());
    QCOMPARE(av.texto("NomeGrupo"), QStringLiteral("INDIVIDUAL"));

    // Lookups follow the current contents of the other datasets.
    QVERIFY(dm.qAvaliados().locate("Avaliado", 4));
    QVERIFY(Alterar(dm.qAvaliados(), {{"Nome", "OUTRO NOME"}}));
    QVERIFY(av.locate("Avaliacao", 1));
    QCOMPARE(av.texto("NomeAvaliado"), QStringLiteral("OUTRO NOME"));
  }

  // Looked-up fields follow every change of the table they look in, also when they were read
  // just before it (a stale copy of the referenced rows would still answer then).
  void pesquisasSeguemAsMudancas_data() {
    QTest::addColumn<QString>("mudanca");
    QTest::addColumn<qint64>("avaliacao");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QVariant>("esperado");
    QTest::newRow("avaliado renomeado")
        << "renomear avaliado" << qint64(1) << "NomeAvaliado" << QVariant("OUTRO NOME");
    QTest::newRow("avaliado excluído")
        << "excluir avaliado" << qint64(1) << "NomeAvaliado" << QVariant();
    QTest::newRow("avaliado anterior excluído")
        << "excluir anterior" << qint64(1) << "NomeAvaliado" << QVariant("JOSÉ");
    QTest::newRow("avaliado incluído")
        << "incluir avaliado" << qint64(2) << "NomeAvaliado" << QVariant("MARIA");
    QTest::newRow("código do avaliado mudado")
        << "mudar código" << qint64(1) << "Apelido" << QVariant();
    QTest::newRow("grupo renomeado")
        << "renomear grupo" << qint64(1) << "NomeGrupo" << QVariant("SUB-20");
    QTest::newRow("avaliador renomeado")
        << "renomear avaliador" << qint64(1) << "NomeAvaliador" << QVariant("BEATRIZ");
    QTest::newRow("avaliados lidos de novo")
        << "reler avaliados" << qint64(1) << "Modalidade" << QVariant("FUTSAL");
    QTest::newRow("controles desligados")
        << "sem avisos" << qint64(1) << "NomeAvaliado" << QVariant("OUTRO NOME");
  }

  // The lambda answers with a marker text when the trial is not found, so a failed locate cannot
  // pass as a null lookup. The cases cover these situations: a deletion of the subject just before
  // the referenced one in key order; a change of the referenced key, which leaves trial 1 pointing
  // at nothing; a rename made while the subject dataset's controls are disabled; and a change
  // written by another connection and then re-read.
  void pesquisasSeguemAsMudancas() {
    QFETCH(QString, mudanca);
    QFETCH(qint64, avaliacao);
    QFETCH(QString, campo);
    QFETCH(QVariant, esperado);
    TfrmDM dm(caminho_);
    Conjunto& avaliados = dm.qAvaliados();
    QVERIFY(Acrescentar(avaliados, {{"Avaliado", 3}, {"Nome", "ANTÔNIO"}}));
    QVERIFY(Acrescentar(
        avaliados,
        {{"Avaliado", 4}, {"Nome", "JOSÉ"}, {"Apelido", "ZÉ"}, {"Modalidade", "VÔLEI"}}));
    QVERIFY(Acrescentar(dm.qGrupos(), {{"Grupo", 2}, {"Nome", "SUB-17"}}));
    QVERIFY(Acrescentar(dm.qAvaliadores(), {{"Avaliador", 12}, {"Nome", "ANA"}}));
    Conjunto& av = dm.qAvaliacoes();
    QVERIFY(
        Acrescentar(av, {{"Avaliacao", 1}, {"Avaliado", 4}, {"Grupo", 2}, {"Avaliador", "12"}}));
    QVERIFY(Acrescentar(av, {{"Avaliacao", 2}, {"Avaliado", 9}, {"Grupo", 0}}));
    const auto ler = [&](qint64 chave, const char* nome) {
      return av.locate("Avaliacao", chave) ? av.valor(nome) : QVariant("(sem amostragem)");
    };
    QCOMPARE(ler(1, "NomeAvaliado"), QVariant("JOSÉ"));
    QCOMPARE(ler(1, "NomeGrupo"), QVariant("SUB-17"));
    QCOMPARE(ler(1, "NomeAvaliador"), QVariant("ANA"));
    QCOMPARE(ler(2, "NomeAvaliado"), QVariant());

    if (mudanca == "renomear avaliado" || mudanca == "sem avisos") {
      if (mudanca == "sem avisos") avaliados.disableControls();
      QVERIFY(avaliados.locate("Avaliado", 4));
      QVERIFY(Alterar(avaliados, {{"Nome", "OUTRO NOME"}}));
    } else if (mudanca == "excluir avaliado" || mudanca == "excluir anterior") {
      QVERIFY(avaliados.locate("Avaliado", mudanca == "excluir avaliado" ? 4 : 3));
      QVERIFY(avaliados.remove());
    } else if (mudanca == "incluir avaliado") {
      QVERIFY(Acrescentar(avaliados, {{"Avaliado", 9}, {"Nome", "MARIA"}}));
    } else if (mudanca == "mudar código") {
      QVERIFY(avaliados.locate("Avaliado", 4));
      QVERIFY(Alterar(avaliados, {{"Avaliado", 5}}));
    } else if (mudanca == "renomear grupo") {
      QVERIFY(dm.qGrupos().locate("Grupo", 2));
      QVERIFY(Alterar(dm.qGrupos(), {{"Nome", "SUB-20"}}));
    } else if (mudanca == "renomear avaliador") {
      QVERIFY(dm.qAvaliadores().locate("Avaliador", 12));
      QVERIFY(Alterar(dm.qAvaliadores(), {{"Nome", "BEATRIZ"}}));
    } else {
      // Commits before a second connection writes the file, then refreshes the subjects so the
      // lookup sees FUTSAL.
      QVERIFY(dm.Commit());
      {
        SQLite::Database outro(caminho_.toStdString(), SQLite::OPEN_READWRITE);
        outro.exec("UPDATE AVALIADOS SET Modalidade = 'FUTSAL' WHERE Avaliado = 4");
      }
      QVERIFY(avaliados.refresh());
    }
    QCOMPARE(ler(avaliacao, qPrintable(campo)), esperado);
    // Balances the disableControls of the "sem avisos" row.
    if (avaliados.controlsDisabled()) avaliados.enableControls();
  }

  // Every trial row's Laboratorio shows the single laboratory row's name. It stays empty until
  // that row exists and follows its rename without a re-read of the trials.
  void laboratorioNomeadoApareceEmTodasAsAmostragens() {
    TfrmDM dm(caminho_);
    Conjunto& av = dm.qAvaliacoes();
    for (int i = 1; i <= 3; ++i) QVERIFY(Acrescentar(av, {{"Avaliacao", i}}));
    for (int linha = 0; linha < av.recordCount(); ++linha) {
      QCOMPARE(av.textoExibidoNaLinha(linha, av.indiceCampo("Laboratorio")), QString());
    }
    QVERIFY(Acrescentar(dm.qLaboratorio(), {{"Nome", "Laboratório de Biomecânica"}}));
    QVERIFY(Alterar(dm.qLaboratorio(), {{"Nome", "Laboratório Novo"}}));
    for (int linha = 0; linha < av.recordCount(); ++linha) {
      QCOMPARE(av.textoExibidoNaLinha(linha, av.indiceCampo("Laboratorio")),
               QStringLiteral("Laboratório Novo"));
    }
  }

  // The next key is the largest existing key plus one, or 1 on an empty table. 2147483647 gives
  // 2147483648, and 4294967301 gives 4294967302, so no 32-bit wrap occurs.
  void proximaChave_data() {
    QTest::addColumn<QList<qint64>>("chaves");
    QTest::addColumn<qint64>("proxima");
    QTest::newRow("tabela vazia") << QList<qint64>{} << qint64(1);
    QTest::newRow("1, 2 e 5") << QList<qint64>{1, 2, 5} << qint64(6);
    QTest::newRow("maior código de 32 bits")
        << QList<qint64>{std::numeric_limits<qint32>::max()} << qint64(2147483648);
    QTest::newRow("código acima de 32 bits") << QList<qint64>{1, 4294967301} << qint64(4294967302);
  }

  void proximaChave() {
    QFETCH(QList<qint64>, chaves);
    QFETCH(qint64, proxima);
    TfrmDM dm(caminho_);
    for (qint64 chave : chaves) {
      QVERIFY(Acrescentar(dm.qAvaliados(), {{"Avaliado", chave}}));
      QVERIFY(Acrescentar(dm.qAvaliadores(), {{"Avaliador", chave}}));
      QVERIFY(Acrescentar(dm.qGrupos(), {{"Grupo", chave}}));
    }
    dm.qAvaliados().first();
    QCOMPARE(ProximaChave(dm.qAvaliados(), "Avaliado"), proxima);
    // Although first() was called before, ProximaChave leaves the dataset on its last row.
    QCOMPARE(dm.qAvaliados().recNo(), dm.qAvaliados().recordCount() - 1);
    QCOMPARE(ProximaChave(dm.qAvaliadores(), "Avaliador"), proxima);
    // Group 0 always exists, so the first group of one's own also gets code 1.
    QCOMPARE(ProximaChave(dm.qGrupos(), "Grupo"), proxima);
  }

  // conjunto indexes the same dataset array that escolher builds.
  void exclusaoSobreviveAoReinicio_data() {
    QTest::addColumn<int>("conjunto");
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("tabela");
    QTest::newRow("grupo") << 1 << "Grupo"
                           << "GRUPOS";
    QTest::newRow("avaliador") << 5 << "Avaliador"
                               << "AVALIADORES";
    QTest::newRow("amostragem") << 2 << "Avaliacao"
                                << "AVALIACOES";
    QTest::newRow("avaliado") << 0 << "Avaliado"
                              << "AVALIADOS";
  }

  // Keys 7 and 8 are added and the module is closed. The module is reopened, 7 is removed and it
  // is closed again. The file count must drop by one, and a third open must find 8 but not 7.
  void exclusaoSobreviveAoReinicio() {
    QFETCH(int, conjunto);
    QFETCH(QString, chave);
    QFETCH(QString, tabela);
    const auto escolher = [&](TfrmDM& dm) -> Conjunto& {
      Conjunto* todos[] = {&dm.qAvaliados(),       &dm.qGrupos(),      &dm.qAvaliacoes(),
                           &dm.qAvaliacoesDados(), &dm.qLaboratorio(), &dm.qAvaliadores()};
      return *todos[conjunto];
    };
    {
      TfrmDM dm(caminho_);
      Conjunto& c = escolher(dm);
      c.disableControls();
      QVERIFY(c.append() && c.definir(chave, 7) && c.post());
      QVERIFY(c.append() && c.definir(chave, 8) && c.post());
      c.enableControls();
    }
    const qint64 antes = Contar(caminho_, tabela);
    {
      TfrmDM dm(caminho_);
      Conjunto& c = escolher(dm);
      QVERIFY(c.locate(chave, 7));
      // On a refused remove, ultimoErro carries the reason into the failure message.
      QVERIFY2(c.remove(), qPrintable(c.ultimoErro()));
      QVERIFY(!c.locate(chave, 7));
    }
    QCOMPARE(Contar(caminho_, tabela), antes - 1);
    TfrmDM dm(caminho_);
    QVERIFY(!escolher(dm).locate(chave, 7));
    QVERIFY(escolher(dm).locate(chave, 8));
  }

  // A QDateTime is written as ISO text with milliseconds. A bare number put in by raw SQL is read
  // as a day count, with the fraction as part of a day: the .75 of 45000.75 gives 18:00. The
  // displayed date drops the time.
  void dataHoraEmDiasLidaCorretamente() {
    const QDateTime gravada(QDate(2024, 2, 29), QTime(13, 45, 12, 345));
    {
      TfrmDM dm(caminho_);
      QVERIFY(Acrescentar(dm.qAvaliacoes(), {{"Avaliacao", 1}, {"Data", gravada}}));
      QVERIFY(Acrescentar(dm.qAvaliacoes(), {{"Avaliacao", 2}, {"Data", gravada}}));
      QVERIFY(Acrescentar(dm.qAvaliados(), {{"Avaliado", 1}, {"Nascimento", QDate(1990, 1, 1)}}));
    }
    QCOMPARE(Consultar(caminho_, "select Data from AVALIACOES where Avaliacao = 1").toString(),
             QStringLiteral("2024-02-29T13:45:12.345"));
    {
      SQLite::Database banco(caminho_.toStdString(), SQLite::OPEN_READWRITE);
      banco.exec("UPDATE AVALIACOES SET Data = 45000.75 WHERE Avaliacao = 2");
      banco.exec("UPDATE AVALIADOS SET Nascimento = 32874");
    }
    TfrmDM dm(caminho_);
    Conjunto& av = dm.qAvaliacoes();
    QVERIFY(av.locate("Avaliacao", 1));
    QCOMPARE(av.dataHora("Data"), gravada);
    QCOMPARE(av.textoExibido("Data"), QStringLiteral("29/02/2024"));
    QVERIFY(av.locate("Avaliacao", 2));
    QCOMPARE(av.dataHora("Data"), QDateTime(QDate(2023, 3, 15), QTime(18, 0)));
    QCOMPARE(av.textoExibido("Data"), QStringLiteral("15/03/2023"));
    QCOMPARE(dm.qAvaliados().dataHora("Nascimento"), QDateTime(QDate(1990, 1, 1), QTime(0, 0)));
    QCOMPARE(dm.qAvaliados().textoExibido("Nascimento"), QStringLiteral("01/01/1990"));
  }

  // acrescentarLote reports progress through the callback, and its last value equals the 1000 rows
  // written. A batch whose second row repeats SeqAmostra 5 of trial 3 must leave none of its rows,
  // not even the new 1001. The file then holds 1000 + 10 = 1010.
  void amostrasPeloCaminhoRapido() {
    const QVector<RegistroAmostra> amostras = Amostras(3, 1000);
    {
      TfrmDM dm(caminho_);
      qsizetype ultimoProgresso = 0;
      QVERIFY(dm.qAvaliacoesDados().acrescentarLote(
          amostras, [&](qsizetype gravadas) { ultimoProgresso = gravadas; }));
      QCOMPARE(ultimoProgresso, 1000);
      QVERIFY(dm.qAvaliacoesDados().acrescentarLote(Amostras(4, 10)));
      QVERIFY(dm.Commit());
      // A batch that fails part-way leaves none of its rows.
      const RegistroAmostra loteComRepetida[] = {Amostras(3, 1, 1001)[0], Amostras(3, 1, 5)[0]};
      QVERIFY(!dm.qAvaliacoesDados().acrescentarLote(loteComRepetida));
      QVERIFY(!dm.qAvaliacoesDados().ultimoErro().isEmpty());
      QVERIFY(dm.Commit());
    }
    QCOMPARE(Contar(caminho_, "AVALIACOESDADOS"), 1010);

    TfrmDM dm(caminho_);
    ConjuntoAmostras& dados = dm.qAvaliacoesDados();
    QCOMPARE(AmostrasDaAvaliacao(dm, 3), 1000);
    // Sequence numbers start at 1, so SeqAmostra 500 is amostras[499]: Forca2N = −0.25 × 500 =
    // −125, and Tempo 500/600 displays as 0,833.
    QVERIFY(dados.locate("SeqAmostra", 500));
    QCOMPARE(dados.real("Forca1N"), amostras[499].Forca1N);
    QCOMPARE(dados.real("Gravidade"), amostras[499].Gravidade);
    QCOMPARE(dados.amostra(dados.recNo()).Forca2N, -125.0);
    QCOMPARE(dados.textoExibido("Tempo"), QStringLiteral("0,833"));
    QCOMPARE(dados.textoExibido("Forca2N"), QStringLiteral("-125,00000"));
    QCOMPARE(dados.textoExibido("SeqAmostra"), QStringLiteral("500"));
    QCOMPARE(AmostrasDaAvaliacao(dm, 4), 10);

    // The browser's removal of a trial: samples and trial row, made permanent by its commit.
    QVERIFY(Acrescentar(dm.qAvaliacoes(), {{"Avaliacao", 3}}));
    QCOMPARE(AmostrasDaAvaliacao(dm, 3), 1000);
    // Removes every loaded sample of trial 3 before its trial row goes. The close and reopen then
    // show trial 3 with none, while trial 4 keeps its 10.
    QVERIFY(dados.excluirTodas());
    QVERIFY(dados.isEmpty());
    QVERIFY(dm.qAvaliacoes().locate("Avaliacao", 3));
    QVERIFY(dm.qAvaliacoes().remove());
    QVERIFY(dm.FecharBanco().ok);
    QVERIFY(dm.AbrirBanco().ok);
    QCOMPARE(AmostrasDaAvaliacao(dm, 3), 0);
    QCOMPARE(AmostrasDaAvaliacao(dm, 4), 10);
  }

  // Samples, whether batched or posted one by one, are not committed on their own: closing the
  // module drops all 1001 and leaves the dataset inactive. Posting the trial row afterwards
  // commits the batch with it.
  void amostrasSemCommitSomemAoFechar() {
    TfrmDM dm(caminho_);
    ConjuntoAmostras& dados = dm.qAvaliacoesDados();
    dados.definirParametro("AVALIACAO", 1);
    QVERIFY(dados.acrescentarLote(Amostras(1, 1000)));
    QCOMPARE(dados.recordCount(), 1000);
    QVERIFY(Acrescentar(dados, {{"Avaliacao", 1}, {"SeqAmostra", 1001}, {"Tempo", 1.5}}));
    QCOMPARE(dados.recordCount(), 1001);

    const ResultadoBanco fechado = dm.FecharBanco();
    QVERIFY(fechado.ok);
    QVERIFY(!dados.active());
    QVERIFY(dm.AbrirBanco().ok);
    QCOMPARE(AmostrasDaAvaliacao(dm, 1), 0);

    // The trial row's post commits its samples with it.
    QVERIFY(dados.acrescentarLote(Amostras(1, 1000)));
    QVERIFY(Acrescentar(dm.qAvaliacoes(), {{"Avaliacao", 1}, {"Peso", 70.0}}));
    QVERIFY(dm.FecharBanco().ok);
    QVERIFY(dm.AbrirBanco().ok);
    QCOMPARE(AmostrasDaAvaliacao(dm, 1), 1000);
  }

  // A save whose commit fails (another program reading the file holds its shared lock past the
  // wait) must leave the file, the dataset and the result in agreement, and nothing of it may
  // land with the next save that succeeds.
  void commitFalhoNaoFicaPendente_data() {
    QTest::addColumn<QString>("operacao");
    QTest::newRow("avaliado incluído") << "incluir";
    QTest::newRow("grupo renomeado") << "renomear";
    QTest::newRow("avaliador excluído") << "excluir";
    QTest::newRow("amostras e Commit") << "amostras";
  }

  // A second connection opens a transaction and reads, holding a shared lock until ROLLBACK.
  // SQLite cannot commit another connection's write while that lock is held, so each save fails
  // with a "locked" message. Each branch then checks that the dataset shows the file's state: no
  // new subject, the old group name, and the evaluator still present. The samples dataset is empty
  // too.
  void commitFalhoNaoFicaPendente() {
    QFETCH(QString, operacao);
    {
      TfrmDM dm(caminho_);
      QVERIFY(Acrescentar(dm.qGrupos(), {{"Grupo", 3}, {"Nome", "SUB-15"}}));
      QVERIFY(Acrescentar(dm.qAvaliadores(), {{"Avaliador", 5}, {"Nome", "ANA"}}));
    }
    TfrmDM dm(caminho_, 50);
    dm.qAvaliacoesDados().definirParametro("AVALIACAO", 9);
    // Loading trial 9, which has no samples, leaves the samples dataset active to receive the
    // batch.
    QVERIFY(dm.qAvaliacoesDados().refresh());

    SQLite::Database leitor(caminho_.toStdString(), SQLite::OPEN_READWRITE);
    leitor.exec("BEGIN");
    // Two groups: INDIVIDUAL and the SUB-15 written above.
    QCOMPARE(leitor.execAndGet("SELECT count(*) FROM GRUPOS").getInt(), 2);

    bool gravou = true;
    QString erro;
    if (operacao == "incluir") {
      gravou = Acrescentar(dm.qAvaliados(), {{"Avaliado", 1}, {"Nome", "JOAO"}});
      erro = dm.qAvaliados().ultimoErro();
      QVERIFY(!dm.qAvaliados().locate("Avaliado", 1));
      QVERIFY(dm.qAvaliados().isEmpty());
    } else if (operacao == "renomear") {
      QVERIFY(dm.qGrupos().locate("Grupo", 3));
      gravou = Alterar(dm.qGrupos(), {{"Nome", "SUB-17"}});
      erro = dm.qGrupos().ultimoErro();
      QVERIFY(dm.qGrupos().locate("Grupo", 3));
      QCOMPARE(dm.qGrupos().texto("Nome"), QStringLiteral("SUB-15"));
    } else if (operacao == "excluir") {
      QVERIFY(dm.qAvaliadores().locate("Avaliador", 5));
      gravou = dm.qAvaliadores().remove();
      erro = dm.qAvaliadores().ultimoErro();
      QVERIFY(dm.qAvaliadores().locate("Avaliador", 5));
    } else {
      QVERIFY(dm.qAvaliacoesDados().acrescentarLote(Amostras(9, 10)));
      QCOMPARE(dm.qAvaliacoesDados().recordCount(), 10);
      gravou = dm.Commit();
      erro = dm.conexao().ultimoErro();
      QVERIFY(dm.qAvaliacoesDados().isEmpty());
    }
    QVERIFY(!gravou);
    QVERIFY2(erro.contains("locked"), qPrintable(erro));

    // The other program lets go; the next save of the same dataset succeeds on its own.
    leitor.exec("ROLLBACK");
    if (operacao == "amostras") {
      QVERIFY(dm.Commit());
    } else {
      Conjunto& c = operacao == "incluir"    ? dm.qAvaliados()
                    : operacao == "renomear" ? dm.qGrupos()
                                             : dm.qAvaliadores();
      // The retry adds a row keyed 40 to the same dataset. The file checks that follow show it
      // carried nothing of the failed save: only the incluir case gains one subject, and that
      // subject is not JOAO.
      QVERIFY2(Acrescentar(c, {{qPrintable(c.campos()[0].nome), 40}}), qPrintable(c.ultimoErro()));
    }
    QCOMPARE(Contar(caminho_, "AVALIADOS"), operacao == "incluir" ? 1 : 0);
    QVERIFY(!Consultar(caminho_, "select Nome from AVALIADOS where Avaliado = 1").isValid());
    QCOMPARE(Consultar(caminho_, "select Nome from GRUPOS where Grupo = 3").toString(),
             QStringLiteral("SUB-15"));
    QCOMPARE(Consultar(caminho_, "select Nome from AVALIADORES where Avaliador = 5").toString(),
             QStringLiteral("ANA"));
    QCOMPARE(Contar(caminho_, "AVALIACOESDADOS"), 0);
  }

  // A lock another program lets go of within the wait delays the save instead of failing it.
  void bloqueioBreveApenasAtrasa() {
    { TfrmDM criar(caminho_); }
    // The thread takes its shared lock, signals through the promise, holds the lock 300 ms and
    // rolls back. The save starts only once the lock is held, and passes only if the module waits
    // the lock out.
    TfrmDM dm(caminho_);
    std::promise<void> travado;
    std::thread outroPrograma([&] {
      SQLite::Database leitor(caminho_.toStdString(), SQLite::OPEN_READWRITE);
      leitor.exec("BEGIN");
      static_cast<void>(leitor.execAndGet("SELECT count(*) FROM GRUPOS"));
      travado.set_value();
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      leitor.exec("ROLLBACK");
    });
    travado.get_future().wait();
    const bool gravou = Acrescentar(dm.qAvaliados(), {{"Avaliado", 1}, {"Nome", "JOAO"}});
    outroPrograma.join();
    QVERIFY2(gravou, qPrintable(dm.qAvaliados().ultimoErro()));
    QCOMPARE(Consultar(caminho_, "select Nome from AVALIADOS where Avaliado = 1").toString(),
             QStringLiteral("JOAO"));
  }

  // BEGIN EXCLUSIVE in another connection keeps the module from opening at all. The failure is
  // reported as bloqueado and as a connection failure, with the path in the message, and the file
  // is left as it was. Once the lock is released, the same path opens normally.
  void bancoBloqueadoNaAberturaNaoEArquivoErrado() {
    { TfrmDM criar(caminho_); }
    const QByteArray antes = ConteudoDoArquivo(caminho_);
    {
      SQLite::Database outro(caminho_.toStdString(), SQLite::OPEN_READWRITE);
      outro.exec("BEGIN EXCLUSIVE");
      TfrmDM dm(caminho_, 50);
      QVERIFY(!dm.bancoDisponivel());
      const ResultadoBanco& r = dm.resultadoAbertura();
      QVERIFY(r.bloqueado);
      QVERIFY(r.falhaNaConexao);
      QCOMPARE(r.detalhe, "O banco de dados está bloqueado por outro programa: " + caminho_);
      outro.exec("ROLLBACK");
    }
    QCOMPARE(ConteudoDoArquivo(caminho_), antes);
    TfrmDM dm(caminho_, 50);
    QVERIFY(dm.bancoDisponivel());
    QVERIFY(!dm.resultadoAbertura().bloqueado);
  }

  void encerramentoInformaFalhaAoDesconectar_data() {
    QTest::addColumn<bool>("desfazerFalha");
    QTest::newRow("normal") << false;
    QTest::newRow("rollback falha") << true;
  }

  void encerramentoInformaFalhaAoDesconectar() {
    QFETCH(bool, desfazerFalha);
    // sqlite3_auto_extension takes a void(*)(void) pointer, hence the cast. Registration spans
    // only the constructor, so the recorded handle is the last connection opened there. The cancel
    // returning 1 means the hook was found and removed.
    const auto lembrar = reinterpret_cast<void (*)()>(LembrarConexao);
    QCOMPARE(sqlite3_auto_extension(lembrar), SQLITE_OK);
    TfrmDM dm(caminho_);
    QCOMPARE(sqlite3_cancel_auto_extension(lembrar), 1);
    QVERIFY(ultimaConexao);
    QVERIFY(Acrescentar(dm.qAvaliados(), {{"Avaliado", 1}}));
    if (desfazerFalha) {
      // A query still running when the connection is interrupted: SQLite then refuses the
      // rollback of the uncommitted work with SQLITE_INTERRUPT.
      SQLite::Statement& pendente = dm.conexao().preparado("SELECT Avaliado FROM AVALIADOS");
      // Stepping once leaves the query running when the interrupt arrives.
      QVERIFY(pendente.executeStep());
      sqlite3_interrupt(ultimaConexao);
    }
    // A refused rollback still ends the connection and closes every dataset, but is reported as a
    // disconnection failure with a detail text. The subject row, posted earlier, is in the file in
    // both cases.
    const ResultadoBanco r = dm.Encerrar();
    QCOMPARE(r.ok, !desfazerFalha);
    QCOMPARE(r.falhaNaDesconexao, desfazerFalha);
    QCOMPARE(r.detalhe.isEmpty(), !desfazerFalha);
    QVERIFY(!r.falhaNaConexao);
    QVERIFY(!dm.conexao().conectada());
    QVERIFY(!dm.qAvaliados().active());
    QVERIFY(dm.Encerrar().ok);  // nothing left for the destructor
    QCOMPARE(Contar(caminho_, "AVALIADOS"), 1);
  }
};

BRIVANA_TEST_MAIN(TesteDM)
#include "tst_dm.moc"
