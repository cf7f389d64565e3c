/*
 * Gives libzip a file's deflate data compressed in parallel. The file is cut into 1 MiB blocks;
 * worker threads each compress one block on its own, primed with the previous 32 KiB as a
 * dictionary, while libzip's reading thread takes the blocks in index order. Every block but the
 * last ends on a sync flush, so the raw deflate pieces join into one stream, and the per-block
 * CRCs are merged with crc32_combine. Workers stay at most four blocks ahead of delivery, under
 * one mutex and condition variable. Only after the last read does the stat answer add the CRC and
 * compressed size.
 */
#include "core/backup/FonteComprimida.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

namespace {

constexpr qint64 kTamanhoBloco = 1 << 20;
// Deflate looks back at most 32 KiB, so that much of the previous block primes the next one.
constexpr qint64 kJanelaDeflate = 32 * 1024;
// Blocks deflated ahead of libzip's reading: enough to keep both threads busy, little memory.
constexpr qint64 kBlocosAdiante = 4;
// Worker threads are capped at this count, even on machines with more cores.
constexpr unsigned kMaximoDeLinhas = 2;

// One compressed block: its deflate bytes, the CRC of its uncompressed bytes, and that
// uncompressed length, which crc32_combine needs.
struct Bloco {
  std::vector<unsigned char> dados;
  uLong crc = 0;
  qint64 tamanhoOriginal = 0;
};

// Reads exactly tamanho bytes at posicao; false (errno set) on an error or a file that got shorter.
bool lerTudo(int arquivo, unsigned char* destino, qint64 tamanho, qint64 posicao) {
  // Short reads are continued and EINTR is retried; a read of 0 means the file got shorter than
  // expected, reported as EIO.
  while (tamanho > 0) {
    const ssize_t lidos = ::pread(arquivo, destino, static_cast<size_t>(tamanho), posicao);
    if (lidos < 0 && errno == EINTR) continue;
    if (lidos <= 0) {
      if (lidos == 0) errno = EIO;
      return false;
    }
    destino += lidos;
    tamanho -= lidos;
    posicao += lidos;
  }
  return true;
}

// Created by criarFonteComprimida and owned by the libzip source from then on; it deletes itself
// on ZIP_SOURCE_FREE.
class Compressao {
 public:
  Compressao(QString caminho, int nivel, AvancoLeitura avanco, qint64 tamanho, time_t modificado)
      : caminho_(std::move(caminho)),
        nivel_(nivel),
        avanco_(std::move(avanco)),
        tamanho_(tamanho),
        modificado_(modificado) {
    zip_error_init(&erro_);
  }
  ~Compressao() {
    fechar();
    zip_error_fini(&erro_);
  }

  // Static entry point for libzip; each failure returns -1 with erro_ set, which ZIP_SOURCE_ERROR
  // passes back.
  static zip_int64_t chamada(void* estado, void* dados, zip_uint64_t tamanho,
                             zip_source_cmd_t comando) {
    auto* self = static_cast<Compressao*>(estado);
    switch (comando) {
      case ZIP_SOURCE_OPEN:
        return self->abrir() ? 0 : -1;
      case ZIP_SOURCE_READ:
        return self->ler(static_cast<unsigned char*>(dados), tamanho);
      case ZIP_SOURCE_CLOSE:
        self->fechar();
        return 0;
      case ZIP_SOURCE_STAT:
        return self->informar(dados, tamanho);
      case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&self->erro_, dados, tamanho);
      case ZIP_SOURCE_FREE:
        delete self;
        return 0;
      // Only these commands are offered; any other falls to default and fails with
      // ZIP_ER_OPNOTSUPP.
      case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              ZIP_SOURCE_SUPPORTS, -1);
      default:
        zip_error_set(&self->erro_, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
  }

 private:
  // Resets all delivery state, so a new open starts again from block 0 with a fresh CRC.
  bool abrir() {
    arquivo_ = ::open(caminho_.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    if (arquivo_ < 0) {
      zip_error_set(&erro_, ZIP_ER_OPEN, errno);
      return false;
    }
    // Example: 2.5 MiB gives (2621440 + 1048575) / 1048576 = 3 blocks; an empty file still gets
    // one empty block, so the stream is properly finished.
    totalBlocos_ = std::max<qint64>(1, (tamanho_ + kTamanhoBloco - 1) / kTamanhoBloco);
    proximoADar_ = 0;
    proximoAEntregar_ = 0;
    prontos_.clear();
    atual_ = Bloco{};
    posicaoAtual_ = 0;
    crc_ = crc32(0, nullptr, 0);
    comprimidos_ = 0;
    terminado_ = false;
    parar_ = false;
    falhou_ = false;
    // hardware_concurrency may report 0, which the clamp raises to 1.
    const unsigned linhas =
        std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, kMaximoDeLinhas);
    // No more threads than blocks.
    for (qint64 i = 0; i < std::min<qint64>(linhas, totalBlocos_); ++i)
      trabalhadores_.emplace_back([this] { trabalhar(); });
    return true;
  }

  // Stops and joins the workers before closing the descriptor, because they read from it; it is
  // also run from the destructor, where a source never opened has no threads and arquivo_ is -1.
  void fechar() {
    {
      std::lock_guard trava(mutex_);
      parar_ = true;
    }
    mudou_.notify_all();
    for (auto& t : trabalhadores_) t.join();
    trabalhadores_.clear();
    if (arquivo_ >= 0) ::close(arquivo_);
    arquivo_ = -1;
  }

  // Claims the next block index under the mutex, compresses it outside the lock, then files the
  // result. It waits while four blocks are already ahead of delivery. On failure it records only
  // the first error and exits, and ler sees falhou_.
  void trabalhar() {
    for (;;) {
      qint64 indice = 0;
      {
        std::unique_lock trava(mutex_);
        mudou_.wait(trava, [this] {
          return parar_ || proximoADar_ >= totalBlocos_ ||
                 proximoADar_ < proximoAEntregar_ + kBlocosAdiante;
        });
        if (parar_ || proximoADar_ >= totalBlocos_) return;
        indice = proximoADar_++;
      }
      Bloco bloco;
      int codigoErro = 0;
      const bool certo = comprimir(indice, bloco, codigoErro);
      {
        std::lock_guard trava(mutex_);
        if (certo) {
          prontos_.emplace(indice, std::move(bloco));
        } else if (!falhou_) {
          falhou_ = true;
          // A code of 0 means zlib failed; otherwise it is errno from the read.
          zip_error_set(&erro_, codigoErro == 0 ? ZIP_ER_ZLIB : ZIP_ER_READ, codigoErro);
        }
      }
      mudou_.notify_all();
      if (!certo) return;
    }
  }

  // Example: block 2 starts at 2 MiB, so it reads from 2 MiB minus 32 KiB, a 32 KiB window plus 1
  // MiB of data; block 0 has no window. In a 2.5 MiB file the last block holds 0.5 MiB.
  bool comprimir(qint64 indice, Bloco& bloco, int& codigoErro) const {
    const qint64 inicio = indice * kTamanhoBloco;
    const qint64 tamanho = std::min(kTamanhoBloco, tamanho_ - inicio);
    const qint64 janela = std::min(kJanelaDeflate, inicio);
    std::vector<unsigned char> entrada(static_cast<size_t>(janela + tamanho));
    if (!lerTudo(arquivo_, entrada.data(), janela + tamanho, inicio - janela)) {
      codigoErro = errno;
      return false;
    }
    z_stream z{};
    // Window bits of -15 give raw deflate, with no zlib header or trailer.
    if (deflateInit2(&z, nivel_, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    bool certo =
        janela == 0 || deflateSetDictionary(&z, entrada.data(), static_cast<uInt>(janela)) == Z_OK;
    const bool ultimo = indice == totalBlocos_ - 1;
    // Every block but the last ends on a byte boundary without closing the stream.
    const int descarga = ultimo ? Z_FINISH : Z_SYNC_FLUSH;
    // deflateBound plus a small margin is normally enough; the loop doubles the buffer if not.
    bloco.dados.resize(deflateBound(&z, static_cast<uLong>(tamanho)) + 16);
    z.next_in = entrada.data() + janela;
    z.avail_in = static_cast<uInt>(tamanho);
    size_t escritos = 0;
    while (certo) {
      z.next_out = bloco.dados.data() + escritos;
      z.avail_out = static_cast<uInt>(bloco.dados.size() - escritos);
      const int r = deflate(&z, descarga);
      escritos = bloco.dados.size() - z.avail_out;
      if (r == Z_STREAM_END) break;
      if ((r != Z_OK && r != Z_BUF_ERROR) || z.avail_out > 0) {
        // With room left over, a flush has written everything; only the last block must end.
        certo = r == Z_OK && !ultimo;
        break;
      }
      // The output filled the buffer, so it is doubled and deflate is called again, continuing
      // from escritos.
      bloco.dados.resize(bloco.dados.size() * 2);
    }
    deflateEnd(&z);
    bloco.dados.resize(escritos);
    // The CRC covers only this block's own bytes, not the dictionary window.
    bloco.crc = crc32(0, entrada.data() + janela, static_cast<uInt>(tamanho));
    bloco.tamanhoOriginal = tamanho;
    return certo;
  }

  // Copies from the current block and, once it is used up, waits for the next index in order.
  // terminado_ is set only after every block has been delivered and copied out; a worker failure
  // returns -1.
  zip_int64_t ler(unsigned char* destino, zip_uint64_t pedido) {
    zip_uint64_t copiados = 0;
    while (copiados < pedido) {
      if (posicaoAtual_ < atual_.dados.size()) {
        const size_t n = std::min<size_t>(atual_.dados.size() - posicaoAtual_, pedido - copiados);
        std::copy_n(atual_.dados.data() + posicaoAtual_, n, destino + copiados);
        posicaoAtual_ += n;
        copiados += n;
        continue;
      }
      if (proximoAEntregar_ == totalBlocos_) {
        terminado_ = true;
        break;
      }
      {
        std::unique_lock trava(mutex_);
        mudou_.wait(trava, [this] { return falhou_ || prontos_.count(proximoAEntregar_) > 0; });
        if (falhou_) return -1;
        auto no = prontos_.extract(proximoAEntregar_);
        atual_ = std::move(no.mapped());
        ++proximoAEntregar_;
      }
      // Wakes any worker held back by the look-ahead limit, now that delivery has moved on.
      mudou_.notify_all();
      posicaoAtual_ = 0;
      // crc32_combine folds the block's CRC into the whole file's using the block's uncompressed
      // length; the compressed sizes add up to the entry's size.
      crc_ = crc32_combine(crc_, atual_.crc, static_cast<z_off_t>(atual_.tamanhoOriginal));
      comprimidos_ += static_cast<qint64>(atual_.dados.size());
      // Progress is counted in uncompressed bytes delivered, capped at the file size, since the
      // last block may be short.
      if (avanco_) avanco_(std::min(tamanho_, proximoAEntregar_ * kTamanhoBloco));
    }
    return static_cast<zip_int64_t>(copiados);
  }

  // Size, time and the deflate method are always given; the CRC and compressed size are known only
  // once the whole stream has been read, so they are added only after terminado_.
  zip_int64_t informar(void* dados, zip_uint64_t tamanho) {
    if (tamanho < sizeof(zip_stat_t)) {
      zip_error_set(&erro_, ZIP_ER_INVAL, 0);
      return -1;
    }
    auto* st = static_cast<zip_stat_t*>(dados);
    zip_stat_init(st);
    st->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME | ZIP_STAT_COMP_METHOD;
    st->size = static_cast<zip_uint64_t>(tamanho_);
    st->mtime = modificado_;
    st->comp_method = ZIP_CM_DEFLATE;
    if (terminado_) {
      st->valid |= ZIP_STAT_CRC | ZIP_STAT_COMP_SIZE;
      st->crc = static_cast<zip_uint32_t>(crc_);
      st->comp_size = static_cast<zip_uint64_t>(comprimidos_);
    }
    return sizeof(zip_stat_t);
  }

  const QString caminho_;
  const int nivel_;
  const AvancoLeitura avanco_;
  const qint64 tamanho_;
  const time_t modificado_;
  zip_error_t erro_;
  // -1 whenever the file is not open.
  int arquivo_ = -1;
  qint64 totalBlocos_ = 0;

  // Shared with the worker threads.
  std::mutex mutex_;
  std::condition_variable mudou_;
  qint64 proximoADar_ = 0;
  qint64 proximoAEntregar_ = 0;
  std::map<qint64, Bloco> prontos_;
  bool parar_ = false;
  bool falhou_ = false;
  std::vector<std::thread> trabalhadores_;

  // Only on libzip's thread.
  Bloco atual_;
  size_t posicaoAtual_ = 0;
  uLong crc_ = 0;
  qint64 comprimidos_ = 0;
  bool terminado_ = false;
};

}  // namespace

// The size and modification time are taken here, and only that many bytes are read later. If
// libzip cannot make the source, the state is deleted here; otherwise libzip frees it through
// ZIP_SOURCE_FREE.
zip_source_t* criarFonteComprimida(zip_t* za, const QString& caminho, int nivel,
                                   AvancoLeitura avanco, QString* erro) {
  const QFileInfo info(caminho);
  if (!info.isFile()) {
    if (erro) *erro = QStringLiteral("arquivo não encontrado: %1").arg(caminho);
    return nullptr;
  }
  auto* estado = new Compressao(caminho, nivel, std::move(avanco), info.size(),
                                static_cast<time_t>(info.lastModified().toSecsSinceEpoch()));
  zip_source_t* fonte = zip_source_function(za, &Compressao::chamada, estado);
  if (!fonte) {
    delete estado;
    if (erro) *erro = QString::fromUtf8(zip_strerror(za));
  }
  return fonte;
}
