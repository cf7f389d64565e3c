#pragma once

#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

// A force recording read from a file: newtons per sample, one column (the total of one plate) or
// two (one per platform), at the file's own sample rate.
class Gravacao {
 public:
  Gravacao(QString arquivo, double taxaHz, std::vector<std::vector<double>> colunas);

  const QString& arquivo() const { return arquivo_; }
  double taxaHz() const { return taxaHz_; }
  std::size_t colunas() const { return colunas_.size(); }
  std::size_t amostras() const { return colunas_.front().size(); }
  // Seconds from the first sample to the last.
  double duracaoS() const { return double(amostras() - 1) / taxaHz_; }

  // Force of a column s seconds after the first sample, by linear interpolation in time between
  // the two samples around it; the first value before the recording, the last one after it.
  double forcaN(std::size_t coluna, double segundos) const;

 private:
  QString arquivo_;
  double taxaHz_;
  std::vector<std::vector<double>> colunas_;
};

struct LeituraDeGravacao {
  std::shared_ptr<const Gravacao> gravacao;  // empty on an error
  QString erro;
};

// Reads a file with the header "frame_number,force" (frame numbers from 0, one after the other)
// or "FP1<TAB>FP2"; LF or CRLF line ends. Any line that is not numbers in those columns is an
// error naming its line.
[[nodiscard]] LeituraDeGravacao LerGravacao(const QString& arquivo, double taxaHz);
