#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Bytes written so far out of the archive's total.
using AvancoExtracao = std::function<void(qint64 feitos, qint64 total)>;

// Extracts every entry of the zip archive at caminhoArquivo into the existing folder pasta, under
// the entry's name, and lists the names in nomes. Only bare file names are accepted: an archive
// with a name holding a folder, "..", a drive or a root is refused before anything is written, as
// is one naming a file twice. False with erro filled on any failure (entries already written stay
// in pasta).
[[nodiscard]] bool extrairArquivo(const QString& caminhoArquivo, const QString& pasta,
                                  QStringList* nomes, const AvancoExtracao& avanco, QString* erro);
