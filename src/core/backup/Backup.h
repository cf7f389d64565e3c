#pragma once

#include <QString>

#include <functional>

// Backup of the settings folder (database, settings file, logo pictures and the version file
// "BDVersao.dat") into one zip archive, and its restore. Neither shows anything: the result
// carries the text the window shows, and the data module's operations come in as callbacks.

// What the data module lends to a backup or restore; all three must be set.
struct OperacoesBanco {
  // Closes the datasets and the connection, so that the files can be read or replaced.
  std::function<void()> fecharBanco;
  // Connects and opens the datasets again; false when the database could not be opened.
  std::function<bool()> abrirBanco;
  // Brings a restored database of an older version (the argument) up to date, with the database
  // closed; false when that failed.
  std::function<bool(int versao)> atualizarBanco;
};

// Share of the work done, 0 to 100, for a progress meter; called on the caller's thread.
using ProgressoBackup = std::function<void(int percentual)>;

struct ResultadoBackup {
  bool sucesso = false;
  // The message for the user when sucesso is false.
  QString mensagem;
  // What failed, in a few words (may be empty); a second line for the curious.
  QString detalhe;
};

struct ResultadoRestauracao {
  bool sucesso = false;
  QString mensagem;
  QString detalhe;
  // The database version the archive's "BDVersao.dat" holds, 0 when missing or not a number.
  int versaoDoArquivo = 0;
};

// Saves the settings folder into the archive at caminhoArquivo (".zip"), creating it or adding to
// the archive already there. On success the caller sets the count of trials since the last
// backup (BackupCont) to 0. The archive is only ever replaced whole: a backup that fails leaves an
// earlier archive of that name as it was.
[[nodiscard]] ResultadoBackup efetuarBackup(const QString& pastaConfiguracao,
                                            const QString& caminhoArquivo, int versaoBanco,
                                            const OperacoesBanco& banco,
                                            const ProgressoBackup& progresso = {});

// Puts the files of the archive at caminhoArquivo back into the settings folder and opens the
// database again. A restore that fails for any reason leaves the settings folder's files as they
// were, with the database open.
[[nodiscard]] ResultadoRestauracao restaurarBackup(const QString& caminhoArquivo,
                                                   const QString& pastaConfiguracao,
                                                   int versaoBanco, const OperacoesBanco& banco,
                                                   const ProgressoBackup& progresso = {});
