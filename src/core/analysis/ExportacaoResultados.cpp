/*
 * Reads and analyses the chosen trials into one table, then writes it as a workbook and then as
 * CSV, stopping at the first failure. Progress counts the trials plus 2. For example, 3 trials
 * give a total of 5, with 4 reported after the workbook and 5 after the text file.
 */
#include "core/analysis/ExportacaoResultados.h"

#include "core/analysis/EscritaResultados.h"

Resultado exportarResultados(Conexao& conexao, const QList<qint64>& avaliacoes,
                             const QString& caminhoXlsx, const QString& caminhoCsv,
                             const ProgressoResultados& progresso) {
  const int total = static_cast<int>(avaliacoes.size()) + 2;
  const auto avancar = [&](int feitas) {
    if (progresso) progresso(feitas, total);
  };
  TabelaResultados tabela;
  if (Resultado r = lerTabelaResultados(conexao, avaliacoes, tabela,
                                        [&](int feitas, int) { avancar(feitas); });
      !r)
    return r;
  if (Resultado r = escreverResultadosXlsx(tabela, caminhoXlsx); !r) return r;
  avancar(total - 1);
  if (Resultado r = escreverResultadosCsv(tabela, caminhoCsv); !r) return r;
  avancar(total);
  return Resultado::sucesso();
}
