/*
 * Holds the calibration arithmetic together with the device side of calibration: averaging 600
 * readings, preparing a platform for an operation and taking one live reading per tick. The
 * arithmetic is pure; the reading functions purge the link, send cmdLerAmostra and wait up to 1000
 * ms for a frame, and they mark the platform as not identified on failure so the next tick probes
 * for it again.
 */
#include "core/calibration/ModeloCalibracao.h"

#include <tuple>

#include "core/settings/ArquivoConfiguracao.h"
#include "core/device/MonitorDePlataformas.h"
#include "core/device/untProtocolo.h"

double CargaCorrigida(double contagem, const ParametrosPlataforma& p) {
  // An IDC of 0 converts as 1 rather than dividing by zero.
  const double indice = p.IDC == 0 ? 1.0 : p.IDC;
  return (contagem - p.SemPeso) / indice - p.Tara;
}

double ForcaNewtons(double contagem, const ParametrosPlataforma& p) {
  return static_cast<double>(static_cast<long double>(CargaCorrigida(contagem, p)) * kGravidade);
}

double IndiceDeCalibracao(double semPeso, double comPeso, double carga) {
  // Example: unloaded mean 1000, loaded mean 1500 and a 50 kg load give an IDC of 500 ÷ 50 = 10
  // counts per kg; equal means give 1 ÷ 50.
  double diferenca = comPeso - semPeso;
  if (diferenca == 0) diferenca = 1;
  return diferenca / carga;
}

double TaraMedida(double media, const ParametrosPlataforma& p) {
  ParametrosPlataforma semTara = p;
  semTara.Tara = 0;
  return CargaCorrigida(media, semTara);
}

double IndiceDigitado(const QString& texto) {
  double indice = 0;
  if (!TextoParaDecimal(texto, &indice)) indice = 0;
  return indice == 0 ? 1 : indice;
}

std::optional<double> MedirContagemMedia(LinkSerial* link,
                                         const std::function<void(int)>& progresso) {
  double soma = 0;
  for (int i = 1; i <= kLeiturasPorMedicao; ++i) {
    std::ignore = LimparPorta(link);
    TQuadro quadro{};
    // Starting at the limit makes a failed exchange end the measurement with nullopt, just like an
    // out-of-range count.
    std::uint32_t contagem = kLimiteContagem;
    if (EnviarComando(link, cmdLerAmostra) && ReceberQuadro(link, quadro, 0, 1000))
      contagem = ContagemDoQuadro(quadro);
    if (!ContagemValidaNaMedicao(contagem)) return std::nullopt;
    soma += contagem;
    if (progresso) progresso(i);
  }
  return soma / kLeiturasPorMedicao;
}

FalhaPreparacao PrepararOperacao(MonitorDePlataformas& monitor, int plataforma, std::uint8_t modo) {
  LinkSerial* link = monitor.link(plataforma).get();
  const bool identificada =
      PrepararRapido(link) &&
      IdentificarDispositivo(link, 1000, !SistemaRecusaCodigosAntigos()) == plataforma;
  if (!identificada) return FalhaPreparacao::Identificacao;
  std::ignore = LimparPorta(link);
  // The configure frame goes out over both platform links, with the platform number as selector.
  if (!ConfigurarPlataforma(monitor.link(1), monitor.link(2), plataforma, modo))
    return FalhaPreparacao::Configuracao;
  return FalhaPreparacao::Nenhuma;
}

LeituraAoVivo LerPlataformaAoVivo(MonitorDePlataformas& monitor, int n) {
  LeituraAoVivo leitura;
  if (!monitor.identificada(n)) {
    // With no ports, nothing is probed; the tick just returns an empty reading.
    if (monitor.NumPortas > 0) {
      FecharPorta(monitor.link(n));
      monitor.LocalizarPlataformas();
      if (monitor.identificada(n)) {
        std::ignore = LimparPorta(monitor.link(n).get());
        // A platform found again is configured in kModoCalibrar and flagged reconectada, but this
        // tick returns no count.
        std::ignore = ConfigurarPlataforma(monitor.link(1), monitor.link(2), n, kModoCalibrar);
        leitura.reconectada = true;
      }
    }
    return leitura;
  }
  LinkSerial* link = monitor.link(n).get();
  std::ignore = LimparPorta(link);
  TQuadro quadro{};
  if (!EnviarComando(link, cmdLerAmostra) || !ReceberQuadro(link, quadro, 0, 1000)) {
    // A failed exchange marks the platform as not identified, so the next tick probes for it
    // again.
    monitor.identificada(n) = false;
    return leitura;
  }
  leitura.contagem = ContagemDoQuadro(quadro);
  // An over-limit count is still returned, but the platform is marked as not identified.
  if (!ContagemValidaAoVivo(*leitura.contagem)) monitor.identificada(n) = false;
  return leitura;
}
