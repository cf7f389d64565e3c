#include "core/trial/PartidaDaColeta.h"

#include <tuple>

#include "core/device/MonitorDePlataformas.h"
#include "core/device/untProtocolo.h"

ResultadoPartida IniciarColeta(MonitorDePlataformas& monitor, const std::array<bool, 2>& ativas) {
  for (int n = 1; n <= 2; ++n) {
    if (!ativas[n - 1]) continue;
    std::ignore = LimparPorta(monitor.link(n));
    DefinirDTR(monitor.link(n), true);
  }
  for (int n = 1; n <= 2; ++n) {
    if (!ativas[n - 1]) continue;
    if (!monitor.configurar(n, kModoColetar)) return {ResultadoPartida::Falha::Configuracao, n};
    std::ignore = LimparPorta(monitor.link(n));
  }
  std::array<bool, 2> enviado{};
  for (int n = 1; n <= 2; ++n)
    if (ativas[n - 1]) enviado[n - 1] = EnviarComando(monitor.link(n), cmdIniciarColeta);
  for (int n = 1; n <= 2; ++n) {
    if (!ativas[n - 1]) continue;
    // The purge below would also throw away a start command still on its way to the device, so
    // the device's start reply is awaited first; when the command was sent it need not come.
    TQuadro quadro{};
    const bool respondeu = ReceberQuadro(monitor.link(n), quadro, kFuncaoIniciar, 1000);
    if (!enviado[n - 1] && !respondeu) return {ResultadoPartida::Falha::Inicio, n};
    std::ignore = LimparPorta(monitor.link(n));
  }
  return {};
}

void EncerrarColeta(MonitorDePlataformas& monitor, const std::array<bool, 2>& ativas) {
  for (int n = 1; n <= 2; ++n) {
    if (!ativas[n - 1] || !monitor.link(n)) continue;
    DefinirDTR(monitor.link(n), false);
    std::ignore = LimparPorta(monitor.link(n));
    TQuadro quadro{};
    std::ignore = ReceberQuadro(monitor.link(n), quadro, kFuncaoIdentificar, 1000);
  }
}
