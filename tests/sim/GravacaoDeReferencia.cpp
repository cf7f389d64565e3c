/*
 * Reads the shared jump recordings and their published results as plain text, apart from the
 * simulator, and places their samples on the simulator's 600 Hz timeline. Linhas turns a file into
 * trimmed, non-empty lines. The two loaders split those lines into columns or named fields. forcaN
 * then interpolates one column at a 600 Hz sample index, using the rate the loader stored.
 */
#include "GravacaoDeReferencia.h"

#include <QFile>

namespace {

// An unreadable file gives an empty list, which both loaders treat as a missing file. Blank lines
// anywhere are dropped, and trimming also removes the carriage return of CRLF files.
QList<QByteArray> Linhas(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QList<QByteArray> linhas;
  for (const QByteArray& linha : f.readAll().split('\n'))
    if (!linha.trimmed().isEmpty()) linhas << linha.trimmed();
  return linhas;
}

}  // namespace

QString CaminhoDaGravacao(const QString& relativo) {
  // BRIVANA_GRAVACOES must be a string literal, since it is joined to "/" by literal
  // concatenation.
  return QStringLiteral(BRIVANA_GRAVACOES "/") + relativo;
}

double GravacaoDeReferencia::forcaN(qsizetype coluna, qint64 amostra, qint64 inicio) const {
  const QList<double>& f = colunas[coluna];
  const qint64 depoisDoInicio = amostra - inicio;
  // At or before the start, the first value holds.
  if (depoisDoInicio <= 0) return f.first();
  // In whole numbers: the file's position is depoisDoInicio·taxa/600 samples.
  const qint64 numerador = depoisDoInicio * taxaHz;
  const qint64 antes = numerador / 600;
  const qint64 resto = numerador % 600;
  // From the last pair on, the last value holds; this also covers a column of one value.
  if (antes >= f.size() - 1) return f.last();
  if (resto == 0) return f[antes];
  return f[antes] + (f[antes + 1] - f[antes]) * double(resto) / 600.0;
}

std::optional<GravacaoDeReferencia> LerGravacaoDeReferencia(const QString& relativo, int taxaHz) {
  const QList<QByteArray> linhas = Linhas(CaminhoDaGravacao(relativo));
  // At least a header and one row are needed.
  if (linhas.size() < 2) return std::nullopt;
  // Only this exact header selects the comma form, which keeps just the second field. Anything
  // else is read as two tab-separated columns.
  const bool csv = linhas.first() == "frame_number,force";
  GravacaoDeReferencia g;
  g.taxaHz = taxaHz;
  g.colunas.resize(csv ? 1 : 2);
  for (qsizetype i = 1; i < linhas.size(); ++i) {
    const QList<QByteArray> campos = linhas[i].split(csv ? ',' : '\t');
    // One row with the wrong number of fields, or one value that is not a number, rejects the
    // whole file. In the comma form the frame number is split off but never parsed.
    if (campos.size() != 2) return std::nullopt;
    for (qsizetype c = csv ? 1 : 0; c < 2; ++c) {
      bool ok = false;
      g.colunas[csv ? 0 : c] << campos[c].toDouble(&ok);
      if (!ok) return std::nullopt;
    }
  }
  return g;
}

QList<QMap<QString, QString>> LerResultadosPublicados() {
  // The first line gives the column names, and each row becomes a map keyed by them. Extra fields
  // past the names are dropped, and missing trailing fields are simply absent from the map.
  const QList<QByteArray> linhas = Linhas(CaminhoDaGravacao("cmj-2000hz/reference.csv"));
  QList<QMap<QString, QString>> resultados;
  if (linhas.isEmpty()) return resultados;
  const QList<QByteArray> nomes = linhas.first().split(',');
  for (qsizetype i = 1; i < linhas.size(); ++i) {
    const QList<QByteArray> campos = linhas[i].split(',');
    QMap<QString, QString> linha;
    for (qsizetype c = 0; c < nomes.size() && c < campos.size(); ++c)
      linha.insert(QString::fromUtf8(nomes[c]), QString::fromUtf8(campos[c]));
    resultados << linha;
  }
  return resultados;
}
