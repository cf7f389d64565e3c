/*
 * Builds platform key names and copies the keys of platforms 1 and 2 into ParametrosPlataformas.
 * The backup counter is clamped when it is read and saturates when it is counted.
 */
#include "core/settings/ParametrosPlataformas.h"

#include <algorithm>

#include "core/settings/ArquivoConfiguracao.h"

QString ChavePlataforma(const QString& nome, int numero) {
  const QString sufixo = 'P' + QString::number(numero);
  // ("HardCOM",1) gives "HardP1COM", ("Ativa",2) gives "P2Ativa", and any other name gets the
  // suffix appended: ("IDC",2) gives "IDCP2".
  if (nome == QLatin1String("HardCOM")) return "Hard" + sufixo + "COM";
  if (nome == QLatin1String("Ativa")) return sufixo + "Ativa";
  return nome + sufixo;
}

namespace {

// n must be 1 or 2, since plataforma indexes P[n-1]. With comLateral false, Lateral keeps whatever
// it held.
void LerPlataforma(const ArquivoConfiguracao& a, int n, bool comLateral, ParametrosPlataforma* p) {
  p->Ativa = a.lerBooleano(ChavePlataforma("Ativa", n));
  p->HardCOM = a.lerTexto(ChavePlataforma("HardCOM", n));
  p->SemPeso = a.lerDecimal(ChavePlataforma("SemPeso", n));
  p->ComPeso = a.lerDecimal(ChavePlataforma("ComPeso", n));
  p->Tara = a.lerDecimal(ChavePlataforma("Tara", n));
  p->IDC = a.lerDecimal(ChavePlataforma("IDC", n));
  if (comLateral) p->Lateral = a.lerTexto(ChavePlataforma("Lateral", n));
}

}  // namespace

void LerParametrosInicio(const ArquivoConfiguracao& arquivo, ParametrosPlataformas* parametros) {
  for (int n = 1; n <= 2; ++n) LerPlataforma(arquivo, n, false, &parametros->plataforma(n));
  parametros->BackupCont = BackupContDoArquivo(arquivo.lerInteiro("BackupCont"));
}

void LerParametrosPlataformas(const ArquivoConfiguracao& arquivo,
                              ParametrosPlataformas* parametros) {
  for (int n = 1; n <= 2; ++n) LerPlataforma(arquivo, n, true, &parametros->plataforma(n));
}

void ContarAmostragemSalva(ParametrosPlataformas* parametros) {
  // At 255 the counter stays 255.
  if (parametros->BackupCont < 255) ++parametros->BackupCont;
}

std::uint8_t BackupContDoArquivo(int valor) {
  // -4 gives 0, and 300 gives 255.
  return static_cast<std::uint8_t>(std::clamp(valor, 0, 255));
}
