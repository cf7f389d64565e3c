#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/calibration/CalculoCalibracao.h"

class LinkSerial;
class MonitorDePlataformas;

// The 600-reading measurement of a mean count on a prepared link; `progresso` gets the number
// of readings done after each one. Nothing when a reading fails or is out of range.
std::optional<double> MedirContagemMedia(LinkSerial* link,
                                         const std::function<void(int)>& progresso = {});

// What stopped the preparation of an operation.
enum class FalhaPreparacao { Nenhuma, Identificacao, Configuracao };
// Quick preparation and identification (1000 ms) of the platform's device, purge and configure
// with the operation's mode byte.
FalhaPreparacao PrepararOperacao(MonitorDePlataformas& monitor, int plataforma, std::uint8_t modo);

// One live reading of a platform, as the calibration window and the pre-collection check do it
// twice a second.
struct LeituraAoVivo {
  bool reconectada = false;               // found again by this tick's probe (and reconfigured)
  std::optional<std::uint32_t> contagem;  // the count read, also when it is over the limit
};
LeituraAoVivo LerPlataformaAoVivo(MonitorDePlataformas& monitor, int plataforma);
