/*
 * Turns the stored trial into the series the analysis uses. It ensures a valid sampling period,
 * cuts all platforms to the shortest one's length, fills the gaps and adds the platforms sample by
 * sample into their total.
 */
#include "core/analysis/SerieForca.h"

#include <algorithm>
#include <cmath>

#include "core/analysis/Avisos.h"

int SerieForca::amostras(double segundos) const {
  // Rounded and at least 1. Example: 0.25 s at 600 Hz gives 150.
  return std::max(1, static_cast<int>(std::lround(segundos / dt)));
}

SerieForca prepararSerie(const EntradaAnalise& entrada, QStringList& avisos) {
  SerieForca s;
  // A period that is not finite, or is zero or less, falls back to 600 Hz.
  s.dt = std::isfinite(entrada.periodoS) && entrada.periodoS > 0 ? entrada.periodoS : 1.0 / 600.0;
  if (entrada.forcasN.empty()) return s;

  size_t n = entrada.forcasN.front().size();
  for (const auto& f : entrada.forcasN) {
    if (f.size() != n) avisos << QString::fromUtf8(Aviso::kPlataformasDesiguais);
    n = std::min(n, f.size());
  }
  s.preenchida.assign(n, false);
  for (size_t i = 0; i < std::min(n, entrada.preenchidas.size()); ++i)
    s.preenchida[i] = entrada.preenchidas[i];

  bool substituiu = false;
  s.total.assign(n, 0.0);
  for (const auto& f : entrada.forcasN) {
    std::vector<double> p(f.begin(), f.begin() + static_cast<std::ptrdiff_t>(n));
    // Leading gaps take the first good sample, so a gap never looks like an empty platform.
    const auto primeira =
        std::find_if(p.begin(), p.end(), [](double v) { return std::isfinite(v); });
    // Each sample that is not finite repeats the last finite one and is marked as filled. A
    // platform with no finite sample at all becomes zeros.
    double anterior = primeira != p.end() ? *primeira : 0.0;
    for (size_t i = 0; i < n; ++i) {
      if (std::isfinite(p[i])) {
        anterior = p[i];
      } else {
        p[i] = anterior;
        s.preenchida[i] = true;
        substituiu = true;
      }
      s.total[i] += p[i];
    }
    s.plataformas.push_back(std::move(p));
  }
  if (substituiu) avisos << QString::fromUtf8(Aviso::kAmostrasInvalidas);
  // The unequal-lengths warning can be added once per differing platform; only one copy of each
  // warning is kept.
  avisos.removeDuplicates();
  return s;
}
