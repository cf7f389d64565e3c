#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

// brivana-sim as a child process, for the tests and the benchmarks: started with options,
// waited on until "pronto", read line by line, stopped when the object goes.
class ProcessoSimulador {
 public:
  ProcessoSimulador() = default;
  ~ProcessoSimulador();
  ProcessoSimulador(const ProcessoSimulador&) = delete;
  ProcessoSimulador& operator=(const ProcessoSimulador&) = delete;

  // Starts brivana-sim with the options and waits for "pronto"; false when it never came.
  [[nodiscard]] bool iniciar(const QStringList& opcoes);
  // Sends SIGTERM and waits for the exit; true when it exited normally with status 0.
  [[nodiscard]] bool encerrar();
  // Stops it whatever it is doing (its ports go with it).
  void parar();

  // Name and path of the port it published as port k (1 or 2), as the program lists it.
  QString porta(int k) const { return portas_.value(k - 1); }
  QString caminho(int k) const { return caminhos_.value(k - 1); }
  // The link of port k in the virtual-port folder of this run's runtime folder.
  static QString link(int k);

  // Lines printed so far, reading whatever has arrived.
  QStringList linhas();
  // The same as one text, a line feed after each line.
  QString saida();
  // Waits for a line equal to, or starting with, the text; empty when none came in time.
  QString esperarLinha(const QString& inicio, int timeoutMs = 5000);
  // Waits until some line from line `desde` on holds the text.
  [[nodiscard]] bool esperar(const QString& texto, qsizetype desde = 0);
  // The bytes of every "rx <d>:" line so far, concatenated.
  QByteArray recebidos(int dispositivo);
  QJsonObject verdade();

  // Writes to its standard input and waits until the bytes are handed over.
  bool escreverEntrada(const QByteArray& texto);
  // Sends one command line and waits for its answer: "ok", "erro", or empty when none came.
  QString comandar(const QString& linha);
  [[nodiscard]] bool comando(const QString& linha) { return comandar(linha) == "ok"; }
  void fecharEntrada() { processo_.closeWriteChannel(); }

 private:
  void lerDisponivel();
  // The first line from index vistas on that passes the test; empty when none came in time.
  QString esperarAte(qsizetype vistas, const std::function<bool(const QString&)>& procurada,
                     int timeoutMs);

  QProcess processo_;
  QStringList linhas_;
  QByteArray parcial_;
  QStringList portas_;
  QStringList caminhos_;
};
