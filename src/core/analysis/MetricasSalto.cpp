/*
 * Builds the results table of one jump from its force series, weighing, events and velocity.
 * calcularMetricas goes through the metrics in a fixed order, each guarded by the jump type and
 * the events it needs, and hands each value to Tabela. Tabela drops values that are not finite, so
 * a missing event leaves its row out. For per-platform rows, Tabela evaluates the same Grandeza on
 * the total and on each platform, giving each platform its share of the weight. It adds the
 * asymmetry when a right and a left platform are known. Index ranges given to the helpers include
 * both ends.
 */
#include "core/analysis/MetricasSalto.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/analysis/Cinematica.h"
#include "core/analysis/NomesMetricas.h"

namespace {

using Serie = std::vector<double>;
// A per-platform quantity: the platform's force and its share of the body weight.
using Grandeza = std::function<double(const Serie& forca, double pesoN)>;

// Over [a, b] inclusive; needs a <= b inside f.
double maximo(const Serie& f, int a, int b) {
  return *std::max_element(f.begin() + a, f.begin() + b + 1);
}

double media(const Serie& f, int a, int b) {
  double soma = 0;
  for (int i = a; i <= b; ++i) soma += f[i];
  return soma / (b - a + 1);
}

// Trapezoid rule over the steps from a to b, net of the weight. Example: f = 900 then 1100 N, peso
// 800 N, dt 0.01 s gives (1000 - 800) x 0.01 = 2 N·s.
double impulsoLiquido(const Serie& f, int a, int b, double pesoN, double dt) {
  double soma = 0;
  for (int i = a; i < b; ++i) soma += 0.5 * (f[i] + f[i + 1]) - pesoN;
  return soma * dt;
}

class Tabela {
 public:
  Tabela(const SerieForca& s, const BaseMetricas& b) : s_(s), b_(b) {}

  // A NaN from an unset event leaves the row out instead of showing it.
  void linha(const char* nome, const char* unidade, double valor) {
    if (std::isfinite(valor))
      linhas_.push_back(
          {QString::fromUtf8(nome), QString::fromUtf8(unidade), valor, {}, kSemValor});
  }

  // The whole body's value and, with two platforms, each platform's with its asymmetry.
  void linhaPorPlataforma(const char* nome, const char* unidade, const Grandeza& g) {
    Metrica m{QString::fromUtf8(nome),
              QString::fromUtf8(unidade),
              g(s_.total, b_.pesagem.pesoN),
              {},
              kSemValor};
    if (!std::isfinite(m.valor)) return;
    const auto& parcelas = b_.pesagem.parcelaPorPlataforma;
    // Per-platform values are computed only with two or more platforms and a share for each.
    // Otherwise the row carries the whole-body value alone.
    if (s_.plataformas.size() > 1 && parcelas.size() == s_.plataformas.size()) {
      for (size_t p = 0; p < s_.plataformas.size(); ++p)
        m.porPlataforma.push_back(g(s_.plataformas[p], b_.pesagem.pesoN * parcelas[p]));
      if (b_.plataformaDireita >= 0 && b_.plataformaEsquerda >= 0)
        m.assimetria = assimetria(m.porPlataforma[b_.plataformaDireita],
                                  m.porPlataforma[b_.plataformaEsquerda]);
    }
    linhas_.push_back(std::move(m));
  }

  // Callable only on an rvalue; it moves the rows out.
  std::vector<Metrica> linhas() && { return std::move(linhas_); }

 private:
  std::vector<Metrica> linhas_;
  const SerieForca& s_;
  const BaseMetricas& b_;
};

// v² / 2g. Example: 2.5 m/s gives 6.25 / 19.62 ≈ 0.32 m. A velocity at or below zero gives 0.
double alturaPorVelocidade(double v) {
  return v > 0 ? v * v / (2 * kGravidade) : 0.0;
}

}  // namespace

// Example: 600 and 400 give 20 %. A sum that is not finite, or is within 1e-9 of zero, gives NaN.
double assimetria(double direita, double esquerda) {
  const double soma = direita + esquerda;
  if (!std::isfinite(soma) || std::abs(soma) < 1e-9) return kSemValor;
  return (direita - esquerda) / soma * 100.0;
}

std::vector<Metrica> calcularMetricas(const SerieForca& s, const BaseMetricas& b) {
  Tabela t(s, b);
  const EventosSalto& e = b.eventos;
  const double dt = s.dt;
  // The number of samples times dt. NaN when the start is unset or the end comes before it.
  const auto duracao = [dt](int a, int z) { return a >= 0 && z >= a ? (z - a) * dt : kSemValor; };

  t.linha(NomeMetrica::kPesoCorporal, "N", b.pesagem.pesoN);
  t.linha(NomeMetrica::kMassaCorporal, "kg", b.pesagem.massaKg);
  if (s.plataformas.size() > 1)
    t.linhaPorPlataforma(NomeMetrica::kDistribuicaoPeso, "%",
                         [&b](const Serie&, double peso) { return peso / b.pesagem.pesoN * 100; });

  const Serie& v = *b.velocidade;
  const int iDecolagem = e.decolagem - b.inicioVelocidade;
  // The take-off must fall inside the stored velocity for any velocity-based row.
  const bool temVelocidade = iDecolagem >= 0 && iDecolagem < static_cast<int>(v.size());
  const double vDecolagem = temVelocidade ? v[iDecolagem] : kSemValor;
  const double alturaV = alturaPorVelocidade(vDecolagem);
  t.linha(NomeMetrica::kVelocidadeDecolagem, "m/s", vDecolagem);
  t.linha(NomeMetrica::kAlturaPorVelocidade, "cm", alturaV * 100);

  const double voo = e.aterrissagem >= 0 ? duracao(e.decolagem, e.aterrissagem) : kSemValor;
  // g t² / 8. Example: 0.5 s gives 9.81 x 0.25 / 8 ≈ 0.31 m. A NaN flight time carries through,
  // and both rows are dropped.
  const double alturaVoo = kGravidade * voo * voo / 8;
  t.linha(NomeMetrica::kTempoVoo, "s", voo);
  t.linha(NomeMetrica::kAlturaPorVoo, "cm", alturaVoo * 100);

  const double ateDecolagem = duracao(e.inicioMovimento, e.decolagem);
  t.linha(NomeMetrica::kTempoAteDecolagem, "s", ateDecolagem);
  if (b.tipo == TipoSalto::Queda) {
    const double contato = duracao(e.primeiroContato, e.decolagem);
    t.linha(NomeMetrica::kTempoContato, "s", contato);
    t.linha(NomeMetrica::kIndiceForcaReativa, "m/s",
            (std::isfinite(alturaVoo) ? alturaVoo : alturaV) / contato);
  }
  if (b.tipo == TipoSalto::Contramovimento) {
    t.linha(NomeMetrica::kIndiceForcaReativaModificado, "m/s", alturaV / ateDecolagem);
    if (temVelocidade) {
      // Position is integrated from the velocity up to take-off. The lowest point, negated and in
      // cm, is the depth.
      const Serie posicao = deslocamento(Serie(v.begin(), v.begin() + iDecolagem + 1), dt);
      t.linha(NomeMetrica::kProfundidade, "cm",
              -*std::min_element(posicao.begin(), posicao.end()) * 100);
    }
    t.linha(NomeMetrica::kDuracaoDescarga, "s", duracao(e.inicioMovimento, e.inicioFrenagem));
  }

  if (e.inicioMovimento >= 0 && e.decolagem > e.inicioMovimento)
    t.linhaPorPlataforma(NomeMetrica::kForcaMaxima, "N", [&e](const Serie& f, double) {
      return maximo(f, e.inicioMovimento, e.decolagem);
    });

  const int fr = e.inicioFrenagem;
  const int pr = e.inicioPropulsao;
  if (b.tipo != TipoSalto::Agachado && fr >= 0 && pr > fr) {
    t.linha(NomeMetrica::kDuracaoFrenagem, "s", duracao(fr, pr));
    t.linhaPorPlataforma(NomeMetrica::kForcaMaximaFrenagem, "N",
                         [&](const Serie& f, double) { return maximo(f, fr, pr); });
    t.linhaPorPlataforma(NomeMetrica::kForcaMediaFrenagem, "N",
                         [&](const Serie& f, double) { return media(f, fr, pr); });
    t.linhaPorPlataforma(NomeMetrica::kImpulsoFrenagem, "N·s", [&](const Serie& f, double peso) {
      return impulsoLiquido(f, fr, pr, peso, dt);
    });
    t.linhaPorPlataforma(NomeMetrica::kTaxaForcaFrenagem, "N/s", [&](const Serie& f, double) {
      // The change in force between the two endpoints divided by the braking time, not the
      // steepest slope.
      return (f[pr] - f[fr]) / ((pr - fr) * dt);
    });
  }

  const int to = e.decolagem;
  if (pr >= 0 && to > pr && temVelocidade) {
    t.linha(NomeMetrica::kDuracaoPropulsao, "s", duracao(pr, to));
    t.linhaPorPlataforma(NomeMetrica::kForcaMaximaPropulsao, "N",
                         [&](const Serie& f, double) { return maximo(f, pr, to); });
    t.linhaPorPlataforma(NomeMetrica::kForcaMediaPropulsao, "N",
                         [&](const Serie& f, double) { return media(f, pr, to); });
    t.linhaPorPlataforma(NomeMetrica::kImpulsoPropulsao, "N·s", [&](const Serie& f, double peso) {
      return impulsoLiquido(f, pr, to, peso, dt);
    });
    // Power is total force times velocity at each sample of [pr, to]. The mean divides by the
    // number of samples.
    double pico = -std::numeric_limits<double>::infinity();
    double soma = 0;
    for (int i = pr; i <= to; ++i) {
      const double p = s.total[i] * v[i - b.inicioVelocidade];
      pico = std::max(pico, p);
      soma += p;
    }
    t.linha(NomeMetrica::kPotenciaMaxima, "W", pico);
    t.linha(NomeMetrica::kPotenciaMedia, "W", soma / (to - pr + 1));
  }

  if (e.aterrissagem >= 0 && b.fimAterrissagem > e.aterrissagem)
    t.linhaPorPlataforma(NomeMetrica::kForcaAterrissagem, "N", [&](const Serie& f, double) {
      // The end of the landing search is exclusive, hence the -1.
      return maximo(f, e.aterrissagem, b.fimAterrissagem - 1);
    });
  return std::move(t).linhas();
}
