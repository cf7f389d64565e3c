/*
 * Fixed row names of a jump's results table. calcularMetricas labels each Metrica with one of
 * them, and ResultadoSalto::metrica and valor find a row by comparing its name. These texts
 * therefore serve both as what the operator reads and as lookup keys. Editing one changes every
 * name passed to a lookup, and if two were equal a lookup would return only the first row.
 */
#pragma once

// Names of the rows of a jump's results table, as the operator reads them.
namespace NomeMetrica {
inline constexpr char kPesoCorporal[] = "Peso corporal";
inline constexpr char kMassaCorporal[] = "Massa corporal";
// Present only with two or more platforms. Each platform's value is its share of the standing
// weight, in %.
inline constexpr char kDistribuicaoPeso[] = "Distribuição do peso";
inline constexpr char kVelocidadeDecolagem[] = "Velocidade de decolagem";
inline constexpr char kAlturaPorVelocidade[] = "Altura pela velocidade de decolagem";
inline constexpr char kAlturaPorVoo[] = "Altura pelo tempo de voo";
inline constexpr char kTempoVoo[] = "Tempo de voo";
inline constexpr char kTempoContato[] = "Tempo de contato";
inline constexpr char kIndiceForcaReativa[] = "Índice de força reativa";
inline constexpr char kIndiceForcaReativaModificado[] = "Índice de força reativa modificado";
inline constexpr char kTempoAteDecolagem[] = "Tempo até a decolagem";
inline constexpr char kProfundidade[] = "Profundidade do contramovimento";
inline constexpr char kDuracaoDescarga[] = "Duração da descarga";
inline constexpr char kDuracaoFrenagem[] = "Duração da frenagem";
inline constexpr char kDuracaoPropulsao[] = "Duração da propulsão";
inline constexpr char kForcaMaxima[] = "Força máxima";
inline constexpr char kForcaMaximaFrenagem[] = "Força máxima na frenagem";
inline constexpr char kForcaMediaFrenagem[] = "Força média na frenagem";
inline constexpr char kImpulsoFrenagem[] = "Impulso líquido na frenagem";
inline constexpr char kForcaMaximaPropulsao[] = "Força máxima na propulsão";
inline constexpr char kForcaMediaPropulsao[] = "Força média na propulsão";
inline constexpr char kImpulsoPropulsao[] = "Impulso líquido na propulsão";
inline constexpr char kPotenciaMaxima[] = "Potência máxima na propulsão";
inline constexpr char kPotenciaMedia[] = "Potência média na propulsão";
inline constexpr char kTaxaForcaFrenagem[] = "Taxa de desenvolvimento de força na frenagem";
inline constexpr char kForcaAterrissagem[] = "Força máxima na aterrissagem";
}  // namespace NomeMetrica
