/*
 * Finds and measures the jumps in a trial's force series. analisarSaltos prepares the series,
 * finds the stretches off the platform and walks them in order, carrying in a Candidato the
 * contact that led up to each one. Each stretch that does not begin the collection goes to
 * analisarSalto. That function places take-off and landing, seeks quiet windows before and after
 * to weigh the person, settles the jump type, integrates velocity, marks phases and computes
 * metrics, adding a note for each doubtful point. A stretch that yields no jump adds a trial note
 * instead.
 */
#include "core/analysis/AnaliseSaltos.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/analysis/Avisos.h"
#include "core/analysis/Cinematica.h"
#include "core/analysis/FasesSalto.h"
#include "core/analysis/MetricasSalto.h"
#include "core/analysis/NomesMetricas.h"
#include "core/analysis/Pesagem.h"
#include "core/analysis/Voos.h"

namespace {

constexpr double kVooMaximoS = 1.2;           // 1.77 m: longer is leaving the platform
constexpr double kContatoQuedaMaximoS = 1.0;  // longer after an arrival is standing, not a rebound
constexpr double kBuscaPesagemS = 3.0;        // how far before a take-off the standing is sought
constexpr double kAcomodacaoS = 0.3;          // impact of an arrival, left out of a weighing
constexpr double kBuscaRepousoFinalS = 5.0;
constexpr double kBuscaAterrissagemS = 0.5;
constexpr double kVelocidadeMinimaSaltoMS = 0.5;  // below, going off the platform is a step
// Compared in metres against the two heights divided by 100.
constexpr double kDiferencaAlturasM = 0.02;

// One empty stretch that may end a jump, with the contact before it.
struct Candidato {
  // Sample where the current contact began: zero for the first contact, which starts the trial.
  int inicioContato = 0;
  // False only for the first contact; every later one follows a stretch off the platform.
  bool chegada = false;  // the contact began by arriving from the air
  TrechoFora voo;
  int proximoVoo = 0;  // start of the next empty stretch, or the trial's end
};

QString texto(const char* t) {
  return QString::fromUtf8(t);
}

// Sides are read from the leading "dir" or "esq" after trimming and lowercasing. Example: lados
// {"Esquerda", "Direita"} gives direita 1 and esquerda 0; a missing side, or both on the same
// platform, falls back to 0 and 1.
void ladosDaAssimetria(ResultadoAnalise& r, int plataformas) {
  if (plataformas < 2) return;
  for (int p = 0; p < std::min<int>(plataformas, r.lados.size()); ++p) {
    const QString lado = r.lados[p].trimmed().toLower();
    if (lado.startsWith(QStringLiteral("dir"))) r.plataformaDireita = p;
    if (lado.startsWith(QStringLiteral("esq"))) r.plataformaEsquerda = p;
  }
  if (r.plataformaDireita < 0 || r.plataformaEsquerda < 0 ||
      r.plataformaDireita == r.plataformaEsquerda) {
    r.plataformaDireita = 0;  // sides not told apart: platform 1 against platform 2
    r.plataformaEsquerda = 1;
  }
}

PesagemSalto pesar(const std::optional<JanelaQuieta>& janela, const EntradaAnalise& entrada,
                   int plataformas) {
  PesagemSalto p;
  if (janela) {
    p.origem = OrigemPeso::Pesagem;
    p.pesoN = janela->media;
    p.desvioN = janela->desvio;
    p.inicio = janela->inicio;
    p.fim = janela->fim;
    double soma = 0;
    for (double m : janela->mediasPorPlataforma) soma += m;
    for (double m : janela->mediasPorPlataforma)
      p.parcelaPorPlataforma.push_back(std::abs(soma) > 1e-9 ? m / soma : 1.0 / plataformas);
  }
  // A typed mass replaces the weighed weight, but the window's bounds, deviation and shares stay.
  if (entrada.massaKg && std::isfinite(*entrada.massaKg) && *entrada.massaKg > 0) {
    p.origem = OrigemPeso::MassaInformada;
    p.pesoN = *entrada.massaKg * kGravidade;
  }
  // With a typed mass this gives that mass back; with no origin massaKg is left untouched.
  if (p.origem != OrigemPeso::Nenhuma) p.massaKg = p.pesoN / kGravidade;
  return p;
}

TipoSalto reconhecerTipo(const SerieForca& s, const Candidato& c,
                         const std::optional<JanelaQuieta>& antes, double pesoAntesN) {
  const int decolagem = c.voo.inicio;
  // Example with dt = 1/600: an arrival contact of 500 samples lasts 0.83 s, under 1.0 s, so it is
  // a drop jump.
  if (c.chegada && (decolagem - c.inicioContato) * s.dt < kContatoQuedaMaximoS)
    return TipoSalto::Queda;
  // Without a usable standing or weight, the type defaults to countermovement.
  if (!antes || !std::isfinite(pesoAntesN) || pesoAntesN <= 0) return TipoSalto::Contramovimento;
  return temContramovimento(velocidadeAdiante(s.total, antes->inicio, decolagem, pesoAntesN, s.dt))
             ? TipoSalto::Contramovimento
             : TipoSalto::Agachado;
}

// Bounds are clamped to the series, so a negative start or an end past the last sample is
// harmless.
bool temPreenchidas(const SerieForca& s, int de, int ate) {
  for (int i = std::max(de, 0); i < std::min(ate, s.tamanho()); ++i)
    if (s.preenchida[i]) return true;
  return false;
}

// Fills the jump's velocity, through the flight to the landing so that it can be read at any
// take-off instant, and returns the standing its onset departs from. Drop jumps are integrated
// back from the standing after the landing, where the body is at rest, since their arrival speed
// is unknown.
Repouso integrarVelocidade(const SerieForca& s, const Candidato& c,
                           const std::optional<JanelaQuieta>& antes,
                           const std::optional<JanelaQuieta>& depois,
                           const std::optional<JanelaQuieta>& janela, ResultadoSalto& r) {
  const EventosSalto& e = r.eventos;
  const double peso = r.pesagem.pesoN;
  // Without a landing, the velocity runs to the last sample of the flight stretch.
  const int fim = e.aterrissagem >= 0 ? e.aterrissagem : c.voo.fim - 1;
  // A non-finite weight (no weighing and no typed mass) leaves the velocity empty and returns a
  // default rest.
  if (!std::isfinite(peso)) return {};
  if (r.tipo == TipoSalto::Queda) {
    r.inicioVelocidade = c.inicioContato;
    if (depois) {
      // Integrated backwards from rest (zero) at the start of the window after landing, then cut
      // to end at the landing.
      r.velocidade = velocidadeAtras(s.total, c.inicioContato, depois->inicio, peso, s.dt, 0.0);
      r.velocidade.resize(fim - c.inicioContato + 1);
    } else if (e.aterrissagem >= 0) {
      // A flight lands as fast as it took off.
      const double vPouso = -kGravidade * (e.aterrissagem - e.decolagem) * s.dt / 2;
      r.velocidade = velocidadeAtras(s.total, c.inicioContato, e.aterrissagem, peso, s.dt, vPouso);
      r.avisos << texto(Aviso::kVelocidadePeloVoo);
    }
    return {};
  }
  r.inicioVelocidade = antes ? antes->inicio : c.inicioContato;
  r.velocidade = velocidadeAdiante(s.total, r.inicioVelocidade, fim, peso, s.dt);
  // The standing marcarFases takes as the onset rest; without a window before the jump, it is the
  // weighing window's (or the bare weight) ending at the contact start.
  if (antes) return {antes->media, antes->desvio, antes->fim};
  return {janela ? janela->media : peso, janela ? janela->desvio : 0.0, c.inicioContato};
}

std::optional<ResultadoSalto> analisarSalto(const SerieForca& s, const EntradaAnalise& entrada,
                                            const ResultadoAnalise& analise, const Candidato& c) {
  ResultadoSalto r;
  EventosSalto& e = r.eventos;
  e.decolagem = c.voo.inicio;
  r.limiarVooN = c.voo.limiarN;
  // Example with dt = 1/600: 720 samples are exactly 1.2 s, which is not long; 721 are.
  const bool vooLongo = (c.voo.fim - c.voo.inicio) * s.dt > kVooMaximoS;
  // The landing is set only when the collection did not end in the flight and the flight is not
  // too long; otherwise it stays negative.
  if (!c.voo.terminaColeta && !vooLongo) e.aterrissagem = c.voo.fim;

  // After an arrival, the first 0.3 s of impact is skipped, and the search starts no earlier than
  // 3 s before take-off.
  const int deAntes = c.inicioContato + (c.chegada ? s.amostras(kAcomodacaoS) : 0);
  const auto antes = janelaDePesagem(s, std::max(deAntes, e.decolagem - s.amostras(kBuscaPesagemS)),
                                     e.decolagem, EscolhaJanela::PrimeiraFirme);
  std::optional<JanelaQuieta> depois;
  if (e.aterrissagem >= 0)
    depois =
        janelaDePesagem(s, e.aterrissagem + s.amostras(kAcomodacaoS),
                        std::min(c.proximoVoo, e.aterrissagem + s.amostras(kBuscaRepousoFinalS)),
                        EscolhaJanela::MaisFirme);

  const int plataformas = static_cast<int>(s.plataformas.size());
  const PesagemSalto pesagemAntes = pesar(antes, entrada, plataformas);
  r.tipoInformado = entrada.tipoInformado.has_value();
  // A typed jump type always wins over recognition.
  r.tipo =
      r.tipoInformado ? *entrada.tipoInformado : reconhecerTipo(s, c, antes, pesagemAntes.pesoN);

  // Countermovement jumps are weighed in the standing before them; squat and drop jumps after
  // landing, the one time those people stand still (a drop jump has no standing before it).
  const bool pesaDepois = r.tipo == TipoSalto::Queda || (r.tipo == TipoSalto::Agachado && depois);
  const auto& janela = pesaDepois ? depois : antes;
  r.pesagem = pesaDepois ? pesar(depois, entrada, plataformas) : pesagemAntes;
  if (r.pesagem.origem == OrigemPeso::Nenhuma) r.avisos << texto(Aviso::kPesagemNaoEncontrada);
  if (r.pesagem.origem == OrigemPeso::Pesagem) {
    if (janela->desvio > limiteDesvioPesagem(r.pesagem.pesoN))
      r.avisos << texto(Aviso::kPesagemInstavel);
    if (std::abs(janela->deriva) > limiteDerivaPesagem(r.pesagem.pesoN))
      r.avisos << texto(Aviso::kMovimentoNaPesagem);
  }

  if (r.tipo == TipoSalto::Queda) e.primeiroContato = c.inicioContato;
  const Repouso repouso = integrarVelocidade(s, c, antes, depois, janela, r);
  marcarFases(r.tipo, s, r.inicioVelocidade, r.velocidade, repouso, e);

  const double vDecolagem = r.velocidadeEm(e.decolagem);
  // No landing and a take-off speed below 0.5 m/s means a step off the platform; the negated >=
  // also rejects a NaN speed.
  if (e.aterrissagem < 0 && !(vDecolagem >= kVelocidadeMinimaSaltoMS)) return std::nullopt;

  BaseMetricas base;
  base.tipo = r.tipo;
  base.eventos = e;
  base.pesagem = r.pesagem;
  base.inicioVelocidade = r.inicioVelocidade;
  base.velocidade = &r.velocidade;
  // Ends 0.5 s after landing, or at the next flight when that comes first.
  base.fimAterrissagem =
      e.aterrissagem < 0 ? kSemEvento
                         : std::min(c.proximoVoo, e.aterrissagem + s.amostras(kBuscaAterrissagemS));
  base.plataformaDireita = analise.plataformaDireita;
  base.plataformaEsquerda = analise.plataformaEsquerda;
  r.metricas = calcularMetricas(s, base);

  if (c.voo.contatoNoMeio) r.avisos << texto(Aviso::kSegundoContato);
  if (c.voo.terminaColeta) r.avisos << texto(Aviso::kColetaTerminouNoVoo);
  if (vooLongo) r.avisos << texto(Aviso::kAterrissagemFora);
  const double alturaV = r.valor(QString::fromUtf8(NomeMetrica::kAlturaPorVelocidade));
  const double alturaVoo = r.valor(QString::fromUtf8(NomeMetrica::kAlturaPorVoo));
  if (std::abs(alturaV - alturaVoo) / 100 > kDiferencaAlturasM)
    r.avisos << texto(Aviso::kAlturasDiferem);
  // Falls back to the contact start and flight end when no velocity start or landing window was
  // set.
  const int inicioSalto = r.inicioVelocidade >= 0 ? r.inicioVelocidade : c.inicioContato;
  const int fimSalto = base.fimAterrissagem >= 0 ? base.fimAterrissagem : c.voo.fim;
  if (temPreenchidas(s, inicioSalto, fimSalto)) r.avisos << texto(Aviso::kAmostrasPreenchidas);
  return r;
}

}  // namespace

// Notes are gathered in r.avisos across all stretches and then deduplicated.
ResultadoAnalise analisarSaltos(const EntradaAnalise& entrada) {
  ResultadoAnalise r;
  r.lados = entrada.lados;
  const SerieForca s = prepararSerie(entrada, r.avisos);
  // An empty series gives both notes and no jumps.
  if (s.tamanho() == 0) {
    r.avisos << texto(Aviso::kSemAmostras) << texto(Aviso::kVooNaoEncontrado);
    return r;
  }
  ladosDaAssimetria(r, static_cast<int>(s.plataformas.size()));

  const std::vector<TrechoFora> trechos = encontrarTrechosFora(s);
  Candidato c;
  for (size_t k = 0; k < trechos.size(); ++k) {
    // A stretch that begins the collection has no contact before it, so it cannot end a jump; it
    // still sets where the next contact starts.
    if (!trechos[k].iniciaColeta) {
      c.voo = trechos[k];
      c.proximoVoo = k + 1 < trechos.size() ? trechos[k + 1].inicio : s.tamanho();
      if (auto salto = analisarSalto(s, entrada, r, c))
        r.saltos.push_back(std::move(*salto));
      else
        r.avisos << texto(Aviso::kSaidaSemSalto);
    }
    // The next contact begins where this stretch ends, arriving from the air.
    c.inicioContato = trechos[k].fim;
    c.chegada = true;
  }
  if (r.saltos.empty()) r.avisos << texto(Aviso::kVooNaoEncontrado);
  r.avisos.removeDuplicates();
  return r;
}
