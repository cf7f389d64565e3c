/*
 * Builds the simulated load on each platform, sample by sample, for one scenario and turns it into
 * device counts. For jump scenarios the constructor calls montarSalto, which records the
 * contact-phase body-weight table from salto and then integrates the acceleration implied by the
 * counts the devices would send. That integration yields the take-off and flight values kept in
 * verdade_. pesosCorporais chooses among three sources: resting weight before the movement, the
 * contact table up to take-off, and the landing curve afterwards. Recording scenarios bypass all
 * of this and read newtons straight from the Gravacao.
 */
#include "Cenario.h"

#include <algorithm>
#include <cmath>

using salto::kAmostrasPorSegundo;
using salto::kGravidade;

Cenario::Cenario(const ParametrosCenario& parametros)
    : p_(parametros), amostraInicio_(std::llround(parametros.inicioS * kAmostrasPorSegundo)) {
  switch (p_.tipo) {
    case TipoCenario::Cmj:
      montarSalto(salto::Tipo::Contramovimento);
      break;
    case TipoCenario::Sj:
      montarSalto(salto::Tipo::Agachado);
      break;
    case TipoCenario::Dj:
      montarSalto(salto::Tipo::Queda);
      break;
    default:
      break;
  }
}

void Cenario::montarSalto(salto::Tipo tipo) {
  contato_ = salto::FaseDeContato(tipo);
  // Take-off is the contact table's last entry: a table of N samples starting at amostraInicio_
  // ends at amostraInicio_ + N − 1.
  amostraDecolagem_ = amostraInicio_ + std::int64_t(contato_.size()) - 1;
  const double dt = 1.0 / kAmostrasPorSegundo;

  // Integrate the samples as they go out, by the trapezoid rule. From standing, the program's
  // first state is at rest (acceleration and velocity 0 before sample 1); the drop jump starts
  // from the touch-down, whose speed the platform cannot see.
  VerdadeDoSalto v;
  double velocidade = 0.0;
  std::int64_t primeira = 1;
  double anterior = 0.0;
  if (tipo == salto::Tipo::Queda) {
    v.instanteContato = double(amostraInicio_) / kAmostrasPorSegundo;
    v.velocidadeContato = salto::VelocidadeDeContatoDaQueda();
    velocidade = -v.velocidadeContato;
    primeira = amostraInicio_ + 1;
    // The drop jump integrates only from its touch-down, with downward velocity and that sample's
    // acceleration as the first trapezoid end.
    anterior = aceleracaoEnviada(amostraInicio_);
  }
  double posicao = 0.0;
  // When standing, the loop starts at sample 1 with a previous acceleration of 0, so sample 0
  // never contributes.
  for (std::int64_t n = primeira; n <= amostraDecolagem_; ++n) {
    const double atual = aceleracaoEnviada(n);
    const double velocidadeAnterior = velocidade;
    velocidade += (anterior + atual) / 2.0 * dt;
    posicao += (velocidadeAnterior + velocidade) / 2.0 * dt;
    anterior = atual;
  }
  v.velocidadeDecolagem = velocidade;
  // These are ballistic flight formulas: at 2 m/s the flight lasts 4/g s and the rise is 2/g m
  // above the take-off position.
  v.tempoVoo = 2.0 * velocidade / kGravidade;
  v.alturaSalto = velocidade * velocidade / (2.0 * kGravidade);
  v.posicaoDecolagem = posicao;
  v.posicaoMaxima = posicao + v.alturaSalto;
  v.instanteDecolagem = double(amostraDecolagem_) / kAmostrasPorSegundo;
  v.instanteAterrissagem = v.instanteDecolagem + v.tempoVoo;
  verdade_ = v;
}

double Cenario::pesosEmRepouso() const {
  switch (p_.tipo) {
    case TipoCenario::Dj:
    case TipoCenario::Vazio:
      return 0.0;
    default:
      return 1.0;
  }
}

double Cenario::pesosCorporais(std::int64_t amostra) const {
  // With no contact table, or before the start, the load stays at rest: one body weight, or zero
  // for the drop and empty scenarios.
  if (contato_.empty() || amostra < amostraInicio_) return pesosEmRepouso();
  if (amostra <= amostraDecolagem_) return contato_[std::size_t(amostra - amostraInicio_)];
  if (!verdade_) return 0.0;  // the flight is not known while the contact is being integrated
  const double tempo = double(amostra) / kAmostrasPorSegundo;
  // The landing curve is timed from the predicted landing, so it needs verdade_ and the take-off
  // speed.
  return salto::PesosCorporaisNaAterrissagem(tempo - verdade_->instanteAterrissagem,
                                             verdade_->velocidadeDecolagem);
}

double Cenario::cargaKg(int dispositivo, double pesosCorporais) const {
  if (p_.tipo == TipoCenario::Carga) return p_.cargaKg;
  if (p_.tipo == TipoCenario::Vazio) return 0.0;
  // One device carries the whole body, and two split it by divisao. For example, 70 kg at divisao
  // 0.5 and one body weight gives 35 kg on each.
  const double parte = p_.dispositivos == 1 ? 1.0
                       : dispositivo == 1   ? p_.divisao
                                            : 1.0 - p_.divisao;
  return p_.massaKg * pesosCorporais * parte;
}

std::uint32_t Cenario::contagemDaCarga(double kg) const {
  // With the defaults, 35 kg becomes 100000 + 35 × 1000 = 135000 counts. Clamping keeps negative
  // or oversized loads inside the 24-bit range instead of wrapping.
  const double contagem = std::round(p_.zero + kg * p_.contagensPorKg);
  return std::uint32_t(std::clamp(contagem, 0.0, double(kContagemMaxima)));
}

double Cenario::cargaDaGravacaoKg(int dispositivo, std::int64_t amostra) const {
  const Gravacao& g = *p_.gravacao;
  // File time runs from the start sample, so earlier samples have negative time and get the
  // recording's first value.
  const double noArquivo = double(amostra - amostraInicio_) / kAmostrasPorSegundo;
  double forca = 0.0;
  if (g.colunas() == 2) {
    // One column per platform; a single device stands for both.
    if (p_.dispositivos == 1)
      forca = g.forcaN(0, noArquivo) + g.forcaN(1, noArquivo);
    else
      forca = g.forcaN(std::size_t(dispositivo - 1), noArquivo);
  } else {
    const double parte = p_.dispositivos == 1 ? 1.0
                         : dispositivo == 1   ? p_.divisao
                                              : 1.0 - p_.divisao;
    forca = g.forcaN(0, noArquivo) * parte;
  }
  // Newtons become kilograms by dividing by g, matching how the scenario loads are expressed.
  return forca / kGravidade;
}

std::uint32_t Cenario::contagem(int dispositivo, std::int64_t amostra, double ruidoKg) const {
  if (p_.tipo == TipoCenario::Gravacao)
    return contagemDaCarga(cargaDaGravacaoKg(dispositivo, amostra) + ruidoKg);
  return contagemDaCarga(cargaKg(dispositivo, pesosCorporais(amostra)) + ruidoKg);
}

// A recording at rest is its first value: someone standing on the platform, ready to be weighed.
std::uint32_t Cenario::contagemEmRepouso(int dispositivo, double ruidoKg) const {
  if (p_.tipo == TipoCenario::Gravacao)
    return contagemDaCarga(cargaDaGravacaoKg(dispositivo, amostraInicio_) + ruidoKg);
  return contagemDaCarga(cargaKg(dispositivo, pesosEmRepouso()) + ruidoKg);
}

double Cenario::aceleracaoEnviada(std::int64_t amostra) const {
  double kg = 0.0;
  for (int d = 1; d <= p_.dispositivos; ++d)
    kg += (double(contagem(d, amostra, 0.0)) - p_.zero) / p_.contagensPorKg;
  // One body weight gives kg = massaKg, so the acceleration is 0 at rest.
  return kg * kGravidade / p_.massaKg - kGravidade;
}
