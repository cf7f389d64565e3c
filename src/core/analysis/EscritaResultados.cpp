/*
 * Writes one results table as a workbook and as a CSV file with the same rows. Row 1 holds the
 * method line, row 2 the column titles, and each later row one entry of t.linhas. The workbook
 * path puts every cell into a BlocoValores and writes it to the sheet in one call. It then formats
 * the sheet and saves it through the active workbook. The CSV path turns each value into text with
 * campoCsv under a pt_BR locale, joins the lines with CRLF and writes them through QSaveFile.
 */
#include "core/analysis/EscritaResultados.h"

#include <QLocale>
#include <QSaveFile>

#include <variant>

#include "core/analysis/CasasDecimais.h"
#include "core/analysis/TabelaResultados.h"
#include "core/reports/Endereco.h"
#include "core/reports/MotorPlanilhas.h"

namespace {

// Row of the column titles. The method line sits above it in row 1, and data rows start right
// after it.
constexpr int kLinhaTitulos = 2;

QString endereco(int linha1, int coluna1, int linha2, int coluna2) {
  return QString::fromStdString(textoDoRetangulo({linha1, coluna1, linha2, coluna2}));
}

// As a pt_BR user types it: "0", "0,0", "0,000".
QString formatoDasCasas(int casas) {
  // Example: casas 2 gives "0,00" and casas 0 gives "0".
  return casas > 0 ? QStringLiteral("0,") + QString(casas, '0') : QStringLiteral("0");
}

// Formats the sheet only after the values are in it: bold titles, then a number format per column
// with casas >= 0 over the data rows only, then fitted widths over the whole used range. It
// returns the first failing call's result.
Resultado formatar(Planilha& planilha, const TabelaResultados& t) {
  const int colunas = static_cast<int>(t.colunas.size());
  const int ultima = kLinhaTitulos + static_cast<int>(t.linhas.size());
  if (Resultado r = planilha.intervalo(endereco(kLinhaTitulos, 1, kLinhaTitulos, colunas))
                        .definirNegrito(true);
      !r)
    return r;
  // With no data rows ultima equals the title row, so no number format range is built. Example: 3
  // rows give ultima 5, and the format covers rows 3 to 5.
  if (ultima > kLinhaTitulos) {
    for (int c = 0; c < colunas; ++c) {
      if (t.colunas[c].casas < 0) continue;
      if (Resultado r = planilha.intervalo(endereco(kLinhaTitulos + 1, c + 1, ultima, c + 1))
                            .definirFormatoNumero(formatoDasCasas(t.colunas[c].casas));
          !r)
        return r;
    }
  }
  return planilha.intervalo(endereco(1, 1, ultima, colunas)).ajustarColunas();
}

// Integers print as they are. Doubles use the column's fixed decimals, or the shortest form in the
// locale when casas is negative. Text is quoted only when it holds ';', a quote or a line break,
// with inner quotes doubled: a;b becomes "a;b". Any other alternative gives an empty field.
QString campoCsv(const ValorCelula& valor, int casas, const QLocale& local) {
  if (const auto* n = std::get_if<qint64>(&valor)) return QString::number(*n);
  if (const auto* d = std::get_if<double>(&valor))
    return casas >= 0 ? textoComCasas(*d, casas, local)
                      : local.toString(*d, 'g', QLocale::FloatingPointShortest);
  if (const auto* t = std::get_if<QString>(&valor)) {
    if (!t->contains(';') && !t->contains('"') && !t->contains('\n') && !t->contains('\r'))
      return *t;
    QString entre = *t;
    return '"' + entre.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + '"';
  }
  return {};
}

}  // namespace

QStringList linhaDoMetodo() {
  return {QStringLiteral("Método de análise"),
          QStringLiteral("%1, versão %2")
              .arg(QString::fromUtf8(kNomeMetodoAnalise), QString::fromUtf8(kVersaoMetodoAnalise))};
}

Resultado escreverResultadosXlsx(const TabelaResultados& t, const QString& caminho) {
  MotorPlanilhas motor;
  if (Resultado r = motor.adicionar(); !r) return r;
  Planilha* planilha = motor.planilhaAtiva();
  if (Resultado r = planilha->definirNome(QStringLiteral("Resultados")); !r) return r;
  const int colunas = static_cast<int>(t.colunas.size());
  const int linhas = kLinhaTitulos + static_cast<int>(t.linhas.size());
  BlocoValores bloco(linhas, colunas);
  const QStringList metodo = linhaDoMetodo();
  // The method line has two cells. A table with a single column keeps only the first.
  for (int c = 0; c < metodo.size() && c < colunas; ++c) bloco(1, c + 1) = metodo[c];
  for (int c = 0; c < colunas; ++c) bloco(kLinhaTitulos, c + 1) = t.colunas[c].titulo;
  for (size_t l = 0; l < t.linhas.size(); ++l)
    for (int c = 0; c < colunas; ++c)
      bloco(kLinhaTitulos + 1 + static_cast<int>(l), c + 1) = t.linhas[l][c];
  if (Resultado r = planilha->intervalo(endereco(1, 1, linhas, colunas)).definirValores(bloco); !r)
    return r;
  if (Resultado r = formatar(*planilha, t); !r) return r;
  return motor.pastaAtiva()->salvarComo(caminho);
}

Resultado escreverResultadosCsv(const TabelaResultados& t, const QString& caminho) {
  // Decimal comma with no group separator, so 1234.5 is written "1234,5" and not "1.234,5".
  QLocale local(QLocale::Portuguese, QLocale::Brazil);
  local.setNumberOptions(QLocale::OmitGroupSeparator);
  QStringList campos;
  for (const QString& parte : linhaDoMetodo()) campos << campoCsv(parte, -1, local);
  QStringList linhas{campos.join(';')};
  campos.clear();
  for (const ColunaResultados& c : t.colunas) campos << campoCsv(c.titulo, -1, local);
  linhas << campos.join(';');
  for (const std::vector<ValorCelula>& linha : t.linhas) {
    campos.clear();
    for (size_t c = 0; c < linha.size(); ++c)
      campos << campoCsv(linha[c], t.colunas[c].casas, local);
    linhas << campos.join(';');
  }
  QSaveFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly))
    return Resultado::falha(
        QStringLiteral("Não foi possível criar %1: %2").arg(caminho, arquivo.errorString()));
  // The prefix is written once, before the first line, and every line ends in CRLF, the last one
  // included.
  const QByteArray conteudo =
      "\xEF\xBB\xBF" + (linhas.join(QStringLiteral("\r\n")) + "\r\n").toUtf8();
  // A short write and a failed commit are both reported. The target file is replaced only by a
  // successful commit.
  if (arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
    return Resultado::falha(
        QStringLiteral("Não foi possível gravar %1: %2").arg(caminho, arquivo.errorString()));
  return Resultado::sucesso();
}
