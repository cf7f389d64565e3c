#include "core/analysis/FasesSalto.h"

#include <algorithm>

namespace {

constexpr double kDesviosPartida = 5.0;
// A departure from standing this long is the jump; shorter ones are sway.
constexpr double kPartidaMinimaS = 0.1;

int primeiraVelocidadeNaoNegativa(const std::vector<double>& v, int inicioV, int de, int ate) {
  for (int i = de; i <= ate; ++i)
    if (v[i - inicioV] >= 0) return i;
  return kSemEvento;
}

// First sample of [de, ate) from which the force stays beyond `limite` (below it when `abaixo`)
// for `duracao` samples.
int primeiraPartida(const std::vector<double>& f, int de, int ate, double limite, bool abaixo,
                    int duracao) {
  int corrida = 0;
  for (int i = de; i < ate; ++i) {
    const bool fora = abaixo ? f[i] < limite : f[i] > limite;
    corrida = fora ? corrida + 1 : 0;
    if (corrida == duracao) return i - duracao + 1;
  }
  return kSemEvento;
}

int menorVelocidade(const std::vector<double>& v, int inicioV, int de, int ate) {
  int k = de;
  for (int i = de; i <= ate; ++i)
    if (v[i - inicioV] < v[k - inicioV]) k = i;
  return k;
}

}  // namespace

bool temContramovimento(const std::vector<double>& v) {
  return !v.empty() && *std::min_element(v.begin(), v.end()) < kVelocidadeContramovimento;
}

void marcarFases(TipoSalto tipo, const SerieForca& s, int inicioV, const std::vector<double>& v,
                 const Repouso& repouso, EventosSalto& e) {
  const int decolagem = e.decolagem;
  if (decolagem <= inicioV || static_cast<int>(v.size()) <= decolagem - inicioV) return;
  const std::vector<double>& f = s.total;
  const double faixa = kDesviosPartida * repouso.desvioN;

  if (tipo == TipoSalto::Queda) {
    const int contato = std::max(inicioV, e.primeiroContato);
    e.inicioMovimento = contato;
    e.inicioFrenagem = menorVelocidade(v, inicioV, contato, decolagem);
    e.inicioPropulsao = primeiraVelocidadeNaoNegativa(v, inicioV, e.inicioFrenagem, decolagem);
    return;
  }

  // The first lasting departure in the jump's own direction: leaning onto the toes before a
  // countermovement, or sinking a little before a squat jump's push, is not its start.
  const bool desce = tipo == TipoSalto::Contramovimento;
  const int de = std::clamp(repouso.fim, inicioV, decolagem);
  int inicio =
      primeiraPartida(f, de, decolagem, desce ? repouso.mediaN - faixa : repouso.mediaN + faixa,
                      desce, s.amostras(kPartidaMinimaS));
  if (tipo == TipoSalto::Agachado) {
    e.inicioMovimento = inicio != kSemEvento ? inicio : de;
    e.inicioPropulsao = e.inicioMovimento;
    return;
  }

  e.inicioFrenagem = menorVelocidade(v, inicioV, inicioV, decolagem);
  e.inicioPropulsao = primeiraVelocidadeNaoNegativa(v, inicioV, e.inicioFrenagem, decolagem);
  if (inicio == kSemEvento || inicio > e.inicioFrenagem) {
    // No lasting departure before the lowest velocity: back from the deepest unloading.
    inicio = static_cast<int>(
        std::min_element(f.begin() + inicioV, f.begin() + e.inicioFrenagem + 1) - f.begin());
    while (inicio > inicioV && f[inicio - 1] < repouso.mediaN - faixa) --inicio;
  }
  e.inicioMovimento = inicio;
}
