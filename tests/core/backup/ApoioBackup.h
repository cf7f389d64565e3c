#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

#include "core/backup/Backup.h"

// What the backup tests need around the code under test: a stand-in for the data module, an
// independent zip reader and writer (Python's zipfile), real SQLite files, and a child process
// whose files may not grow past a limit.
namespace ApoioBackup {

using Entradas = QList<QPair<QString, QByteArray>>;

// The data module's operations, recorded in order ("fechar", "abrir", "atualizar:N").
struct BancoFalso {
  QStringList chamadas;
  bool aberto = true;
  // Answers of successive abrirBanco calls; true once the list is used up.
  QList<bool> respostasAbrir;
  bool respostaAtualizar = true;
  // Run inside the callback of that name, to look at the files at that moment.
  std::function<void()> aoFechar;
  std::function<void(int)> aoAtualizar;

  OperacoesBanco operacoes();
};

// Every file below pasta, hidden ones and subfolders included, by relative path.
QMap<QString, QByteArray> fotografar(const QString& pasta);

[[nodiscard]] bool gravar(const QString& caminho, const QByteArray& conteudo);
QByteArray ler(const QString& caminho);
// Bytes that do not compress (a fixed seed, so runs repeat).
QByteArray bytesAleatorios(int tamanho, quint32 semente);

// An SQLite file with the program's six tables and about linhas sample rows of doubles; with
// semTabela, that table is left out.
[[nodiscard]] bool criarBanco(const QString& caminho, int linhas, const QString& semTabela = {});

// Writes a zip archive with Python's zipfile, entries in the given order under the given names,
// deflated or stored.
[[nodiscard]] bool criarZip(const QString& caminho, const Entradas& entradas,
                            bool comprimir = true);
// Reads an archive with Python's zipfile (testzip first); false with erro on any complaint.
[[nodiscard]] bool lerZip(const QString& caminho, Entradas* entradas, QString* erro);

// Runs trabalho in a forked child whose files may not grow past limiteBytes (writes beyond it
// fail with EFBIG) and returns what trabalho returned; empty when the child died.
QByteArray executarComLimiteDeArquivo(qint64 limiteBytes,
                                      const std::function<QByteArray()>& trabalho);

}  // namespace ApoioBackup
