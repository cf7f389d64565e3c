/*
 * Reads a whole zip archive into memory as named byte strings, and writes a new archive from parts
 * that are either fixed buffers or generated on demand through a libzip callback source. Reading
 * stops at the first entry that cannot be stated or read in full, and reports libzip's error text.
 * Writing only queues sources; libzip reads them and writes the file inside zip_close, so every
 * buffer and factory passed in must stay valid until gravarArquivoZip returns.
 */
#include "core/reports/ArquivoZip.h"

#include <QFile>

#include <zip.h>

#include <ctime>

#include "core/reports/ErroZip.h"

namespace {

// Deflate level 1, the fastest, set on each added entry.
constexpr zip_uint32_t kNivelCompressao = 1;

// A libzip source whose bytes come from a LeitorDeParte.
struct FonteProduzida {
  // fabrica builds a fresh reader on each open, leitor holds that reader while libzip reads, and
  // erro carries the error libzip asks for.
  FabricaDeLeitor fabrica;
  LeitorDeParte leitor;
  zip_error_t erro;
};

zip_int64_t chamadaDaFonte(void* dados, void* destino, zip_uint64_t tamanho,
                           zip_source_cmd_t comando) {
  auto* fonte = static_cast<FonteProduzida*>(dados);
  switch (comando) {
    case ZIP_SOURCE_OPEN:
      // Each open restarts the part from its first byte, so libzip may read a part more than once.
      fonte->leitor = fonte->fabrica();
      return 0;
    case ZIP_SOURCE_READ:
      // The reader's count is passed back as is; 0 tells libzip the part has ended.
      return static_cast<zip_int64_t>(fonte->leitor(static_cast<char*>(destino), tamanho));
    case ZIP_SOURCE_CLOSE:
      fonte->leitor = nullptr;
      return 0;
    case ZIP_SOURCE_STAT: {
      auto* st = static_cast<zip_stat_t*>(destino);
      zip_stat_init(st);
      // Only a modification time is given; with no size, libzip reads until the reader returns 0.
      st->mtime = std::time(nullptr);
      st->valid |= ZIP_STAT_MTIME;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&fonte->erro, destino, tamanho);
    case ZIP_SOURCE_FREE:
      zip_error_fini(&fonte->erro);
      // Once zip_source_function succeeds, libzip owns the struct and frees it here when the
      // source is released.
      delete fonte;
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                            ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      zip_error_set(&fonte->erro, ZIP_ER_OPNOTSUPP, 0);
      return -1;
  }
}

}  // namespace

Resultado lerArquivoZip(const QString& caminho, std::vector<ParteDoPacote>& partes) {
  int codigo = 0;
  zip_t* arquivo = zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &codigo);
  if (!arquivo) {
    return Resultado::falha(textoDoErroZip(codigo));
  }
  partes.clear();
  const zip_int64_t quantidade = zip_get_num_entries(arquivo, 0);
  for (zip_int64_t i = 0; i < quantidade; ++i) {
    zip_stat_t st;
    if (zip_stat_index(arquivo, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
        !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
      const QString texto = textoDoErroZip(zip_get_error(arquivo));
      zip_discard(arquivo);
      return Resultado::falha(texto);
    }
    const std::string nome = st.name;
    // Folder entries end with a slash and carry no data.
    if (nome.empty() || nome.back() == '/') continue;
    ParteDoPacote parte{nome, std::string(st.size, '\0')};
    zip_file_t* arquivoInterno = zip_fopen_index(arquivo, static_cast<zip_uint64_t>(i), 0);
    const zip_int64_t lidos =
        arquivoInterno ? zip_fread(arquivoInterno, parte.bytes.data(), st.size) : -1;
    if (!arquivoInterno || lidos != static_cast<zip_int64_t>(st.size)) {
      const QString texto = textoDoErroZip(arquivoInterno ? zip_file_get_error(arquivoInterno)
                                                          : zip_get_error(arquivo));
      if (arquivoInterno) zip_fclose(arquivoInterno);
      zip_discard(arquivo);
      // When libzip records no error for a short read, the fixed text explains the failure.
      return Resultado::falha(texto.isEmpty() ? QStringLiteral("leitura incompleta") : texto);
    }
    zip_fclose(arquivoInterno);
    partes.push_back(std::move(parte));
  }
  zip_discard(arquivo);
  return Resultado::sucesso();
}

Resultado gravarArquivoZip(const QString& caminho, const std::vector<ParteParaGravar>& partes) {
  int codigo = 0;
  zip_t* arquivo =
      zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
  if (!arquivo) {
    return Resultado::falha(textoDoErroZip(codigo));
  }
  const auto desistir = [arquivo]() {
    const QString texto = textoDoErroZip(zip_get_error(arquivo));
    zip_discard(arquivo);
    return Resultado::falha(texto);
  };
  for (const ParteParaGravar& parte : partes) {
    zip_source_t* fonte = nullptr;
    if (parte.bytes) {
      // With freep 0, libzip neither copies nor frees these bytes; they are read during zip_close.
      fonte = zip_source_buffer(arquivo, parte.bytes->data(), parte.bytes->size(), 0);
    } else {
      auto* produzida = new FonteProduzida{parte.produzir, nullptr, {}};
      zip_error_init(&produzida->erro);
      fonte = zip_source_function(arquivo, chamadaDaFonte, produzida);
      // Until the source exists, nothing else owns produzida, so it is freed here.
      if (!fonte) {
        zip_error_fini(&produzida->erro);
        delete produzida;
      }
    }
    if (!fonte) return desistir();
    const zip_int64_t indice =
        zip_file_add(arquivo, parte.nome.c_str(), fonte, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (indice < 0) {
      // A failed add leaves the source with the caller, who must free it.
      zip_source_free(fonte);
      return desistir();
    }
    if (zip_set_file_compression(arquivo, static_cast<zip_uint64_t>(indice), ZIP_CM_DEFLATE,
                                 kNivelCompressao) != 0)
      return desistir();
  }
  // The archive is actually written here; on failure it is discarded through desistir.
  if (zip_close(arquivo) != 0) return desistir();
  return Resultado::sucesso();
}
