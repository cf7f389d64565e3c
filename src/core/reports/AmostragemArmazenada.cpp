#include "core/reports/AmostragemArmazenada.h"

#include <optional>

#include "core/records/Conjunto.h"
#include "core/records/ConjuntoAmostras.h"

namespace {

// An empty cell for a NULL column.
template <typename T>
std::optional<T> numero(const QVariant& v) {
  return v.isValid() && !v.isNull() ? std::optional<T>(v.value<T>()) : std::nullopt;
}

}  // namespace

CabecalhoAmostragem CabecalhoDaAvaliacaoAtual(const Conjunto& avaliacoes) {
  const auto texto = [&](const char* campo) { return avaliacoes.texto(QLatin1String(campo)); };
  const auto valor = [&](const char* campo) { return avaliacoes.valor(QLatin1String(campo)); };
  CabecalhoAmostragem c;
  c.avaliacao = valor("Avaliacao").toLongLong();
  c.avaliado = texto("NomeAvaliado");
  c.apelido = texto("Apelido");
  c.modalidade = texto("Modalidade");
  c.posicao = texto("Posicao");
  c.grupo = texto("NomeGrupo");
  c.temporada = texto("Temporada");
  const QDateTime data = valor("Data").toDateTime();
  c.data = data.isValid() ? data.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
  c.idade = numero<qint64>(valor("Idade"));
  c.sexo = texto("Sexo");
  c.massa = numero<double>(valor("Peso"));
  c.altura = numero<double>(valor("Altura"));
  c.exercicio = texto("Exercicio");
  c.laboratorio = texto("Laboratorio");
  c.avaliador = texto("NomeAvaliador");
  c.observacao = texto("Observacao");
  c.lateralP1 = texto("LateralP1");
  c.lateralP2 = texto("LateralP2");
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
  if (!amostras.open() || !amostras.completarLeitura()) return falha();
  const int total = amostras.recordCount();
  destino.clear();
  destino.reserve(static_cast<size_t>(total));
  for (int linha = 0; linha < total; ++linha) destino.push_back(amostras.amostra(linha));
  amostras.first();
  return Resultado::sucesso();
}
