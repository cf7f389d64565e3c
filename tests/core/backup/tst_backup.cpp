/*
 * Qt Test cases for efetuarBackup and restaurarBackup. init gives each run a fresh home with
 * configuracao and Backups folders. Each case builds files with the ApoioBackup helpers, calls the
 * code under test with BancoFalso operations, then compares the recorded calls, the messages and
 * fotografar snapshots taken before and after. Disk-full cases run in a forked child capped at 1
 * MiB and report back as a "sucesso|mensagem|chamadas|aberto" string.
 */
#include <QtTest>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "ApoioBackup.h"
#include "core/backup/Backup.h"
#include "support/AmbienteDeTeste.h"

using namespace ApoioBackup;

namespace {

// The expected messages are compared exactly, so the accented text has to match the code under
// test character for character.
const QString kCaminhoInvalido = QStringLiteral("Caminho não encontrado ou inválido!");
const QString kNomeInvalido =
    QStringLiteral("Nome de arquivo inválido!\nArquivo deve ter extensão .zip");
const QString kErroBackup = QStringLiteral("Erro ao efetuar backup. Tente novamente!!");
const QString kErroRestaurar = QStringLiteral("Erro ao restaurar backup. Tente novamente!!");
// The version file's contents, ending in CRLF; kVersaoBanco is the same number as an int.
const QByteArray kVersaoAtual = "1008\r\n";
constexpr int kVersaoBanco = 1008;

}  // namespace

// Backup of the settings folder into a zip archive and its restore, checked with Python's zipfile
// as the independent reader and writer of archives, on real files in a temporary HOME.
class TesteBackup : public QObject {
  Q_OBJECT

 private:
  QString pasta_;    // the settings folder
  QString backups_;  // where archives go

  QString emConfig(const QString& nome) const { return pasta_ + '/' + nome; }
  QString emBackups(const QString& nome) const { return backups_ + '/' + nome; }

  // A settings folder as a lab has it, with things a backup must leave out.
  void prepararPastaCompleta() {
    // The size check makes sure the database really exceeds 2 MiB, so the archive holds one large
    // entry.
    QVERIFY(criarBanco(emConfig("brivana.db"), 60000));
    QVERIFY(QFileInfo(emConfig("brivana.db")).size() > 2 * 1024 * 1024);
    QVERIFY(gravar(emConfig("brivana.conf"), "[Parametros]\r\nP1Ativa=1\r\nIDCP1=1,234\r\n"));
    // Random pictures do not compress, so the archive sizes stay close to the file sizes.
    QVERIFY(gravar(emConfig("RelLogotipo.jpg"), bytesAleatorios(150000, 1)));
    QVERIFY(gravar(emConfig("RelLogotipoMarvoda.jpg"), bytesAleatorios(70000, 2)));
    QVERIFY(gravar(emConfig("FOTO.JPG"), bytesAleatorios(5000, 3)));
    // An empty picture, which esperados lists as backed up.
    QVERIFY(gravar(emConfig("vazio.jpg"), {}));
    // The hidden picture, the .txt file, the picture in a subfolder and the folder named pasta.jpg
    // are all absent from esperados, so the backup must leave them out.
    QVERIFY(gravar(emConfig(".oculta.jpg"), "escondida"));
    QVERIFY(gravar(emConfig("notas.txt"), "fora do backup"));
    QVERIFY(QDir().mkpath(emConfig("sub")));
    QVERIFY(gravar(emConfig("sub/dentro.jpg"), "em subpasta"));
    QVERIFY(QDir().mkpath(emConfig("pasta.jpg")));
  }

  // A small settings folder with a real database, as the live files a restore must protect.
  void prepararPastaPequena() {
    QVERIFY(criarBanco(emConfig("brivana.db"), 500));
    // Distinct settings content, so a replaced file can be told apart from the live one.
    QVERIFY(gravar(emConfig("brivana.conf"), "[Parametros]\r\nBackupCont=7\r\n"));
    QVERIFY(gravar(emConfig("RelLogotipo.jpg"), bytesAleatorios(3000, 9)));
  }

  // An archive like one a backup makes, with a bigger database than the live one.
  Entradas entradasValidas(const QByteArray& versao) {
    const QString banco = backups_ + "/restaurado.db";
    // 40000 rows against 500 in the live database, so a restored database differs from the live
    // one and exceeds 1 MiB (checked in the disk-full case).
    if (!criarBanco(banco, 40000)) return {};
    Entradas entradas;
    // A null versao leaves out BDVersao.dat. Callers index entradas[1] as brivana.db, which only
    // holds when the version entry is present.
    if (!versao.isNull()) entradas.append({QStringLiteral("BDVersao.dat"), versao});
    entradas.append({QStringLiteral("brivana.db"), ler(banco)});
    entradas.append({QStringLiteral("brivana.conf"), "[Parametros]\r\nP1Ativa=0\r\n"});
    entradas.append({QStringLiteral("RelLogotipo.jpg"), bytesAleatorios(20000, 4)});
    QFile::remove(banco);
    return entradas;
  }

 private slots:
  // Runs before every test function and every data row, so no case sees another's files.
  void init() {
    AmbienteDeTeste::novaCasa();
    pasta_ = AmbienteDeTeste::casa() + "/configuracao";
    backups_ = AmbienteDeTeste::casa() + "/Backups";
    QVERIFY(QDir().mkpath(pasta_));
    QVERIFY(QDir().mkpath(backups_));
  }

  void backupRecusaCaminhoOuNome_data() {
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("extensão em maiúsculas") << "Backups/Brivana1-091224.ZIP" << kNomeInvalido;
    QTest::newRow("extensão mista") << "Backups/Brivana1-091224.Zip" << kNomeInvalido;
    QTest::newRow("sem extensão") << "Backups/Brivana1-091224" << kNomeInvalido;
    QTest::newRow("outra extensão") << "Backups/Brivana1-091224.zipx" << kNomeInvalido;
    QTest::newRow("sem nome de arquivo") << "Backups/" << kNomeInvalido;
    QTest::newRow("pasta inexistente") << "NaoExiste/Brivana.zip" << kCaminhoInvalido;
    // The folder is checked before the extension: a missing folder wins over a bad ".ZIP".
    QTest::newRow("pasta inexistente vence extensão")
        << "NaoExiste/Brivana.ZIP" << kCaminhoInvalido;
    QTest::newRow("caminho vazio") << "" << kCaminhoInvalido;
  }

  void backupRecusaCaminhoOuNome() {
    QFETCH(QString, caminho);
    QFETCH(QString, mensagem);
    prepararPastaPequena();
    const auto antes = fotografar(AmbienteDeTeste::casa());
    BancoFalso banco;
    // An empty path stays empty instead of becoming the home folder plus "/"; any other path is
    // made relative to the home folder.
    const QString completo = caminho.isEmpty() ? caminho : AmbienteDeTeste::casa() + '/' + caminho;
    const ResultadoBackup r = efetuarBackup(pasta_, completo, kVersaoBanco, banco.operacoes());
    QVERIFY(!r.sucesso);
    QCOMPARE(r.mensagem, mensagem);
    // Refused before anything happens: no version file, no archive, the database never closed.
    QCOMPARE(fotografar(AmbienteDeTeste::casa()), antes);
    QVERIFY(banco.chamadas.isEmpty());
  }

  void backupGuardaOsArquivosDaPastaSemPastas() {
    prepararPastaCompleta();
    BancoFalso banco;
    QByteArray versaoAoFechar;
    // The hook reads the version file at the moment of closing, showing it was already written
    // before the database closed.
    banco.aoFechar = [&] { versaoAoFechar = ler(emConfig("BDVersao.dat")); };
    QList<int> progresso;
    const QString arquivo = emBackups("Brivana1-091224.zip");
    const ResultadoBackup r = efetuarBackup(pasta_, arquivo, kVersaoBanco, banco.operacoes(),
                                            [&](int p) { progresso << p; });
    QVERIFY2(r.sucesso, qPrintable(r.detalhe));
    // A backup closes and reopens the database exactly once and never calls atualizar.
    QCOMPARE(banco.chamadas, QStringList({"fechar", "abrir"}));
    QCOMPARE(versaoAoFechar, kVersaoAtual);
    QCOMPARE(ler(emConfig("BDVersao.dat")), kVersaoAtual);

    Entradas entradas;
    QString erro;
    QVERIFY2(lerZip(arquivo, &entradas, &erro), qPrintable(erro));
    QStringList nomes;
    for (const auto& [nome, conteudo] : entradas) {
      nomes << nome;
      // Every archived entry equals the live file byte for byte, the database included.
      QVERIFY2(conteudo == ler(emConfig(nome)), qPrintable(nome));
    }
    QCOMPARE(nomes.first(), QStringLiteral("BDVersao.dat"));
    // FOTO.JPG is in the list and notas.txt is not, so only the database, the settings file and
    // top-level .jpg names count, whatever the case of the extension.
    QStringList esperados = {
        "BDVersao.dat",           "brivana.db", "brivana.conf", "RelLogotipo.jpg",
        "RelLogotipoMarvoda.jpg", "FOTO.JPG",   "vazio.jpg"};
    // Both lists are sorted because only membership is compared here; the order is checked below.
    QStringList ordenados = nomes;
    ordenados.sort();
    esperados.sort();
    QCOMPARE(ordenados, esperados);
    // The database, then the settings file, then the pictures.
    QVERIFY(nomes.indexOf("brivana.db") < nomes.indexOf("brivana.conf"));
    QVERIFY(nomes.indexOf("brivana.conf") < nomes.indexOf("RelLogotipo.jpg"));
    QVERIFY(nomes.indexOf("brivana.conf") < nomes.indexOf("FOTO.JPG"));

    QVERIFY(!progresso.isEmpty());
    // Progress values never go down, start at 0 or above and end at 100.
    QVERIFY(std::is_sorted(progresso.begin(), progresso.end()));
    QVERIFY(progresso.first() >= 0);
    QCOMPARE(progresso.last(), 100);
    // Nothing left beside the archive.
    QCOMPARE(QDir(backups_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"Brivana1-091224.zip"}));
  }

  void backupSobreArquivoExistenteSubstituiEntradas() {
    prepararPastaPequena();
    const QString arquivo = emBackups("Brivana.zip");
    // An older archive, stored uncompressed, holding an entry the backup does not produce and
    // stale copies of two it does.
    QVERIFY(criarZip(arquivo,
                     {{"antigo.txt", "de outro dia"},
                      {"brivana.conf", "[Parametros]\r\nvelho=1\r\n"},
                      {"BDVersao.dat", "1005\r\n"}},
                     false));
    BancoFalso banco;
    const ResultadoBackup r = efetuarBackup(pasta_, arquivo, kVersaoBanco, banco.operacoes());
    QVERIFY2(r.sucesso, qPrintable(r.detalhe));

    Entradas entradas;
    QString erro;
    QVERIFY2(lerZip(arquivo, &entradas, &erro), qPrintable(erro));
    QMap<QString, QByteArray> conteudos;
    for (const auto& [nome, conteudo] : entradas) {
      QVERIFY2(!conteudos.contains(nome), qPrintable("repetida: " + nome));
      conteudos.insert(nome, conteudo);
    }
    // QMap keys come out in case-sensitive order, capitals first. antigo.txt survives, so
    // same-named entries are replaced and the rest are kept.
    QCOMPARE(conteudos.keys(), QStringList({"BDVersao.dat", "RelLogotipo.jpg", "antigo.txt",
                                            "brivana.conf", "brivana.db"}));
    QCOMPARE(conteudos["antigo.txt"], QByteArray("de outro dia"));
    QCOMPARE(conteudos["BDVersao.dat"], kVersaoAtual);
    QCOMPARE(conteudos["brivana.conf"], ler(emConfig("brivana.conf")));
    QCOMPARE(conteudos["brivana.db"], ler(emConfig("brivana.db")));
  }

  void backupFalhoPreservaArquivoAnterior_data() {
    QTest::addColumn<bool>("discoCheio");
    QTest::newRow("disco cheio durante a escrita") << true;
    QTest::newRow("arquivo anterior não é zip") << false;
  }

  void backupFalhoPreservaArquivoAnterior() {
    QFETCH(bool, discoCheio);
    prepararPastaPequena();
    const QString arquivo = emBackups("Brivana.zip");
    // A first real backup leaves a valid archive; the logo then grows to 3 MiB of random bytes, so
    // the next archive must pass the 1 MiB cap.
    if (discoCheio) {
      BancoFalso primeiro;
      QVERIFY(efetuarBackup(pasta_, arquivo, kVersaoBanco, primeiro.operacoes()).sucesso);
      // Now too big for what the disk has left.
      QVERIFY(gravar(emConfig("RelLogotipo.jpg"), bytesAleatorios(3 * 1024 * 1024, 5)));
    } else {
      QVERIFY(gravar(arquivo, "isto não é um arquivo zip, mas alguém o guardou"));
    }
    const QByteArray anterior = ler(arquivo);
    QVERIFY(!anterior.isEmpty());

    // The lambda runs in the forked copy of the process: whatever it changes there is lost, and
    // only the returned bytes reach this side.
    const QByteArray resposta = executarComLimiteDeArquivo(1024 * 1024, [&] {
      BancoFalso banco;
      const ResultadoBackup r = efetuarBackup(pasta_, arquivo, kVersaoBanco, banco.operacoes());
      // The result is packed as, for example, "0|Erro ao efetuar backup...|fechar,abrir|1";
      // QString::number on a bool gives 0 or 1.
      return (QString::number(r.sucesso) + '|' + r.mensagem + '|' + banco.chamadas.join(',') + '|' +
              QString::number(banco.aberto))
          .toUtf8();
    });
    // Even when the write fails, the database was closed, reopened and left open.
    QCOMPARE(QString::fromUtf8(resposta), QStringLiteral("0|%1|fechar,abrir|1").arg(kErroBackup));
    QCOMPARE(ler(arquivo), anterior);
    // The failed backup leaves no temporary file beside the archive.
    QCOMPARE(QDir(backups_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"Brivana.zip"}));
  }

  void restauracaoDeArquivoAusente() {
    prepararPastaPequena();
    const auto antes = fotografar(pasta_);
    BancoFalso banco;
    const ResultadoRestauracao r =
        restaurarBackup(emBackups("Brivana.zip"), pasta_, kVersaoBanco, banco.operacoes());
    QVERIFY(!r.sucesso);
    QCOMPARE(r.mensagem, QStringLiteral("Arquivo não encontrado!"));
    // A missing archive is refused before the database is closed.
    QVERIFY(banco.chamadas.isEmpty());
    QCOMPARE(fotografar(pasta_), antes);
  }

  void restauracaoSubstituiArquivos_data() {
    QTest::addColumn<QByteArray>("versao");  // null: no version file in the archive
    QTest::addColumn<int>("versaoLida");
    QTest::addColumn<QStringList>("chamadas");
    // Versions below kVersaoBanco call atualizar with the version read; a missing or non-numeric
    // file reads as 0; a newer one (2000) is restored without conversion.
    QTest::newRow("versão atual") << kVersaoAtual << 1008 << QStringList{"fechar", "abrir"};
    QTest::newRow("versão antiga")
        << QByteArray("1005\r\n") << 1005 << QStringList{"fechar", "atualizar:1005", "abrir"};
    QTest::newRow("sem BDVersao.dat")
        << QByteArray() << 0 << QStringList{"fechar", "atualizar:0", "abrir"};
    QTest::newRow("versão que não é número")
        << QByteArray("mil\r\n") << 0 << QStringList{"fechar", "atualizar:0", "abrir"};
    QTest::newRow("versão mais nova, sem conversão")
        << QByteArray("2000\r\n") << 2000 << QStringList{"fechar", "abrir"};
  }

  void restauracaoSubstituiArquivos() {
    QFETCH(QByteArray, versao);
    QFETCH(int, versaoLida);
    QFETCH(QStringList, chamadas);
    prepararPastaPequena();
    // extra.jpg is not in the archive and is expected to survive; the -wal file is missing from
    // esperado, so it must be gone.
    QVERIFY(gravar(emConfig("extra.jpg"), "não está no backup"));
    QVERIFY(gravar(emConfig("brivana.db-wal"), "diário de outro banco"));
    const Entradas entradas = entradasValidas(versao);
    QVERIFY(!entradas.isEmpty());
    const QString arquivo = emBackups("Brivana.zip");
    QVERIFY(criarZip(arquivo, entradas));

    BancoFalso banco;
    QByteArray bancoAoAtualizar;
    // Captures the database at the moment of the update, to show the files were already replaced
    // before atualizar ran.
    banco.aoAtualizar = [&](int) { bancoAoAtualizar = ler(emConfig("brivana.db")); };
    QList<int> progresso;
    const ResultadoRestauracao r = restaurarBackup(arquivo, pasta_, kVersaoBanco, banco.operacoes(),
                                                   [&](int p) { progresso << p; });
    QVERIFY2(r.sucesso, qPrintable(r.detalhe));
    QCOMPARE(r.versaoDoArquivo, versaoLida);
    QCOMPARE(banco.chamadas, chamadas);
    QVERIFY(banco.aberto);

    QMap<QString, QByteArray> esperado;
    // Expected: exactly the archive's entries plus the unrelated extra.jpg.
    for (const auto& [nome, conteudo] : entradas) esperado.insert(nome, conteudo);
    esperado.insert("extra.jpg", "não está no backup");
    // A leftover journal of the replaced database must not meet the restored one.
    QCOMPARE(fotografar(pasta_), esperado);
    // Only checked when atualizar was really called with the version read.
    if (chamadas.contains(QStringLiteral("atualizar:%1").arg(versaoLida)))
      QCOMPARE(bancoAoAtualizar, esperado["brivana.db"]);
    QVERIFY(std::is_sorted(progresso.begin(), progresso.end()));
    QCOMPARE(progresso.last(), 100);
  }

  void restauracaoFalhaDeixaArquivosComoEstavam_data() {
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QStringList>("chamadas");
    // An empty call list means the restore was refused before the database was closed.
    const QStringList nenhuma;
    // Any entry name with a separator (/ or \), leading "..", or absolute path has to be refused.
    QTest::newRow("sai da pasta") << "../fora.jpg" << nenhuma;
    QTest::newRow("entrada em subpasta") << "a/b.db" << nenhuma;
    QTest::newRow("caminho absoluto") << "/absoluto.db" << nenhuma;
    QTest::newRow("barra invertida") << "..\\fora.jpg" << nenhuma;
    QTest::newRow("brivana.db não é banco") << "nao-e-banco" << nenhuma;
    QTest::newRow("banco sem tabela exigida") << "sem-tabela" << nenhuma;
    QTest::newRow("arquivo truncado") << "truncado" << nenhuma;
    QTest::newRow("conteúdo corrompido") << "corrompido" << nenhuma;
    QTest::newRow("não é zip") << "nao-e-zip" << nenhuma;
    QTest::newRow("atualização falha")
        << "atualizacao-falha" << QStringList{"fechar", "atualizar:1005", "abrir"};
    // The first open after replacing the files fails, so the code closes and reopens; the second
    // answer is true, which leaves the database open on the old files.
    QTest::newRow("banco restaurado não abre")
        << "abrir-falha" << QStringList{"fechar", "abrir", "fechar", "abrir"};
  }

  void restauracaoFalhaDeixaArquivosComoEstavam() {
    QFETCH(QString, caso);
    QFETCH(QStringList, chamadas);
    prepararPastaPequena();
    const QString arquivo = emBackups("Brivana.zip");
    Entradas entradas = entradasValidas(caso == "atualizacao-falha" ? "1005\r\n" : kVersaoAtual);
    QVERIFY(!entradas.isEmpty());
    BancoFalso banco;
    bool comprimir = true;
    if (caso.contains('/') || caso.contains('\\')) {
      entradas.append({caso, QByteArray("fora do lugar")});
    } else if (caso == "nao-e-banco") {
      // entradas[1] is brivana.db: text that starts like an SQLite header but is not a database.
      entradas[1].second = "SQLite format 3, só que não";
    } else if (caso == "sem-tabela") {
      const QString incompleto = backups_ + "/incompleto.db";
      // A real database lacking the AVALIADORES table.
      QVERIFY(criarBanco(incompleto, 10, "AVALIADORES"));
      entradas[1].second = ler(incompleto);
      QFile::remove(incompleto);
    } else if (caso == "corrompido") {
      // Stored rather than deflated, so a changed byte remains raw data in the entry, and only the
      // CRC check can catch it.
      comprimir = false;
    } else if (caso == "atualizacao-falha") {
      banco.respostaAtualizar = false;
    } else if (caso == "abrir-falha") {
      banco.respostasAbrir = {false, true};
    }
    QVERIFY(criarZip(arquivo, entradas, comprimir));
    QByteArray bytes = ler(arquivo);
    // Keeps half the bytes, which loses the end of the archive.
    if (caso == "truncado") QVERIFY(gravar(arquivo, bytes.left(bytes.size() / 2)));
    if (caso == "corrompido") {
      // Inside the stored database, the archive's largest entry.
      bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5a);
      QVERIFY(gravar(arquivo, bytes));
    }
    // Random bytes replace the whole archive.
    if (caso == "nao-e-zip") QVERIFY(gravar(arquivo, bytesAleatorios(5000, 6)));

    // Taken after the archive exists and over the whole home folder, so a leftover anywhere would
    // show.
    const auto antes = fotografar(AmbienteDeTeste::casa());
    const ResultadoRestauracao r =
        restaurarBackup(arquivo, pasta_, kVersaoBanco, banco.operacoes());
    QVERIFY(!r.sucesso);
    QCOMPARE(r.mensagem, kErroRestaurar);
    QVERIFY(!r.detalhe.isEmpty());
    QCOMPARE(banco.chamadas, chamadas);
    QVERIFY(banco.aberto);
    // Byte for byte, nothing added anywhere (no temporary folder, nothing outside).
    QCOMPARE(fotografar(AmbienteDeTeste::casa()), antes);
  }

  void restauracaoComDiscoCheioDeixaArquivosComoEstavam() {
    prepararPastaPequena();
    const QString arquivo = emBackups("Brivana.zip");
    const Entradas entradas = entradasValidas(kVersaoAtual);
    QVERIFY(!entradas.isEmpty());
    // The database entry exceeds 1 MiB, so extracting it under the cap has to fail.
    QVERIFY(entradas[1].second.size() > 1024 * 1024);
    QVERIFY(criarZip(arquivo, entradas));
    const auto antes = fotografar(AmbienteDeTeste::casa());

    const QByteArray resposta = executarComLimiteDeArquivo(1024 * 1024, [&] {
      BancoFalso banco;
      const ResultadoRestauracao r =
          restaurarBackup(arquivo, pasta_, kVersaoBanco, banco.operacoes());
      return (QString::number(r.sucesso) + '|' + r.mensagem + '|' + banco.chamadas.join(',') + '|' +
              QString::number(banco.aberto))
          .toUtf8();
    });
    // The empty calls field shows the disk-full restore failed before closing the database.
    QCOMPARE(QString::fromUtf8(resposta), QStringLiteral("0|%1||1").arg(kErroRestaurar));
    QCOMPARE(fotografar(AmbienteDeTeste::casa()), antes);
  }

  void backupRestauradoDevolveOsMesmosArquivos() {
    prepararPastaCompleta();
    const auto original = fotografar(pasta_);
    const QString arquivo = emBackups("Brivana.zip");
    BancoFalso banco;
    QVERIFY(efetuarBackup(pasta_, arquivo, kVersaoBanco, banco.operacoes()).sucesso);
    const auto comVersao = fotografar(pasta_);
    // The backup writes BDVersao.dat into the folder, so the folder differs from the original.
    QVERIFY(original != comVersao);
    // Overwrites files after the backup; the restore must bring back the archived copies.
    for (const char* nome : {"brivana.db", "brivana.conf", "RelLogotipo.jpg", "FOTO.JPG"})
      QVERIFY(gravar(emConfig(nome), "mudou depois do backup"));

    const ResultadoRestauracao r =
        restaurarBackup(arquivo, pasta_, kVersaoBanco, banco.operacoes());
    QVERIFY2(r.sucesso, qPrintable(r.detalhe));
    QCOMPARE(r.versaoDoArquivo, kVersaoBanco);
    // Compared with comVersao, so files left out of the archive (notas.txt, the hidden file, the
    // subfolders) must remain untouched.
    QCOMPARE(fotografar(pasta_), comVersao);
  }
};

BRIVANA_TEST_MAIN(TesteBackup)
#include "tst_backup.moc"
