/*
 * Resolves the derived display fields of trial rows and of the laboratory by finding rows in other
 * datasets through key indexes. The constructor builds one Pesquisa entry per plain lookup; each
 * entry names the trial column that holds the key, the source dataset with its index, and the
 * result column. daAvaliacao first scans these entries, then handles Laboratorio and NomeAvaliador
 * by hand. doLaboratorio serves NomeAvaliadorPadrao. The datasets are held by reference, so they
 * must outlive this object.
 */
#include "core/records/CamposPesquisados.h"

#include "core/records/Conjunto.h"

namespace {

// Most looked-up text is cut to this many characters.
constexpr int kLimitePesquisa = 20;
constexpr int kLimiteNomeAvaliador = 255;

// An invalid value stays null, and a limit of 0 returns the value with its own type. Any other
// limit turns the value into text, so a 25-character name comes back as its first 20 characters.
QVariant Cortar(const QVariant& valor, int limite) {
  if (!valor.isValid() || limite == 0) return valor;
  const QString texto = valor.toString();
  return texto.size() <= limite ? QVariant(texto) : QVariant(texto.left(limite));
}

// A null key gives null before any lookup. A key the index does not find, which gives a negative
// row, also gives null.
QVariant Procurar(const Conjunto& origem, const IndiceDeChave& indice, const QVariant& chave,
                  int resultado, int limite) {
  if (!chave.isValid()) return QVariant();
  const int linha = indice.linha(chave.toLongLong());
  return linha < 0 ? QVariant() : Cortar(origem.valorNaLinha(linha, resultado), limite);
}

}  // namespace

// Column indices are resolved once, by name, and are -1 when the field is missing.
// Conjunto::valorNaLinha returns null for -1, so a missing column yields null results instead of
// failing. The index members are declared before pesquisas_, so they are already built when their
// addresses are stored.
CamposPesquisados::CamposPesquisados(const Conjunto& avaliacoes, const Conjunto& avaliados,
                                     const Conjunto& grupos, const Conjunto& avaliadores,
                                     const Conjunto& laboratorio)
    : avaliacoes_(avaliacoes),
      avaliadores_(avaliadores),
      laboratorio_(laboratorio),
      avaliadosPorCodigo_(avaliados, QStringLiteral("Avaliado")),
      gruposPorCodigo_(grupos, QStringLiteral("Grupo")),
      avaliadoresPorCodigo_(avaliadores, QStringLiteral("Avaliador")),
      avaliadorDaAvaliacao_(avaliacoes.indiceCampo(QStringLiteral("Avaliador"))),
      nomeDoAvaliador_(avaliadores.indiceCampo(QStringLiteral("Nome"))),
      nomeDoLaboratorio_(laboratorio.indiceCampo(QStringLiteral("Nome"))),
      avaliadorPadrao_(laboratorio.indiceCampo(QStringLiteral("AvaliadorPadrao"))) {
  const int avaliado = avaliacoes.indiceCampo(QStringLiteral("Avaliado"));
  const int grupo = avaliacoes.indiceCampo(QStringLiteral("Grupo"));
  // The lambdas capture by reference and are used only inside this constructor.
  const auto doAvaliado = [&](const QString& campo, const QString& coluna, int limite) {
    pesquisas_.append(
        {campo, avaliado, &avaliados, &avaliadosPorCodigo_, avaliados.indiceCampo(coluna), limite});
  };
  const auto doGrupo = [&](const QString& campo, const QString& coluna) {
    pesquisas_.append(
        {campo, grupo, &grupos, &gruposPorCodigo_, grupos.indiceCampo(coluna), kLimitePesquisa});
  };
  doAvaliado(QStringLiteral("NomeAvaliado"), QStringLiteral("Nome"), kLimitePesquisa);
  doAvaliado(QStringLiteral("Apelido"), QStringLiteral("Apelido"), kLimitePesquisa);
  doAvaliado(QStringLiteral("Modalidade"), QStringLiteral("Modalidade"), kLimitePesquisa);
  doAvaliado(QStringLiteral("Posicao"), QStringLiteral("Posicao"), kLimitePesquisa);
  // A limit of 0 keeps Altura whole, with its stored type.
  doAvaliado(QStringLiteral("Altura"), QStringLiteral("Altura"), 0);
  doGrupo(QStringLiteral("NomeGrupo"), QStringLiteral("Nome"));
  doGrupo(QStringLiteral("Temporada"), QStringLiteral("Temporada"));
}

// The field names in pesquisas_ are distinct, so at most one entry can match.
QVariant CamposPesquisados::daAvaliacao(int linha, const QString& campo) const {
  for (const Pesquisa& p : pesquisas_) {
    if (p.campo == campo) {
      return Procurar(*p.origem, *p.indice, avaliacoes_.valorNaLinha(linha, p.chave), p.resultado,
                      p.limite);
    }
  }
  if (campo == QLatin1String("Laboratorio")) {
    // The laboratory is read from its row 0, whatever the trial row is.
    return laboratorio_.isEmpty() ? QVariant() : laboratorio_.valorNaLinha(0, nomeDoLaboratorio_);
  }
  if (campo == QLatin1String("NomeAvaliador")) {
    // The trial keeps the evaluator's code as text; it matches only as the code's own decimal
    // writing ("12", never "012" or " 12").
    const QString texto = avaliacoes_.valorNaLinha(linha, avaliadorDaAvaliacao_).toString();
    bool numero = false;
    const qint64 codigo = texto.toLongLong(&numero);
    // "012" parses to 12, but QString::number(12) is "12", which differs from "012", so the result
    // is null.
    if (!numero || QString::number(codigo) != texto) return QVariant();
    const int achada = avaliadoresPorCodigo_.linha(codigo);
    return achada < 0
               ? QVariant()
               : Cortar(avaliadores_.valorNaLinha(achada, nomeDoAvaliador_), kLimiteNomeAvaliador);
  }
  return QVariant();
}

QVariant CamposPesquisados::doLaboratorio(int linha, const QString& campo) const {
  // This is the only derived laboratory field; any other name gives null.
  if (campo != QLatin1String("NomeAvaliadorPadrao")) return QVariant();
  return Procurar(avaliadores_, avaliadoresPorCodigo_,
                  laboratorio_.valorNaLinha(linha, avaliadorPadrao_), nomeDoAvaliador_,
                  kLimitePesquisa);
}
