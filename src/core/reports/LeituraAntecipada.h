#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "core/reports/ArquivoZip.h"

// Runs a part's producer on a thread of its own, a few pieces ahead of the reader. The
// compressor reads the sheet while the next rows are being written as text, so on two cores
// writing the text and deflating it overlap instead of taking turns.
class LeituraAntecipada {
 public:
  explicit LeituraAntecipada(LeitorDeParte produtor);
  ~LeituraAntecipada();
  LeituraAntecipada(const LeituraAntecipada&) = delete;
  LeituraAntecipada& operator=(const LeituraAntecipada&) = delete;

  // Same contract as the producer's: up to tamanho bytes, 0 at the end.
  [[nodiscard]] size_t ler(char* destino, size_t tamanho);

 private:
  void produzir();

  LeitorDeParte produtor_;
  std::mutex mutex_;
  std::condition_variable mudou_;
  std::deque<std::string> prontos_;
  bool acabou_ = false;
  bool parar_ = false;
  std::string atual_;
  size_t entregue_ = 0;
  std::thread thread_;
};
