#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "core/device/untProtocolo.h"

// How a probe treats each port; the status monitor and the communication test differ only here.
struct ModoDeSondagem {
  // The communication test raises DTR again before asking; the monitor asks with DTR low.
  bool dtrAltoAntesDeIdentificar = false;
  // The monitor's probe takes codes 201/202 on every system; the communication test does not.
  bool aceitarCodigosAntigos = false;
  // The communication test closes (end frames, 300 ms) a probe link that failed to open.
  bool fecharSondaQueFalhou = false;
};

// The one probe loop: goes through `portas` in order, skipping those `pular` names, opens a
// temporary link on each, prepares it, identifies the device with a 500 ms timeout and closes it
// again; for each device found calls `encontrado` (device, port). Stops before a port when
// `parar` says so.
void SondarPortas(
    const QStringList& portas, const ModoDeSondagem& modo, const std::function<bool()>& parar,
    const std::function<bool(const QString& porta)>& pular,
    const std::function<void(Dispositivo dispositivo, const QString& porta)>& encontrado);
