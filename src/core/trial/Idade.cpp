#include "core/trial/Idade.h"

#include <QString>

#include <cmath>

int IdadeDoAvaliado(const QDate& nascimento, const QDate& hoje) {
  const double anos = static_cast<double>(nascimento.daysTo(hoje)) / 365.6;
  // The rule works on the years as written with two decimals, so 23.955 is already 23.96.
  const QString texto = QString::asprintf("%0.2f", anos);
  const qsizetype ponto = texto.indexOf(u'.');
  const int inteiros = texto.left(ponto).toInt();
  const int centesimos = texto.mid(ponto + 1, 2).toInt();
  const long meses = std::lround(centesimos * 365.6 / 100 / 30.47);
  return inteiros + (meses == 12 ? 1 : 0);
}
