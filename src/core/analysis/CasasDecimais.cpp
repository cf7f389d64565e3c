/*
 * Maps a unit to its shown decimals (s and m/s three, W and N/s none, any other one) and formats a
 * value with them, dropping the sign of a negative zero.
 */
#include "core/analysis/CasasDecimais.h"

int casasDecimais(const QString& unidade) {
  if (unidade == QLatin1String("s") || unidade == QLatin1String("m/s")) return 3;
  if (unidade == QLatin1String("W") || unidade == QLatin1String("N/s")) return 0;
  return 1;
}

QString textoComCasas(double valor, int casas, const QLocale& local) {
  QString texto = local.toString(valor, 'f', casas);
  if (texto.startsWith(local.negativeSign()) && local.toDouble(texto) == 0.0)
    texto.remove(0, local.negativeSign().size());
  return texto;
}
