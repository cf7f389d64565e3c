/*
 * Copies the current trial's header fields, and every sample of one trial, out of the record
 * datasets into the plain structures the sampling sheet is built from. The header is read from
 * whatever row the trials dataset is on. The samples are fetched by reopening the samples dataset
 * with the trial's key as its parameter.
 */
#include "core/reports/AmostragemArmazenada.h"

#include <optional>

#include "core/records/Conjunto.h"
#include "core/records/ConjuntoAmostras.h"

namespace {

// An empty cell for a NULL column.
template <typename T>
std::optional<T> numero(const QVariant& v) {
  // Example: a NULL Peso gives an empty optional, so the cell stays blank rather than showing 0.
  return v.isValid() && !v.isNull() ? std::optional<T>(v.value<T>()) : std::nullopt;
}

// The header's texts and the trials dataset's fields (own or looked up) they come from.
struct CampoDeTexto {
  // A pointer to the header member to fill, so one loop covers every text field.
  QString CabecalhoAmostragem::*destino;
  const char* campo;
};
constexpr CampoDeTexto kTextos[] = {
    {&CabecalhoAmostragem::avaliado, "NomeAvaliado"},
    {&CabecalhoAmostragem::apelido, "Apelido"},
    {&CabecalhoAmostragem::modalidade, "Modalidade"},
    {&CabecalhoAmostragem::posicao, "Posicao"},
    {&CabecalhoAmostragem::grupo, "NomeGrupo"},
    {&CabecalhoAmostragem::temporada, "Temporada"},
    {&CabecalhoAmostragem::sexo, "Sexo"},
    {&CabecalhoAmostragem::exercicio, "Exercicio"},
    {&CabecalhoAmostragem::laboratorio, "Laboratorio"},
    {&CabecalhoAmostragem::avaliador, "NomeAvaliador"},
    {&CabecalhoAmostragem::observacao, "Observacao"},
    {&CabecalhoAmostragem::lateralP1, "LateralP1"},
    {&CabecalhoAmostragem::lateralP2, "LateralP2"},
};

}  // namespace

CabecalhoAmostragem CabecalhoDaAvaliacaoAtual(const Conjunto& avaliacoes) {
  const auto valor = [&](const char* campo) { return avaliacoes.valor(QLatin1String(campo)); };
  CabecalhoAmostragem c;
  for (const CampoDeTexto& t : kTextos) c.*t.destino = avaliacoes.texto(QLatin1String(t.campo));
  // A null key reads as 0.
  c.avaliacao = valor("Avaliacao").toLongLong();
  const QDateTime data = valor("Data").toDateTime();
  // An empty or invalid date becomes an empty text rather than a formatted default.
  c.data = data.isValid() ? data.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
  c.idade = numero<qint64>(valor("Idade"));
  c.massa = numero<double>(valor("Peso"));
  c.altura = numero<double>(valor("Altura"));
  return c;
}

Resultado LerAmostrasDaAvaliacao(ConjuntoAmostras& amostras, qint64 avaliacao,
                                 std::vector<RegistroAmostra>& destino) {
  const auto falha = [&] {
    return Resultado::falha(QStringLiteral("Não foi possível ler as amostras da Amostragem %1:\n%2")
                                .arg(avaliacao)
                                .arg(amostras.ultimoErro()));
  };
  // Closed and opened, never refreshed: a refresh would look for the previous trial's row.
  amostras.close();
  amostras.definirParametro(QStringLiteral("AVALIACAO"), avaliacao);
  // completarLeitura makes recordCount count every sample, not only the rows fetched so far; on
  // failure destino is left untouched.
  if (!amostras.open() || !amostras.completarLeitura()) return falha();
  const int total = amostras.recordCount();
  destino.clear();
  destino.reserve(static_cast<size_t>(total));
  for (int linha = 0; linha < total; ++linha) destino.push_back(amostras.amostra(linha));
  // Leaves the dataset on its first row, as callers are promised.
  amostras.first();
  return Resultado::sucesso();
}
