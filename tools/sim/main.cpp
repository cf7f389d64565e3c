// brivana-sim: virtual force-platform devices on pseudo-terminals. See --help.
#include <QStringList>

#include <cstdio>

#include "Gravacao.h"
#include "Opcoes.h"
#include "Saida.h"
#include "Simulador.h"

int main(int argc, char** argv) {
  QStringList argumentos;
  // argv[0] is included because LerOpcoes expects the program name first.
  for (int i = 0; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
  const LeituraDeOpcoes leitura = LerOpcoes(argumentos);
  // Exit status 2 means bad options, 1 means a recording or runtime failure, and 0 follows the
  // help text.
  if (!leitura.erro.isEmpty()) {
    EscreverErro(leitura.erro.toStdString() + " (veja --help)");
    return 2;
  }
  if (!leitura.opcoes) {
    std::fputs(TextoDeAjuda().toLocal8Bit().constData(), stdout);
    return 0;
  }
  Opcoes opcoes = *leitura.opcoes;
  if (opcoes.cenario.tipo == TipoCenario::Gravacao) {
    // The recording is attached before the Simulador is built, since the Simulador takes its
    // options and scenario at construction.
    const LeituraDeGravacao gravacao = LerGravacao(opcoes.arquivo, opcoes.taxaArquivoHz);
    if (!gravacao.gravacao) {
      EscreverErro(gravacao.erro.toStdString());
      return 1;
    }
    opcoes.cenario.gravacao = gravacao.gravacao;
  }
  Simulador simulador(opcoes);
  return simulador.executar();
}
