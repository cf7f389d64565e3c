#pragma once

#include <QString>

// The version file "BDVersao.dat": one line, the database version in decimal, then CR LF.
inline constexpr char kNomeArquivoVersao[] = "BDVersao.dat";

// Writes the version file into pasta, replacing it whole; false (erro filled) on failure.
[[nodiscard]] bool gravarArquivoVersao(const QString& pasta, int versao, QString* erro);

// The version in the file at caminho: its first line as an integer, 0 when the file is missing
// or the line is not a number.
[[nodiscard]] int lerArquivoVersao(const QString& caminho);
