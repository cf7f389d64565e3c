// Stores a trial of 144,000 samples in the database named on the command line and kills itself
// with SIGKILL after `morrerApos` sample rows (or after the whole save when it is negative), as a
// power cut or a crash would stop the program.
#include <QCoreApplication>

#include <csignal>

#include "core/records/untDM.h"
#include "core/trial/GravacaoAmostragem.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) return 2;
  const long long morrerApos = std::atoll(argv[2]);
  TfrmDM dm(QString::fromLocal8Bit(argv[1]));
  if (!dm.bancoDisponivel()) return 3;
  RegistroAvaliacao avaliacao;
  avaliacao.Avaliacao = 1;
  avaliacao.Data = QDateTime::currentDateTime();
  avaliacao.Avaliador = "0";
  std::vector<RegistroAmostra> amostras(144000);
  for (int i = 0; i < 144000; ++i) {
    amostras[i].Avaliacao = 1;
    amostras[i].SeqAmostra = i + 1;
    amostras[i].Forca1N = i;
  }
  const ResultadoGravacao r = GravarAmostragem(dm, avaliacao, amostras, [&](qsizetype feitas) {
    if (morrerApos >= 0 && feitas == morrerApos) std::raise(SIGKILL);
  });
  if (!r.ok) return 4;
  if (morrerApos < 0) std::raise(SIGKILL);
  return 0;
}
