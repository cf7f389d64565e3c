/*
 * Runs the communication test on top of SondarPortas, binding each device found to the monitor and
 * recording its port in the result.
 */
#include "core/device/TesteComunicacao.h"

#include "core/device/MonitorDePlataformas.h"
#include "core/device/SondagemDePortas.h"

ResultadoTesteComunicacao TestarComunicacao(MonitorDePlataformas& monitor, bool ativaP1,
                                            bool ativaP2, const QStringList& portas) {
  ResultadoTesteComunicacao resultado;
  monitor.desvincularTodas();  // a repeated test starts from the same state as the first
  // The active flags only decide whether any probing happens; a found device is bound whichever
  // platform is active.
  if (!ativaP1 && !ativaP2) return resultado;
  // Indexed by Dispositivo value; entry 0 is never dereferenced because the callback is only
  // reached for device 1 or 2.
  QString* portaDe[3] = {nullptr, &resultado.portaDispositivo1, &resultado.portaDispositivo2};
  SondarPortas(
      portas,
      {.dtrAltoAntesDeIdentificar = true,
       .aceitarCodigosAntigos = !SistemaRecusaCodigosAntigos(),
       .fecharSondaQueFalhou = true},
      [&] {
        // Probing stops as soon as both ports are filled.
        return !resultado.portaDispositivo1.isEmpty() && !resultado.portaDispositivo2.isEmpty();
      },
      [](const QString&) { return false; },
      [&](Dispositivo d, const QString& porta) {
        // A binding the monitor refuses is neither recorded nor counted.
        if (!monitor.vincular(d, porta)) return;
        *portaDe[d] = porta;
        ++resultado.encontrados;
      });
  return resultado;
}
