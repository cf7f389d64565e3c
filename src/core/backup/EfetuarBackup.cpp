#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

#include "core/backup/ArquivoVersao.h"
#include "core/backup/Backup.h"
#include "core/backup/FonteComprimida.h"
#include "core/reports/ErroZip.h"

namespace {

const QString kCaminhoInvalido = QStringLiteral("Caminho não encontrado ou inválido!");
const QString kNomeInvalido =
    QStringLiteral("Nome de arquivo inválido!\nArquivo deve ter extensão .zip");
const QString kErroBackup = QStringLiteral("Erro ao efetuar backup. Tente novamente!!");

ResultadoBackup falha(const QString& mensagem, const QString& detalhe = {}) {
  ResultadoBackup r;
  r.mensagem = mensagem;
  r.detalhe = detalhe;
  return r;
}

// The version file first, then the database, settings and pictures: plain files only, no hidden
// ones, no subfolders. The patterns ignore case, as they did on the file systems the program first
// ran on, so a logo saved as ".JPG" is kept too.
QFileInfoList arquivosDoBackup(const QString& pasta) {
  QFileInfoList arquivos{QFileInfo(pasta + QLatin1Char('/') + kNomeArquivoVersao)};
  for (const char* padrao : {"*.db", "*.conf", "*.jpg"})
    arquivos += QDir(pasta).entryInfoList({QLatin1String(padrao)}, QDir::Files, QDir::Name);
  return arquivos;
}

// libzip itself writes the whole archive under a temporary name beside the target and renames it
// over the target only once complete; until then an archive of that name stays as it was.
bool escreverArquivo(const QString& caminhoArquivo, const QFileInfoList& arquivos,
                     const ProgressoBackup& progresso, QString* erro) {
  int codigo = 0;
  zip_t* za = zip_open(QFile::encodeName(caminhoArquivo).constData(), ZIP_CREATE, &codigo);
  if (!za) {
    *erro = textoDoErroZip(codigo);
    return false;
  }
  const auto desistir = [&](const QString& texto) {
    *erro = texto;
    zip_discard(za);
    return false;
  };
  qint64 total = 0;
  for (const QFileInfo& arquivo : arquivos) total += arquivo.size();
  qint64 base = 0;
  int ultimoPercentual = -1;
  for (const QFileInfo& arquivo : arquivos) {
    const auto avanco = [&, base](qint64 bytes) {
      // The last percent waits for the archive to be closed and in place.
      const int percentual = total > 0 ? static_cast<int>((base + bytes) * 99 / total) : 99;
      if (progresso && percentual != ultimoPercentual) progresso(percentual);
      ultimoPercentual = percentual;
    };
    QString erroFonte;
    zip_source_t* fonte = criarFonteComprimida(za, arquivo.absoluteFilePath(),
                                               kNivelCompressaoBackup, avanco, &erroFonte);
    if (!fonte) return desistir(erroFonte);
    const zip_int64_t indice = zip_file_add(za, arquivo.fileName().toUtf8().constData(), fonte,
                                            ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (indice < 0) {
      zip_source_free(fonte);
      return desistir(QString::fromUtf8(zip_strerror(za)));
    }
    // An entry replaced in an older archive keeps that entry's method unless told otherwise.
    if (zip_set_file_compression(za, static_cast<zip_uint64_t>(indice), ZIP_CM_DEFAULT, 0) != 0)
      return desistir(QString::fromUtf8(zip_strerror(za)));
    base += arquivo.size();
  }
  if (zip_close(za) != 0) return desistir(QString::fromUtf8(zip_strerror(za)));
  if (progresso) progresso(100);
  return true;
}

}  // namespace

ResultadoBackup efetuarBackup(const QString& pastaConfiguracao, const QString& caminhoArquivo,
                              int versaoBanco, const OperacoesBanco& banco,
                              const ProgressoBackup& progresso) {
  const QFileInfo destino(caminhoArquivo);
  if (caminhoArquivo.isEmpty() || !QFileInfo(destino.path()).isDir())
    return falha(kCaminhoInvalido);
  if (destino.fileName().isEmpty() || !destino.fileName().endsWith(QLatin1String(".zip")))
    return falha(kNomeInvalido);

  QString erro;
  if (!gravarArquivoVersao(pastaConfiguracao, versaoBanco, &erro)) return falha(kErroBackup, erro);
  banco.fecharBanco();
  const bool certo =
      escreverArquivo(caminhoArquivo, arquivosDoBackup(pastaConfiguracao), progresso, &erro);
  static_cast<void>(banco.abrirBanco());
  if (!certo) return falha(kErroBackup, erro);
  return ResultadoBackup{true, {}, {}};
}
