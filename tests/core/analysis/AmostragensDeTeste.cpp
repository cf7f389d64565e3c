/*
 * Test helpers that write straight into the dataset. One saves a synthetic trial built from force
 * arrays through GravarAmostragem, the same path the collection uses. The others append subject
 * and group rows with ApoioBanco::Acrescentar. Each helper reports only whether its write
 * succeeded.
 */
#include "AmostragensDeTeste.h"

#include "core/records/untDM.h"
#include "core/trial/GravacaoAmostragem.h"
#include "support/ApoioBanco.h"

bool gravarAmostragemDeTeste(TfrmDM& dm, const RegistroAvaliacao& avaliacao,
                             const std::vector<double>& forca1N,
                             const std::vector<double>& forca2N) {
  // The row count follows forca1N. A shorter forca2N is padded with zeros, and a longer one is
  // cut.
  std::vector<RegistroAmostra> linhas(forca1N.size());
  for (size_t i = 0; i < forca1N.size(); ++i) {
    RegistroAmostra& a = linhas[i];
    a.Avaliacao = avaliacao.Avaliacao;
    a.SeqAmostra = static_cast<qint64>(i) + 1;
    // SeqAmostra starts at 1, so sample 600 gets Tempo 1.0 s.
    a.Tempo = a.SeqAmostra / 600.0;
    a.Forca1N = forca1N[i];
    a.Forca2N = i < forca2N.size() ? forca2N[i] : 0.0;
    a.Forca3N = a.Forca1N + a.Forca2N;
    // 9.80665 is standard gravity, turning newtons into kilogram-force.
    a.ForcaKGF = a.Forca3N / 9.80665;
  }
  return GravarAmostragem(dm, avaliacao, linhas).ok;
}

bool cadastrarAvaliado(TfrmDM& dm, qint64 codigo, const QString& nome) {
  return ApoioBanco::Acrescentar(dm.qAvaliados(), {{"Avaliado", codigo}, {"Nome", nome}});
}

bool cadastrarGrupo(TfrmDM& dm, qint64 codigo, const QString& nome, const QString& temporada) {
  return ApoioBanco::Acrescentar(dm.qGrupos(),
                                 {{"Grupo", codigo}, {"Nome", nome}, {"Temporada", temporada}});
}
