#pragma once

#include <array>

#include "core/trial/Dados.h"

class MonitorDePlataformas;

// The trial options that rule a collection.
struct OpcoesColeta {
  std::array<bool, 2> ativa{};
  bool DuracaoTotal = false;
  int DuracaoTotalTempo = 0;  // s
  bool SinalSonoroMC = false;
};

// Why a collection ends.
enum class FimColeta {
  Nenhum,      // go on with the next step
  Completa,    // the buffer is full (144000 samples)
  Duracao,     // the chosen duration was reached
  Teclas,      // SHIFT+ESC
  Falhas,      // more than 10 failed reads in a row on one platform
  SemLigacao,  // no active platform has an open link any more: nothing could ever end it
};

struct PassoColeta {
  FimColeta fim = FimColeta::Nenhum;
  // The body-mass window (the first 600 samples) is complete: the beep.
  bool sinalMassa = false;
};

// Consecutive failed reads a platform may have before the collection stops.
inline constexpr int kFalhasToleradas = 10;
// Byte timeout while collecting: a stalled device costs about this per byte.
inline constexpr int kTimeoutColetaMs = 100;

// One step of the collection: reads one sample frame per active platform into the next entry of
// the buffer and tells whether to stop. A frame that fails, or a count beyond the limit, leaves
// the entry's count at 0 and marks it missing; failures are counted on the monitor, which the
// status ticks share. `teclasDeParada`: SHIFT and ESC are both held now.
PassoColeta ColetarAmostra(TDados& dados, const OpcoesColeta& opcoes, MonitorDePlataformas& monitor,
                           bool teclasDeParada);
