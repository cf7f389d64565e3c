#pragma once

#include <QString>

#include <functional>

#include <zip.h>

// A libzip source that hands libzip a file already deflated, so libzip only copies the bytes.
// The file is deflated in blocks on two threads: at the fastest zlib level one thread alone moves
// about 30 MB/s on the machines we measured, too slow for a 100 MB database in the 2 s a backup
// may take; two blocks at a time halve that. Each block is primed with the 32 KiB before it and
// ends on a byte boundary, so the blocks join into one ordinary deflate stream that any unzip
// reads and that is barely larger than one made in a single pass.

// Deflate level of every backup entry; chosen by measurement (bench/README.md, bench_backup).
inline constexpr int kNivelCompressaoBackup = 1;

// Bytes of the file handed to libzip so far (called on the thread that runs zip_close).
using AvancoLeitura = std::function<void(qint64 bytes)>;

// Creates the source for the file at caminho, for adding to za; nullptr (with erro filled) when
// the file cannot be examined. The file is opened only when libzip starts writing the entry, and a
// file that changes size meanwhile fails the entry.
[[nodiscard]] zip_source_t* criarFonteComprimida(zip_t* za, const QString& caminho, int nivel,
                                                 AvancoLeitura avanco, QString* erro);
