#pragma once

#include <vector>

// Centre-of-mass motion from the net force (impulse and momentum, trapezoid rule).

// Velocity over samples [de, ate], starting from rest at `de`.
[[nodiscard]] std::vector<double> velocidadeAdiante(const std::vector<double>& forcaN, int de,
                                                    int ate, double pesoN, double dt);

// Velocity over samples [de, ate], integrated backwards from `vFinal` at `ate`.
[[nodiscard]] std::vector<double> velocidadeAtras(const std::vector<double>& forcaN, int de,
                                                  int ate, double pesoN, double dt, double vFinal);

// Displacement along a velocity series, zero at its first sample.
[[nodiscard]] std::vector<double> deslocamento(const std::vector<double>& velocidade, double dt);
