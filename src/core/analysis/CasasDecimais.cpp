#include "core/analysis/CasasDecimais.h"

int casasDecimais(const QString& unidade) {
  if (unidade == QLatin1String("s") || unidade == QLatin1String("m/s")) return 3;
  if (unidade == QLatin1String("W") || unidade == QLatin1String("N/s")) return 0;
  return 1;
}
