/*
 * Loads a force recording from a text file and serves interpolated force values from it.
 * LerGravacao checks the file and detects its format from the first non-blank line. It then parses
 * every later line into per-column vectors and hands them to a shared, immutable Gravacao. forcaN
 * maps seconds to a fractional sample position in one column and interpolates between neighbours.
 */
#include "Gravacao.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <utility>

namespace {

// A recording is seconds long; a path to something far bigger is a mistake, refused at once
// instead of being read into memory.
constexpr qint64 kMaiorArquivo = 64 * 1024 * 1024;

// Each format has a field separator, an exact header, and an optional leading frame counter that
// is checked and then dropped.
struct Formato {
  char separador;
  QList<QByteArray> cabecalho;
  bool numeroDoQuadro;  // the first column counts the samples from 0
};

const Formato kFormatos[] = {
    {',', {"frame_number", "force"}, true},
    {'\t', {"FP1", "FP2"}, false},
};

const Formato* FormatoDoCabecalho(const QByteArray& linha) {
  for (const Formato& f : kFormatos) {
    QList<QByteArray> campos = linha.split(f.separador);
    for (QByteArray& campo : campos) campo = campo.trimmed();
    // Matching is exact after trimming, so an extra column or a swapped order is rejected.
    if (campos == f.cabecalho) return &f;
  }
  return nullptr;
}

LeituraDeGravacao Falha(const QString& arquivo, const QString& motivo) {
  LeituraDeGravacao leitura;
  leitura.erro = QStringLiteral("gravacao %1: %2").arg(arquivo, motivo);
  return leitura;
}

}  // namespace

Gravacao::Gravacao(QString arquivo, double taxaHz, std::vector<std::vector<double>> colunas)
    : arquivo_(std::move(arquivo)), taxaHz_(taxaHz), colunas_(std::move(colunas)) {}

double Gravacao::forcaN(std::size_t coluna, double segundos) const {
  const std::vector<double>& forcas = colunas_[coluna];
  const double posicao = segundos * taxaHz_;
  // Written as a negation so that zero, negative times and NaN all fall back to the first sample.
  if (!(posicao > 0.0)) return forcas.front();
  const double ultima = double(forcas.size() - 1);
  // A single-sample file has ultima 0, so every positive time returns that one value.
  if (posicao >= ultima) return forcas.back();
  const auto antes = std::size_t(std::floor(posicao));
  const double fracao = posicao - double(antes);
  // At 1000 Hz, 0.0025 s gives position 2.5, the midpoint of samples 2 and 3.
  return forcas[antes] + (forcas[antes + 1] - forcas[antes]) * fracao;
}

LeituraDeGravacao LerGravacao(const QString& arquivo, double taxaHz) {
  const QFileInfo info(arquivo);
  if (!info.exists()) return Falha(arquivo, QStringLiteral("arquivo nao encontrado"));
  if (!info.isFile()) return Falha(arquivo, QStringLiteral("nao e um arquivo comum"));
  // The size is checked before reading, so an oversized file is never loaded into memory.
  if (info.size() > kMaiorArquivo)
    return Falha(arquivo, QStringLiteral("arquivo grande demais (%1 bytes)").arg(info.size()));
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return Falha(arquivo, f.errorString());
  const QByteArray conteudo = f.readAll();
  if (f.error() != QFileDevice::NoError) return Falha(arquivo, f.errorString());

  const QList<QByteArray> linhas = conteudo.split('\n');
  const Formato* formato = nullptr;
  std::vector<std::vector<double>> colunas;
  for (qsizetype i = 0; i < linhas.size(); ++i) {
    QByteArray linha = linhas[i];
    if (linha.endsWith('\r')) linha.chop(1);
    // Blank lines are skipped anywhere, including before the header.
    if (linha.trimmed().isEmpty()) continue;
    const QString onde = QStringLiteral("linha %1: ").arg(i + 1);
    if (!formato) {
      // A UTF-8 byte-order mark is stripped only on the header line, where it would spoil the
      // match.
      if (linha.startsWith("\xEF\xBB\xBF")) linha.remove(0, 3);
      formato = FormatoDoCabecalho(linha);
      if (!formato)
        return Falha(arquivo, onde + QStringLiteral("cabecalho \"%1\" desconhecido (esperado "
                                                    "\"frame_number,force\" ou \"FP1<TAB>FP2\")")
                                         .arg(QString::fromUtf8(linha.left(80))));
      // The frame_number format has two header fields but keeps only one force column.
      colunas.resize(formato->numeroDoQuadro ? 1 : formato->cabecalho.size());
      continue;
    }
    const QList<QByteArray> campos = linha.split(formato->separador);
    if (campos.size() != formato->cabecalho.size())
      return Falha(arquivo, onde + QStringLiteral("%1 campos, esperados %2")
                                       .arg(campos.size())
                                       .arg(formato->cabecalho.size()));
    std::vector<double> valores;
    for (const QByteArray& campo : campos) {
      bool ok = false;
      const double valor = campo.trimmed().toDouble(&ok);
      if (!ok || !std::isfinite(valor))
        return Falha(arquivo,
                     onde + QStringLiteral("\"%1\" nao e um numero").arg(QString::fromUtf8(campo)));
      valores.push_back(valor);
    }
    // All columns grow together, so the first column's length is the index of this sample.
    const std::size_t amostra = colunas.front().size();
    if (formato->numeroDoQuadro) {
      // Frame numbers must run 0, 1, 2… exactly; any gap or repeat fails the whole file.
      if (valores[0] != double(amostra))
        return Falha(
            arquivo,
            onde + QStringLiteral("frame_number %1, esperado %2").arg(valores[0]).arg(amostra));
      valores.erase(valores.begin());
    }
    for (std::size_t c = 0; c < colunas.size(); ++c) colunas[c].push_back(valores[c]);
  }
  // No header was ever found, meaning the file is empty or contains only blank lines.
  if (!formato) return Falha(arquivo, QStringLiteral("arquivo vazio"));
  if (colunas.front().empty()) return Falha(arquivo, QStringLiteral("nenhuma amostra"));

  LeituraDeGravacao leitura;
  leitura.gravacao = std::make_shared<const Gravacao>(arquivo, taxaHz, std::move(colunas));
  return leitura;
}
