/*
 * Integrates force into velocity and velocity into displacement by the trapezoid rule. Each step
 * adds (mean of two neighbouring forces − weight) × dt × kGravidade / weight; forward integration
 * starts at zero, backward at a given final value. A range whose end is before its start gives an
 * empty vector.
 */
#include "core/analysis/Cinematica.h"

#include "core/analysis/ResultadoAnalise.h"

std::vector<double> velocidadeAdiante(const std::vector<double>& f, int de, int ate, double pesoN,
                                      double dt) {
  if (ate < de) return {};
  const double passo = dt * kGravidade / pesoN;  // dt / mass
  std::vector<double> v(ate - de + 1, 0.0);
  for (int i = de + 1; i <= ate; ++i)
    v[i - de] = v[i - de - 1] + (0.5 * (f[i - 1] + f[i]) - pesoN) * passo;
  return v;
}

std::vector<double> velocidadeAtras(const std::vector<double>& f, int de, int ate, double pesoN,
                                    double dt, double vFinal) {
  if (ate < de) return {};
  const double passo = dt * kGravidade / pesoN;
  std::vector<double> v(ate - de + 1, vFinal);
  for (int i = ate; i > de; --i)
    v[i - 1 - de] = v[i - de] - (0.5 * (f[i - 1] + f[i]) - pesoN) * passo;
  return v;
}

std::vector<double> deslocamento(const std::vector<double>& v, double dt) {
  std::vector<double> s(v.size(), 0.0);
  for (size_t i = 1; i < v.size(); ++i) s[i] = s[i - 1] + 0.5 * (v[i - 1] + v[i]) * dt;
  return s;
}
