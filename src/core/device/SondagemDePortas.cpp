/*
 * Runs the shared port-probe loop: for each port it opens a temporary link, prepares it with DTR
 * low and a purge, sends the identify command, closes the link, and reports any device found
 * through a callback.
 */
#include "core/device/SondagemDePortas.h"

void SondarPortas(const QStringList& portas, const ModoDeSondagem& modo,
                  const std::function<bool()>& parar,
                  const std::function<bool(const QString&)>& pular,
                  const std::function<void(Dispositivo, const QString&)>& encontrado) {
  for (const QString& porta : portas) {
    if (parar()) break;
    if (pular(porta)) continue;
    SlotLink sonda;
    if (!AbrirPorta(sonda, porta)) {
      // A failed open can leave an unopened link in the slot. With this flag it is closed with the
      // end frames; otherwise it is simply destroyed when the slot goes out of scope.
      if (modo.fecharSondaQueFalhou) FecharPorta(sonda);
      continue;
    }
    PrepararSondagem(sonda.get());
    if (modo.dtrAltoAntesDeIdentificar) DefinirDTR(sonda.get(), true);
    const Dispositivo d = IdentificarDispositivo(sonda.get(), 500, modo.aceitarCodigosAntigos);
    FecharPorta(sonda);
    if (d != kNenhumDispositivo) encontrado(d, porta);
  }
}
