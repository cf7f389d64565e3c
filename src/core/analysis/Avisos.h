/*
 * Fixed note texts shown to the operator, kept as UTF-8 arrays. The jump analysis turns them into
 * strings with QString::fromUtf8 as it appends them to a jump's or the trial's notes, and the
 * trial list drops repeats. The 2 cm in kAlturasDiferem matches the 0.02 m threshold the analysis
 * compares the two heights against.
 */
#pragma once

// Quality notes shown beside a result, in the words the operator reads.
namespace Aviso {
inline constexpr char kPesagemInstavel[] = "Pesagem instável";
inline constexpr char kMovimentoNaPesagem[] = "Movimento durante a pesagem";
inline constexpr char kPesagemNaoEncontrada[] = "Pesagem não encontrada: sem trecho em repouso";
inline constexpr char kAlturasDiferem[] =
    "Alturas por velocidade e por tempo de voo diferem mais de 2 cm";
inline constexpr char kAmostrasPreenchidas[] = "Amostras preenchidas dentro do salto";
inline constexpr char kVooNaoEncontrado[] = "Voo não encontrado";
inline constexpr char kSegundoContato[] = "Segundo contato durante o voo";
inline constexpr char kColetaTerminouNoVoo[] = "Coleta terminou antes da aterrissagem";
inline constexpr char kAterrissagemFora[] = "Aterrissagem fora da plataforma";
inline constexpr char kSaidaSemSalto[] = "Saída da plataforma sem salto";
inline constexpr char kSemAmostras[] = "Coleta sem amostras";
inline constexpr char kAmostrasInvalidas[] = "Amostras inválidas substituídas pela anterior";
inline constexpr char kPlataformasDesiguais[] = "Plataformas com número de amostras diferente";
inline constexpr char kVelocidadePeloVoo[] = "Velocidade estimada pelo tempo de voo";
}  // namespace Aviso
