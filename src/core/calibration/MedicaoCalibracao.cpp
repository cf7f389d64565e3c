/*
 * Reads counts from a platform's device over its serial link: a mean of 600 readings, the
 * preparation that precedes an operation, and the single live reading of a timer tick. Every
 * reading purges the port, sends cmdLerAmostra and waits up to 1000 ms for a frame.
 */
#include "core/calibration/MedicaoCalibracao.h"

#include <tuple>

#include "core/device/MonitorDePlataformas.h"
#include "core/device/untProtocolo.h"

std::optional<double> MedirContagemMedia(LinkSerial* link,
                                         const std::function<void(int)>& progresso) {
  double soma = 0;
  for (int i = 1; i <= kLeiturasPorMedicao; ++i) {
    std::ignore = LimparPorta(link);
    TQuadro quadro{};
    // Starting at the limit makes a failed send or receive fail ContagemValidaNaMedicao exactly
    // like an out-of-range count, so the measurement ends with nullopt.
    std::uint32_t contagem = kLimiteContagem;
    if (EnviarComando(link, cmdLerAmostra) && ReceberQuadro(link, quadro, 0, 1000))
      contagem = ContagemDoQuadro(quadro);
    if (!ContagemValidaNaMedicao(contagem)) return std::nullopt;
    soma += contagem;
    if (progresso) progresso(i);
  }
  // Example: 600 readings summing to 6,000,000 give a mean count of 10000.
  return soma / kLeiturasPorMedicao;
}

FalhaPreparacao PrepararOperacao(MonitorDePlataformas& monitor, int plataforma, std::uint8_t modo) {
  LinkSerial* link = monitor.link(plataforma);
  const bool identificada =
      PrepararRapido(link) &&
      IdentificarDispositivo(link, 1000, !SistemaRecusaCodigosAntigos()) == plataforma;
  if (!identificada) return FalhaPreparacao::Identificacao;
  std::ignore = LimparPorta(link);
  if (!monitor.configurar(plataforma, modo)) return FalhaPreparacao::Configuracao;
  return FalhaPreparacao::Nenhuma;
}

LeituraAoVivo LerPlataformaAoVivo(MonitorDePlataformas& monitor, int n) {
  LeituraAoVivo leitura;
  // A platform that is not identified gets no reading on this tick, only a fresh probe; if the
  // probe finds it, it is purged and configured in kModoCalibrar.
  if (!monitor.identificada(n)) {
    if (monitor.numPortas() > 0) {
      monitor.fecharLink(n);
      monitor.LocalizarPlataformas();
      if (monitor.identificada(n)) {
        std::ignore = LimparPorta(monitor.link(n));
        std::ignore = monitor.configurar(n, kModoCalibrar);
        leitura.reconectada = true;
      }
    }
    return leitura;
  }
  LinkSerial* link = monitor.link(n);
  std::ignore = LimparPorta(link);
  TQuadro quadro{};
  if (!EnviarComando(link, cmdLerAmostra) || !ReceberQuadro(link, quadro, 0, 1000)) {
    // Forgetting the platform makes the next tick probe for it again. An over-limit count is still
    // returned below, but it forgets the platform as well.
    monitor.esquecer(n);
    return leitura;
  }
  leitura.contagem = ContagemDoQuadro(quadro);
  if (!ContagemValidaAoVivo(*leitura.contagem)) monitor.esquecer(n);
  return leitura;
}
