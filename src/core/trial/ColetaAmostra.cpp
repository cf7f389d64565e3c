/*
 * Runs one collection step per call: checks that some active platform still has an open link,
 * moves to the next buffer entry, reads one frame from each active platform into it, then decides
 * whether collection ends. A good frame clears that platform's failure count on the monitor, so
 * only consecutive failures can reach kFalhasToleradas.
 */
#include "core/trial/ColetaAmostra.h"

#include "core/calibration/CalculoCalibracao.h"
#include "core/device/MonitorDePlataformas.h"
#include "core/device/untProtocolo.h"

namespace {

bool LinkAberto(const MonitorDePlataformas& monitor, int n) {
  const LinkSerial* link = monitor.link(n);
  return link && link->aberto();
}

}  // namespace

PassoColeta ColetarAmostra(TDados& dados, const OpcoesColeta& opcoes, MonitorDePlataformas& monitor,
                           bool teclasDeParada) {
  PassoColeta passo;
  // Checked before Amostras advances, so a step that ends for lack of a link stores no entry.
  if (!(opcoes.ativa[0] && LinkAberto(monitor, 1)) &&
      !(opcoes.ativa[1] && LinkAberto(monitor, 2))) {
    passo.fim = FimColeta::SemLigacao;
    return passo;
  }
  ++dados.Amostras;
  TAmostra& atual = dados.Dados[dados.Amostras];
  TQuadro quadro{};
  for (int n = 1; n <= 2; ++n) {
    if (!opcoes.ativa[n - 1]) continue;
    if (!ReceberQuadro(monitor.link(n), quadro, kFuncaoAmostra, kTimeoutColetaMs)) {
      monitor.contarFalha(n);
      atual.Faltas |= FaltaDaPlataforma(n);
      continue;
    }
    const std::uint32_t lida = ContagemDoQuadro(quadro);
    const std::uint32_t contagem = ContagemNaColeta(lida);
    // When ContagemNaColeta changes the value read, the count is still stored but the entry is
    // marked missing for this platform.
    if (contagem != lida) atual.Faltas |= FaltaDaPlataforma(n);
    (n == 1 ? atual.ContagemP1 : atual.ContagemP2) = contagem;
    (n == 1 ? atual.SeqP1 : atual.SeqP2) = dados.Amostras;
    monitor.zerarFalhas(n);
  }
  // Checked after both platforms are read, so the entry just stored stays in the buffer even when
  // this step ends the collection.
  if (monitor.falhas(1) > kFalhasToleradas || monitor.falhas(2) > kFalhasToleradas) {
    passo.fim = FimColeta::Falhas;
    return passo;
  }
  passo.sinalMassa = opcoes.SinalSonoroMC && dados.Amostras == kAmostrasPorSegundo;
  if (dados.Amostras >= kUltimaAmostra)
    passo.fim = FimColeta::Completa;
  else if (opcoes.DuracaoTotal && dados.Amostras >= opcoes.DuracaoTotalTempo * kAmostrasPorSegundo)
    passo.fim = FimColeta::Duracao;
  else if (teclasDeParada)
    passo.fim = FimColeta::Teclas;
  return passo;
}
