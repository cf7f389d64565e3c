/*
 * A producer thread fills a bounded queue of text pieces that ler drains; one mutex guards the
 * queue and flags, and one condition variable wakes either side. The thread starts in the
 * constructor and is stopped and joined by the destructor.
 */
#include "core/reports/LeituraAntecipada.h"

#include <cstring>

namespace {
// At most kPedacosAdiante pieces of 256 KiB each wait ready ahead of the reader.
constexpr size_t kPedaco = 256 * 1024;
constexpr size_t kPedacosAdiante = 4;
}  // namespace

LeituraAntecipada::LeituraAntecipada(LeitorDeParte produtor)
    : produtor_(std::move(produtor)), thread_([this] { produzir(); }) {}

LeituraAntecipada::~LeituraAntecipada() {
  {
    std::lock_guard trava(mutex_);
    parar_ = true;
  }
  mudou_.notify_all();
  thread_.join();
}

void LeituraAntecipada::produzir() {
  for (;;) {
    std::string pedaco(kPedaco, '\0');
    pedaco.resize(produtor_(pedaco.data(), pedaco.size()));
    std::unique_lock trava(mutex_);
    // The piece is made before waiting for room, so one more can be in hand beyond the queue
    // limit; an empty piece also waits for room before it marks the end.
    mudou_.wait(trava, [this] { return parar_ || prontos_.size() < kPedacosAdiante; });
    // Set by the destructor; the piece in hand is dropped.
    if (parar_) return;
    if (pedaco.empty()) {
      acabou_ = true;
      mudou_.notify_all();
      return;
    }
    prontos_.push_back(std::move(pedaco));
    mudou_.notify_all();
  }
}

size_t LeituraAntecipada::ler(char* destino, size_t tamanho) {
  size_t copiados = 0;
  while (copiados < tamanho) {
    if (entregue_ == atual_.size()) {
      std::unique_lock trava(mutex_);
      mudou_.wait(trava, [this] { return !prontos_.empty() || acabou_; });
      // Reached only when the queue is empty and acabou_ is set: the bytes copied so far are
      // returned, and a later call returns 0.
      if (prontos_.empty()) break;
      atual_ = std::move(prontos_.front());
      prontos_.pop_front();
      entregue_ = 0;
      mudou_.notify_all();
    }
    const size_t n = std::min(tamanho - copiados, atual_.size() - entregue_);
    std::memcpy(destino + copiados, atual_.data() + entregue_, n);
    entregue_ += n;
    copiados += n;
  }
  return copiados;
}
