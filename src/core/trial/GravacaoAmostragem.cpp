#include "core/trial/GravacaoAmostragem.h"

#include "core/records/ConjuntoAmostras.h"
#include "core/records/untDM.h"

#include <tuple>

namespace {

ResultadoGravacao Falha(TfrmDM& dm, const QString& erro) {
  std::ignore = dm.Desfazer();
  return {false, erro};
}

}  // namespace

ResultadoGravacao GravarAmostragem(TfrmDM& dm, const RegistroAvaliacao& avaliacao,
                                   std::span<const RegistroAmostra> amostras,
                                   const std::function<void(qsizetype)>& progresso) {
  ConjuntoAmostras& dadosAmostras = dm.qAvaliacoesDados();
  if (!dadosAmostras.acrescentarLote(amostras, progresso))
    return Falha(dm, dadosAmostras.ultimoErro());
  Conjunto& avaliacoes = dm.qAvaliacoes();
  if (!avaliacoes.append() || !Preencher(avaliacoes, avaliacao)) {
    const QString erro = avaliacoes.ultimoErro();
    avaliacoes.cancel();
    return Falha(dm, erro);
  }
  // The post's own commit makes the samples permanent together with their trial row; a failed
  // commit has already rolled everything back.
  if (!avaliacoes.post()) {
    const QString erro = avaliacoes.ultimoErro();
    avaliacoes.cancel();
    return Falha(dm, erro);
  }
  return {true, {}};
}
