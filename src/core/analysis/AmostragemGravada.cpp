/*
 * Reads one stored trial from the database and turns it into analysis input. lerAmostragemGravada
 * runs the header query first and fails with a message when the trial is absent. It then runs the
 * forces query, filling both force vectors in sample order, and turns any SQLite exception into a
 * failure message. entradaDaAmostragem then picks the platforms that enter the analysis from their
 * side text and from whether their forces are all zero.
 */
#include "core/analysis/AmostragemGravada.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <exception>

#include "core/records/Conexao.h"
#include "core/records/DataHora.h"
#include "core/reports/LateralDoTexto.h"

namespace {

// The LEFT JOINs keep the trial when its subject or group row is missing; those names then come
// back null, and texto turns them into empty strings.
constexpr const char* kCabecalho =
    "SELECT a.Avaliacao, s.Nome, g.Nome, g.Temporada, a.Data, a.Peso, a.Exercicio, a.LateralP1, "
    "a.LateralP2 FROM AVALIACOES a LEFT JOIN AVALIADOS s ON s.Avaliado = a.Avaliado "
    "LEFT JOIN GRUPOS g ON g.Grupo = a.Grupo WHERE a.Avaliacao = ?";
// Walks the (Avaliacao, SeqAmostra) key: one range of the index, already in sample order.
constexpr const char* kForcas =
    "SELECT Forca1N, Forca2N FROM AVALIACOESDADOS WHERE Avaliacao = ? ORDER BY SeqAmostra";

QString texto(const SQLite::Column& c) {
  return c.isNull() ? QString() : QString::fromUtf8(c.getText());
}

// Stored as ISO-8601 text, or as a day count by files of the Windows program.
QString data(const SQLite::Column& c) {
  // A value that is neither text nor null is read as a day count; a null or unreadable value
  // leaves d invalid, which gives an empty string.
  QDateTime d;
  if (c.isText())
    d = DataHora::deTexto(QString::fromUtf8(c.getText()));
  else if (!c.isNull())
    d = DataHora::deDias(c.getDouble());
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

bool participou(const QString& lateral, const std::vector<double>& forca) {
  if (LateralDoTexto(lateral) == QLatin1String("Inativa")) return false;
  // A platform with any nonzero sample takes part; an empty force vector counts as not taking
  // part.
  return std::any_of(forca.begin(), forca.end(), [](double f) { return f != 0.0; });
}

QString nomeDoLado(const QString& lateral, int plataforma) {
  const QString lado = LateralDoTexto(lateral);
  // A side text LateralDoTexto cannot name falls back to the platform number, e.g. "Plataforma 2".
  return lado.isEmpty() ? QStringLiteral("Plataforma %1").arg(plataforma) : lado;
}

}  // namespace

EntradaAnalise entradaDaAmostragem(const AmostragemGravada& amostragem,
                                   std::optional<TipoSalto> tipo) {
  const CabecalhoResultados& c = amostragem.cabecalho;
  EntradaAnalise e;
  const bool p1 = participou(c.lateralP1, amostragem.forca1N);
  const bool p2 = participou(c.lateralP2, amostragem.forca2N);
  // Example: p1 false and p2 true keeps only platform 2; both false keeps platform 1 alone, so the
  // input never has zero platforms.
  if (p1 || !p2) {
    e.forcasN.push_back(amostragem.forca1N);
    e.lados << nomeDoLado(c.lateralP1, 1);
  }
  if (p2) {
    e.forcasN.push_back(amostragem.forca2N);
    e.lados << nomeDoLado(c.lateralP2, 2);
  }
  // A stored mass of zero or below is dropped, leaving massaKg unset.
  if (c.massaKg && *c.massaKg > 0) e.massaKg = c.massaKg;
  e.tipoInformado = tipo;
  return e;
}

Resultado lerAmostragemGravada(Conexao& conexao, qint64 avaliacao, AmostragemGravada& saida) {
  // Cleared first so nothing from an earlier read survives; when an exception is thrown, whatever
  // was read before it stays in saida.
  saida = {};
  try {
    auto cabecalho = conexao.novoComando(kCabecalho);
    cabecalho->bind(1, static_cast<int64_t>(avaliacao));
    if (!cabecalho->executeStep())
      return Resultado::falha(QStringLiteral("A Amostragem %1 não existe mais.").arg(avaliacao));
    CabecalhoResultados& c = saida.cabecalho;
    c.avaliacao = cabecalho->getColumn(0).getInt64();
    c.avaliado = texto(cabecalho->getColumn(1));
    c.grupo = texto(cabecalho->getColumn(2));
    c.temporada = texto(cabecalho->getColumn(3));
    c.data = data(cabecalho->getColumn(4));
    // A null weight leaves massaKg unset rather than zero.
    if (!cabecalho->getColumn(5).isNull()) c.massaKg = cabecalho->getColumn(5).getDouble();
    c.exercicio = texto(cabecalho->getColumn(6));
    c.lateralP1 = texto(cabecalho->getColumn(7));
    c.lateralP2 = texto(cabecalho->getColumn(8));

    auto forcas = conexao.novoComando(kForcas);
    forcas->bind(1, static_cast<int64_t>(avaliacao));
    while (forcas->executeStep()) {
      saida.forca1N.push_back(forcas->getColumn(0).getDouble());
      saida.forca2N.push_back(forcas->getColumn(1).getDouble());
    }
  } catch (const std::exception& e) {
    return Resultado::falha(QStringLiteral("Não foi possível ler a Amostragem %1: %2")
                                .arg(avaliacao)
                                .arg(QString::fromUtf8(e.what())));
  }
  return Resultado::sucesso();
}
