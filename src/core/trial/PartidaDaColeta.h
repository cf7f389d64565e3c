#pragma once

#include <array>

class MonitorDePlataformas;

// What kept the devices from streaming, and on which platform.
struct ResultadoPartida {
  enum class Falha { Nenhuma, Configuracao, Inicio };
  Falha falha = Falha::Nenhuma;
  int plataforma = 0;
  bool ok() const { return falha == Falha::Nenhuma; }
};

// Readies the active platforms' links (purge, DTR high), configures each device for a collection
// and starts its streaming, in platform order. A start command that cannot be sent still counts
// when the device answers it with a start frame within a second.
ResultadoPartida IniciarColeta(MonitorDePlataformas& monitor, const std::array<bool, 2>& ativas);

// Ends the streaming of the active platforms: DTR low, purge, and a wait of up to a second for a
// frame that is not looked at.
void EncerrarColeta(MonitorDePlataformas& monitor, const std::array<bool, 2>& ativas);
