#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/backup/ArquivoVersao.h"
#include "core/backup/Backup.h"
#include "core/backup/BancoUtilizavel.h"
#include "core/backup/ExtracaoArquivo.h"
#include "core/backup/TrocaDeArquivos.h"

// A restore that wrote the archive's entries straight over the live files would leave the lab
// without a working database whenever the archive broke off halfway, held something that is not a
// database or filled the disk. So everything is extracted and checked beside the live files first,
// and only renames, which can be undone, touch them.

namespace {

const QString kArquivoNaoEncontrado = QStringLiteral("Arquivo não encontrado!");
const QString kErroRestaurar = QStringLiteral("Erro ao restaurar backup. Tente novamente!!");

ResultadoRestauracao falha(const QString& mensagem, const QString& detalhe) {
  ResultadoRestauracao r;
  r.mensagem = mensagem;
  r.detalhe = detalhe;
  return r;
}

}  // namespace

ResultadoRestauracao restaurarBackup(const QString& caminhoArquivo,
                                     const QString& pastaConfiguracao, int versaoBanco,
                                     const OperacoesBanco& banco,
                                     const ProgressoBackup& progresso) {
  if (!QFileInfo(caminhoArquivo).isFile()) return falha(kArquivoNaoEncontrado, {});

  // Inside the settings folder, so that every later move is a rename on one file system; hidden,
  // so that a backup never takes it in.
  QTemporaryDir temporaria(pastaConfiguracao + QStringLiteral("/.restauracao-XXXXXX"));
  const QString novos = temporaria.path() + QStringLiteral("/novos");
  const QString reserva = temporaria.path() + QStringLiteral("/reserva");
  if (!temporaria.isValid() || !QDir().mkdir(novos) || !QDir().mkdir(reserva))
    return falha(kErroRestaurar,
                 QStringLiteral("pasta temporária não criada em %1").arg(pastaConfiguracao));

  int ultimoPercentual = -1;
  const auto avanco = [&](qint64 feitos, qint64 total) {
    // Extraction is nearly all of the work; the last step is for opening the database.
    const int percentual = total > 0 ? static_cast<int>(feitos * 95 / total) : 95;
    if (progresso && percentual != ultimoPercentual) progresso(percentual);
    ultimoPercentual = percentual;
  };
  QStringList nomes;
  QString erro;
  if (!extrairArquivo(caminhoArquivo, novos, &nomes, avanco, &erro))
    return falha(kErroRestaurar, erro);

  ResultadoRestauracao resultado;
  resultado.versaoDoArquivo = lerArquivoVersao(novos + QLatin1Char('/') + kNomeArquivoVersao);
  if (nomes.contains(QLatin1String(kNomeArquivoBanco)) &&
      !bancoUtilizavel(novos + QLatin1Char('/') + kNomeArquivoBanco, &erro))
    return falha(kErroRestaurar, erro);

  banco.fecharBanco();
  TrocaDeArquivos troca(pastaConfiguracao, reserva);
  bool certo = troca.trocar(novos, nomes, &erro);
  if (certo && resultado.versaoDoArquivo < versaoBanco) {
    certo = banco.atualizarBanco(resultado.versaoDoArquivo);
    if (!certo) erro = QStringLiteral("a atualização do banco de dados restaurado falhou");
  }
  if (certo) {
    certo = banco.abrirBanco();
    if (!certo) {
      erro = QStringLiteral("o banco de dados restaurado não abriu");
      banco.fecharBanco();
    }
  }
  if (!certo) {
    QString erroDesfazer;
    if (!troca.desfazer(&erroDesfazer)) {
      temporaria.setAutoRemove(false);
      erro += QStringLiteral("; os arquivos anteriores não voltaram todos (%1) e estão em %2")
                  .arg(erroDesfazer, reserva);
    }
    static_cast<void>(banco.abrirBanco());
    return falha(kErroRestaurar, erro);
  }
  if (progresso) progresso(100);
  resultado.sucesso = true;
  return resultado;
}
