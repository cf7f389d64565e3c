/*
 * Runs one sampling export through MotorPlanilhas in three steps, stopping at the first failure:
 * opening the target workbook from the template, writing the sampling sheet, and saving. It also
 * checks an engine's version text against a minimum.
 */
#include "core/reports/ExportacaoAmostragem.h"

#include "core/reports/MotorPlanilhas.h"
#include "core/settings/ArquivoConfiguracao.h"

namespace {

constexpr double kVersaoMinima = 12;

}  // namespace

Resultado ExportarAmostragem(MotorPlanilhas& motor, const ModeloDaExportacao& modelo, int k,
                             const CabecalhoAmostragem& cabecalho,
                             std::span<const RegistroAmostra> amostras, const QString& arquivo,
                             const ProgressoPlanilha& progresso) {
  if (Resultado r =
          AbrirPastaDestino(motor, modelo.caminho, modelo.indiceEntrada, cabecalho.avaliacao);
      !r)
    return r;
  if (const ResultadoPlanilha r = EscreverPlanilhaAmostragem(motor, cabecalho, amostras, progresso);
      !r.ok)
    return Resultado::falha(r.erro);
  return SalvarPastaDestino(motor, k, arquivo);
}

bool VersaoSuportada(const QString& versao) {
  double numero = 0;
  // Only two characters are read. "16.0" becomes 16 and passes; a failed conversion counts as 0
  // and fails.
  if (!TextoParaDecimal(versao.left(2), &numero)) numero = 0;
  return numero >= kVersaoMinima;
}
