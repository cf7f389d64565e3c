/*
 * Drives brivana-sim as a child QProcess, with its error stream forwarded and its standard output
 * read as lines. All reading goes through lerDisponivel, which appends complete lines to linhas_
 * and keeps any unfinished tail in parcial_. Because linhas_ only grows, an index into it stays
 * valid, and the waiting methods scan forward from such an index until a predicate holds or the
 * timeout runs out. iniciar must come first: it waits for "pronto" and then takes each port's name
 * and path from the "porta" lines already read.
 */
#include "ProcessoSimulador.h"

#include <QElapsedTimer>
#include <QJsonDocument>

ProcessoSimulador::~ProcessoSimulador() {
  parar();
}

bool ProcessoSimulador::iniciar(const QStringList& opcoes) {
  processo_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  processo_.start(QStringLiteral(BRIVANA_SIM), opcoes);
  if (!processo_.waitForStarted(5000)) return false;
  if (esperarLinha(QStringLiteral("pronto"), 10000) != QStringLiteral("pronto")) return false;
  for (const QString& linha : std::as_const(linhas_)) {
    const QStringList partes = linha.split(' ', Qt::SkipEmptyParts);
    // In "porta N nameN slave ...", the third word is the link name and the fourth is the slave
    // path.
    if (partes.size() >= 4 && partes[0] == QLatin1String("porta")) {
      portas_ << partes[2];
      caminhos_ << partes[3];
    }
  }
  return true;
}

bool ProcessoSimulador::encerrar() {
  processo_.terminate();
  // terminate sends SIGTERM, which the simulator's signal descriptor turns into exit status 0.
  return processo_.waitForFinished(5000) && processo_.exitStatus() == QProcess::NormalExit &&
         processo_.exitCode() == 0;
}

void ProcessoSimulador::parar() {
  if (processo_.state() == QProcess::NotRunning) return;
  processo_.terminate();
  // Kills the process if SIGTERM has not ended it within 5 s.
  if (!processo_.waitForFinished(5000)) processo_.kill();
  processo_.waitForFinished(1000);
}

// Builds the path from the default folder and the default name, so it does not follow a run
// started with --pasta or --nome.
QString ProcessoSimulador::link(int k) {
  return qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/brivana-sim/ttySIM") +
         QString::number(k);
}

void ProcessoSimulador::lerDisponivel() {
  parcial_ += processo_.readAllStandardOutput();
  qsizetype fim;
  while ((fim = parcial_.indexOf('\n')) >= 0) {
    linhas_ << QString::fromUtf8(parcial_.left(fim));
    parcial_.remove(0, fim + 1);
  }
}

QStringList ProcessoSimulador::linhas() {
  lerDisponivel();
  return linhas_;
}

QString ProcessoSimulador::saida() {
  lerDisponivel();
  QString texto;
  for (const QString& linha : std::as_const(linhas_)) texto += linha + '\n';
  return texto;
}

QString ProcessoSimulador::esperarLinha(const QString& inicio, int timeoutMs) {
  return esperarAte(
      0, [&inicio](const QString& linha) { return linha.startsWith(inicio); }, timeoutMs);
}

bool ProcessoSimulador::esperar(const QString& texto, qsizetype desde) {
  return !esperarAte(
              desde, [&texto](const QString& linha) { return linha.contains(texto); }, 5000)
              .isNull();
}

QString ProcessoSimulador::comandar(const QString& linha) {
  // The line count is taken before writing, so an identical answer to an earlier command is not
  // mistaken for this one's.
  const qsizetype vistas = linhas().size();
  if (!escreverEntrada(linha.toUtf8() + '\n')) return {};
  const QString resposta = esperarAte(
      vistas, [&linha](const QString& l) { return l == "ok " + linha || l == "erro " + linha; },
      5000);
  // Returns the first word, "ok" or "erro", or an empty string when no answer came in time.
  return resposta.section(' ', 0, 0);
}

QString ProcessoSimulador::esperarAte(qsizetype vistas,
                                      const std::function<bool(const QString&)>& procurada,
                                      int timeoutMs) {
  QElapsedTimer relogio;
  relogio.start();
  for (;;) {
    lerDisponivel();
    for (; vistas < linhas_.size(); ++vistas)
      if (procurada(linhas_[vistas])) return linhas_[vistas];
    const qint64 resta = timeoutMs - relogio.elapsed();
    // Also gives up as soon as the process has exited.
    if (resta <= 0 || processo_.state() == QProcess::NotRunning) return {};
    processo_.waitForReadyRead(int(resta));
  }
}

// Collects every "rx <d>: " line read so far, decoding the hex after the prefix.
QByteArray ProcessoSimulador::recebidos(int dispositivo) {
  const QString prefixo = QStringLiteral("rx %1: ").arg(dispositivo);
  QByteArray bytes;
  for (const QString& linha : linhas())
    if (linha.startsWith(prefixo))
      bytes += QByteArray::fromHex(linha.mid(prefixo.size()).toLatin1());
  return bytes;
}

bool ProcessoSimulador::escreverEntrada(const QByteArray& texto) {
  return processo_.write(texto) == texto.size() && processo_.waitForBytesWritten(5000);
}

QJsonObject ProcessoSimulador::verdade() {
  const QString linha = esperarLinha(QStringLiteral("verdade "));
  // mid(8) drops the "verdade " prefix; the result is an empty object when no such line came
  // within 5 s.
  return QJsonDocument::fromJson(linha.mid(8).toUtf8()).object();
}
