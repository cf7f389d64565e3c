/*
 * Extracts a zip archive into a folder in two passes. The first stats every entry, rejecting
 * unsafe or repeated names and summing the sizes, before any file is written. The second streams
 * each entry into a new file with extrairEntrada, checking its length against the recorded size
 * and syncing it to disk. Progress is a running byte count against the total from the first pass.
 */
#include "core/backup/ExtracaoArquivo.h"

#include <QFile>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <unistd.h>
#include <zip.h>

#include "core/reports/ErroZip.h"

namespace {

constexpr zip_uint64_t kTamanhoLeitura = 256 * 1024;

// Rejects empty names, "." and "..", and any slash, backslash or drive colon, so an entry can only
// land directly inside pasta.
bool nomeSimples(const QString& nome) {
  return !nome.isEmpty() && nome != QLatin1String(".") && nome != QLatin1String("..") &&
         !nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\\')) &&
         !nome.contains(QLatin1Char(':'));
}

// The archive is only read, so it is discarded rather than closed with writing.
struct FecharZip {
  void operator()(zip_t* za) const { zip_discard(za); }
};
struct FecharEntrada {
  void operator()(zip_file_t* entrada) const { zip_fclose(entrada); }
};

bool extrairEntrada(zip_t* za, zip_uint64_t indice, zip_uint64_t tamanho, const QString& destino,
                    const std::function<void(qint64)>& avanco, QString* erro) {
  const std::unique_ptr<zip_file_t, FecharEntrada> entrada(zip_fopen_index(za, indice, 0));
  if (!entrada) {
    *erro = QString::fromUtf8(zip_strerror(za));
    return false;
  }
  QFile saida(destino);
  // NewOnly makes the open fail when the file already exists, so nothing in pasta is overwritten;
  // Unbuffered sends each write straight to the file ahead of the fsync.
  if (!saida.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
    *erro = QStringLiteral("%1: %2").arg(destino, saida.errorString());
    return false;
  }
  std::vector<char> bloco(kTamanhoLeitura);
  zip_uint64_t escritos = 0;
  for (;;) {
    const zip_int64_t lidos = zip_fread(entrada.get(), bloco.data(), bloco.size());
    if (lidos < 0) {
      *erro = QString::fromUtf8(zip_file_strerror(entrada.get()));
      return false;
    }
    if (lidos == 0) break;
    if (saida.write(bloco.data(), lidos) != lidos) {
      *erro = QStringLiteral("%1: %2").arg(destino, saida.errorString());
      return false;
    }
    escritos += static_cast<zip_uint64_t>(lidos);
    avanco(static_cast<qint64>(lidos));
  }
  // A stream shorter or longer than the size the archive records is refused.
  if (escritos != tamanho) {
    *erro = QStringLiteral("%1: tamanho diferente do registrado no arquivo").arg(destino);
    return false;
  }
  // On the disk before the live files are replaced by it.
  if (::fsync(saida.handle()) != 0) {
    *erro = QStringLiteral("%1: %2").arg(destino, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  return true;
}

}  // namespace

bool extrairArquivo(const QString& caminhoArquivo, const QString& pasta, QStringList* nomes,
                    const AvancoExtracao& avanco, QString* erro) {
  int codigo = 0;
  const std::unique_ptr<zip_t, FecharZip> za(
      zip_open(QFile::encodeName(caminhoArquivo).constData(), ZIP_RDONLY, &codigo));
  if (!za) {
    *erro = QStringLiteral("o arquivo não pôde ser lido: %1").arg(textoDoErroZip(codigo));
    return false;
  }
  const zip_int64_t total = zip_get_num_entries(za.get(), 0);
  std::vector<zip_uint64_t> tamanhos;
  QSet<QString> vistos;
  qint64 bytesTotais = 0;
  for (zip_int64_t i = 0; i < total; ++i) {
    zip_stat_t st;
    if (zip_stat_index(za.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0) {
      *erro = QString::fromUtf8(zip_strerror(za.get()));
      return false;
    }
    const QString nome = QString::fromUtf8(st.name);
    if (!nomeSimples(nome)) {
      *erro = QStringLiteral("nome não permitido no arquivo: %1").arg(nome);
      return false;
    }
    if (vistos.contains(nome)) {
      *erro = QStringLiteral("nome repetido no arquivo: %1").arg(nome);
      return false;
    }
    vistos.insert(nome);
    // Names are appended in index order, and the second pass reads them back by that same index.
    nomes->append(nome);
    tamanhos.push_back(st.size);
    bytesTotais += static_cast<qint64>(st.size);
  }
  qint64 feitos = 0;
  // The running total carries across entries, so the callback sees bytes for the whole archive.
  const auto somar = [&](qint64 bytes) {
    feitos += bytes;
    if (avanco) avanco(feitos, bytesTotais);
  };
  for (zip_int64_t i = 0; i < total; ++i) {
    const QString destino = pasta + QLatin1Char('/') + nomes->at(static_cast<qsizetype>(i));
    if (!extrairEntrada(za.get(), static_cast<zip_uint64_t>(i), tamanhos[static_cast<size_t>(i)],
                        destino, somar, erro))
      return false;
  }
  return true;
}
