#pragma once

#include <vector>

// Force curves built from phases of constant force, whose motion is known by hand: a force of
// k body weights held for t seconds changes the velocity by (k - 1) g t.
class SaltoSintetico {
 public:
  explicit SaltoSintetico(double pesoN, double ruidoN = 1.0);

  // `amostras` samples at 600 Hz of `pesos` body weights.
  SaltoSintetico& fase(double pesos, int amostras);
  SaltoSintetico& parado(int amostras) { return fase(1.0, amostras); }
  SaltoSintetico& fora(int amostras) { return fase(0.0, amostras); }
  // Standing with a sway of this amplitude (N) and frequency.
  SaltoSintetico& balancando(int amostras, double amplitudeN, double hz);
  // Standing while the force drifts steadily by `variacaoN`.
  SaltoSintetico& derivando(int amostras, double variacaoN);

  // A standing countermovement jump with 44.1 cm of height and 33.1 cm of depth (see the .cpp).
  SaltoSintetico& contramovimento();

  [[nodiscard]] int tamanho() const { return static_cast<int>(forca_.size()); }
  [[nodiscard]] const std::vector<double>& forca() const { return forca_; }
  // The curve shared between two platforms, `parcela` of it on the first.
  [[nodiscard]] std::vector<std::vector<double>> dividida(double parcela) const;

 private:
  double ruido();

  double peso_;
  double ruidoN_;
  unsigned estado_ = 12345u;
  std::vector<double> forca_;
};

// Countermovement from contramovimento(), in samples from its start and in SI units.
namespace Cmj {
inline constexpr int kDescarga = 180;   // 0.5 W for 0.30 s: down to -1.4715 m/s
inline constexpr int kFrenagem = 90;    // 2.0 W for 0.15 s: back to rest
inline constexpr int kPropulsao = 150;  // 2.2 W for 0.25 s: 2.943 m/s
inline constexpr int kVoo = 360;        // 2 v / g = 0.6 s
inline constexpr int kAterrissagem = 90;
inline constexpr int kDecolagem = kDescarga + kFrenagem + kPropulsao;
inline constexpr double kVelocidade = 2.943;
inline constexpr double kAltura = 0.44145;        // v^2 / 2g
inline constexpr double kProfundidade = 0.33109;  // 1.4715 x (0.30 + 0.15) / 2
}  // namespace Cmj
