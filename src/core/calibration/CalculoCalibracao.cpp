/*
 * Turns raw platform counts into kilograms and newtons, and derives a platform's IDC, its tare and
 * a hand-typed index from measured mean counts.
 */
#include "core/calibration/CalculoCalibracao.h"

#include "core/settings/ArquivoConfiguracao.h"

double CargaCorrigida(double contagem, const ParametrosPlataforma& p) {
  const double indice = p.IDC == 0 ? 1.0 : p.IDC;
  return (contagem - p.SemPeso) / indice - p.Tara;
}

double ForcaNewtons(double contagem, const ParametrosPlataforma& p) {
  // The product with kGravidade is formed in long double and only then rounded to double.
  return static_cast<double>(static_cast<long double>(CargaCorrigida(contagem, p)) * kGravidade);
}

double IndiceDeCalibracao(double semPeso, double comPeso, double carga) {
  double diferenca = comPeso - semPeso;
  if (diferenca == 0) diferenca = 1;
  return diferenca / carga;
}

double TaraMedida(double media, const ParametrosPlataforma& p) {
  // With Tara zeroed in a copy, the result is the object's whole load: SemPeso 1000, IDC 10, mean
  // 1500 gives (1500 − 1000) ÷ 10 = 50 kg.
  ParametrosPlataforma semTara = p;
  semTara.Tara = 0;
  return CargaCorrigida(media, semTara);
}

double IndiceDigitado(const QString& texto) {
  double indice = 0;
  if (!TextoParaDecimal(texto, &indice)) indice = 0;
  return indice == 0 ? 1 : indice;
}
