/*
 * Test helpers for the backup code. python() runs a script through /usr/bin/python3 -c, feeds its
 * input on stdin and returns stdout. criarZip and lerZip build on it, passing entries as a JSON
 * array of [name, base64] pairs so any bytes survive the text channel. criarBanco writes a fresh
 * SQLite file, and fotografar turns a folder tree into a path-to-bytes map for before/after
 * comparisons. BancoFalso::operacoes hands out lambdas that capture this, so the BancoFalso must
 * outlive the OperacoesBanco it returns. executarComLimiteDeArquivo forks and brings the child's
 * result back through a pipe.
 */
#include "ApoioBackup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>

#include <csignal>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ApoioBackup {

namespace {

// Fixed interpreter path: every zip helper depends on python3 being installed here.
const QString kPython = QStringLiteral("/usr/bin/python3");

// Runs a Python script with its JSON input on stdin; its stdout, or empty (erro filled) on failure.
QByteArray python(const QString& script, const QByteArray& entrada, QString* erro) {
  QProcess processo;
  processo.start(kPython, {QStringLiteral("-c"), script});
  if (!processo.waitForStarted()) {
    *erro = processo.errorString();
    return {};
  }
  // Closing the write channel gives the script end-of-file, so json.load and sys.stdin.read
  // return; without it the script would block until the 60 s timeout.
  processo.write(entrada);
  processo.closeWriteChannel();
  // A timeout, a crash or a nonzero exit code all count as failure, and erro receives whatever the
  // script printed on stderr.
  if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit ||
      processo.exitCode() != 0) {
    *erro = QString::fromUtf8(processo.readAllStandardError());
    return {};
  }
  return processo.readAllStandardOutput();
}

bool executarSql(sqlite3* banco, const char* sql) {
  // The SQLite error text is discarded; only the OK status reaches the caller.
  return sqlite3_exec(banco, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

OperacoesBanco BancoFalso::operacoes() {
  OperacoesBanco operacoes;
  // Each lambda captures this, so the BancoFalso has to stay alive for as long as the returned
  // operations are used.
  operacoes.fecharBanco = [this] {
    chamadas << QStringLiteral("fechar");
    aberto = false;
    // The hook runs after aberto is already false, so it sees the state as it is once the close
    // has happened.
    if (aoFechar) aoFechar();
  };
  operacoes.abrirBanco = [this] {
    chamadas << QStringLiteral("abrir");
    // Answers are consumed in order: with {false, true}, the first open fails, the second
    // succeeds, and every later one returns true.
    aberto = respostasAbrir.isEmpty() ? true : respostasAbrir.takeFirst();
    return aberto;
  };
  operacoes.atualizarBanco = [this](int versao) {
    chamadas << QStringLiteral("atualizar:%1").arg(versao);
    if (aoAtualizar) aoAtualizar(versao);
    return respostaAtualizar;
  };
  return operacoes;
}

QMap<QString, QByteArray> fotografar(const QString& pasta) {
  QMap<QString, QByteArray> arquivos;
  // Hidden and System add dot files and special files, NoDotAndDotDot drops "." and "..", and
  // Subdirectories recurses.
  QDirIterator it(pasta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QString relativo = QDir(pasta).relativeFilePath(it.filePath());
    // Keys are relative paths such as "sub/dentro.jpg". Folders map to a "<pasta>" marker so an
    // empty folder still counts in comparisons, and an unreadable file maps to empty bytes.
    arquivos.insert(relativo, it.fileInfo().isDir() ? QByteArray("<pasta>") : ler(it.filePath()));
  }
  return arquivos;
}

bool gravar(const QString& caminho, const QByteArray& conteudo) {
  QFile arquivo(caminho);
  // A short write counts as failure; empty content writes 0 bytes and returns true.
  return arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         arquivo.write(conteudo) == conteudo.size();
}

QByteArray ler(const QString& caminho) {
  QFile arquivo(caminho);
  // A missing or unreadable file gives an empty array, which looks the same as an empty file.
  return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

QByteArray bytesAleatorios(int tamanho, quint32 semente) {
  // The same seed always gives the same bytes; bounded(256) yields 0..255 for each byte.
  QRandomGenerator gerador(semente);
  QByteArray bytes(tamanho, Qt::Uninitialized);
  for (char& b : bytes) b = static_cast<char>(gerador.bounded(256));
  return bytes;
}

bool criarBanco(const QString& caminho, int linhas, const QString& semTabela) {
  // Removing any old file first makes sqlite3_open create a new database instead of opening an
  // existing one.
  QFile::remove(caminho);
  sqlite3* banco = nullptr;
  if (sqlite3_open(QFile::encodeName(caminho).constData(), &banco) != SQLITE_OK) {
    // sqlite3_open can allocate a handle even when it fails, so it is closed here anyway.
    sqlite3_close(banco);
    return false;
  }
  const QStringList tabelas = {
      "AVALIADOS (Avaliado INTEGER PRIMARY KEY, Nome TEXT)",
      "GRUPOS (Grupo INTEGER PRIMARY KEY, Nome TEXT)",
      "AVALIADORES (Avaliador INTEGER PRIMARY KEY, Nome TEXT)",
      "LABORATORIO (Laboratorio INTEGER PRIMARY KEY, Nome TEXT)",
      "AVALIACOES (Avaliacao INTEGER PRIMARY KEY, Avaliado INTEGER)",
      "AVALIACOESDADOS (Avaliacao INTEGER, SeqAmostra INTEGER NOT NULL, Tempo REAL, "
      "Forca1N REAL, Forca2N REAL, Forca3N REAL, PRIMARY KEY (Avaliacao, SeqAmostra))"};
  bool certo = true;
  // The match is on the name plus a space, so "AVALIADOS" drops only that table and not any longer
  // name beginning with it. Because of the && short-circuit, once one CREATE fails the later ones
  // are skipped.
  for (const QString& tabela : tabelas)
    if (semTabela.isEmpty() || !tabela.startsWith(semTabela + ' '))
      certo = certo && executarSql(banco, ("CREATE TABLE " + tabela).toUtf8().constData());
  // Rows are only inserted when AVALIADOESDADOS exists; leaving out any other table still fills
  // it.
  if (semTabela != QLatin1String("AVALIACOESDADOS")) {
    // The recursive CTE counts i from 1 to linhas, all under Avaliacao 1. Tempo is i/600, so 60000
    // rows end at 100.0, and random() adds varying doubles.
    const QByteArray amostras =
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO AVALIACOESDADOS SELECT 1, i, i / 600.0, 700 + random() / 1e16, "
            "random() / 1e17, 3.5 * i FROM n")
            .arg(linhas)
            .toUtf8();
    certo = certo && executarSql(banco, amostras.constData());
  }
  // sqlite3_close is evaluated first, so the handle is closed even when some statement failed.
  return sqlite3_close(banco) == SQLITE_OK && certo;
}

bool criarZip(const QString& caminho, const Entradas& entradas, bool comprimir) {
  QJsonArray lista;
  for (const auto& [nome, conteudo] : entradas)
    lista.append(QJsonArray{nome, QString::fromLatin1(conteudo.toBase64())});
  const QString script = QStringLiteral(
      "import base64, json, sys, zipfile\n"
      "dados = json.load(sys.stdin)\n"
      "metodo = zipfile.ZIP_DEFLATED if dados['comprimir'] else zipfile.ZIP_STORED\n"
      "with zipfile.ZipFile(dados['caminho'], 'w', metodo) as z:\n"
      "    for nome, conteudo in dados['entradas']:\n"
      "        z.writestr(zipfile.ZipInfo(nome), base64.b64decode(conteudo), metodo)\n");
  const QJsonObject entrada{{"caminho", caminho}, {"comprimir", comprimir}, {"entradas", lista}};
  QString erro;
  python(script, QJsonDocument(entrada).toJson(), &erro);
  // The script's stdout is ignored; success means no error text and an archive file that exists.
  return erro.isEmpty() && QFile::exists(caminho);
}

bool lerZip(const QString& caminho, Entradas* entradas, QString* erro) {
  // testzip checks every entry's CRC and returns the first bad name. sys.exit with a string prints
  // it to stderr and exits with code 1, so python() fills erro.
  const QString script = QStringLiteral(
      "import base64, json, sys, zipfile\n"
      "with zipfile.ZipFile(sys.stdin.read()) as z:\n"
      "    ruim = z.testzip()\n"
      "    if ruim is not None:\n"
      "        sys.exit('entrada corrompida: ' + ruim)\n"
      "    print(json.dumps([[i.filename, base64.b64encode(z.read(i)).decode()]\n"
      "                      for i in z.infolist()]))\n");
  erro->clear();
  const QByteArray saida = python(script, caminho.toUtf8(), erro);
  if (!erro->isEmpty()) return false;
  entradas->clear();
  // Malformed output parses to an empty array, giving true with no entries.
  for (const QJsonValue& item : QJsonDocument::fromJson(saida).array()) {
    const QJsonArray par = item.toArray();
    entradas->append(
        {par.at(0).toString(), QByteArray::fromBase64(par.at(1).toString().toLatin1())});
  }
  return true;
}

QByteArray executarComLimiteDeArquivo(qint64 limiteBytes,
                                      const std::function<QByteArray()>& trabalho) {
  int tubo[2];
  if (::pipe(tubo) != 0) return {};
  const pid_t filho = ::fork();
  if (filho == 0) {
    ::close(tubo[0]);
    // Going past RLIMIT_FSIZE would otherwise kill the child with SIGXFSZ; ignoring the signal
    // makes the write fail with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limits are set alike, so trabalho cannot raise its own limit.
    const rlimit limite{static_cast<rlim_t>(limiteBytes), static_cast<rlim_t>(limiteBytes)};
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) ::_exit(2);
    const QByteArray resposta = trabalho();
    // The answer goes out in a single write; a short write exits with 3, which the parent treats
    // as failure.
    const bool escrito = ::write(tubo[1], resposta.constData(),
                                 static_cast<size_t>(resposta.size())) == resposta.size();
    ::_exit(escrito ? 0 : 3);
  }
  ::close(tubo[1]);
  QByteArray resposta;
  char bloco[4096];
  ssize_t lidos = 0;
  while ((lidos = ::read(tubo[0], bloco, sizeof bloco)) > 0) resposta.append(bloco, lidos);
  ::close(tubo[0]);
  int estado = 0;
  // A failed fork, a failed wait, death by a signal or a nonzero exit status (2 for setrlimit, 3
  // for the pipe) all return empty, so an empty result from trabalho cannot be told apart from a
  // failure.
  if (filho < 0 || ::waitpid(filho, &estado, 0) != filho || !WIFEXITED(estado) ||
      WEXITSTATUS(estado) != 0)
    return {};
  return resposta;
}

}  // namespace ApoioBackup
