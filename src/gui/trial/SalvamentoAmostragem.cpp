/*
 * Saves a collected trial. It refuses when a platform gave no readings, asks for confirmation with
 * warnings about filled samples and an unusable mass, then derives the rows and writes them under
 * a progress window. The progress shows 0 while deriving, 5 once the rows exist, 5 to 95 while
 * writing, and 98 then 100 on success. A failed write can be retried from the start as often as
 * the user confirms.
 */
#include "gui/trial/SalvamentoAmostragem.h"

#include <QProgressBar>
#include <QThread>

#include <cmath>

#include "core/records/untDM.h"
#include "core/trial/GravacaoAmostragem.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/app/untProgBar.h"

namespace {

QString Avisos(const Salvamento& s, std::optional<double> massa) {
  QString avisos;
  for (int n = 1; n <= 2; ++n) {
    // preenchidas is indexed from 0, so platform n reads entry n − 1.
    const int preenchidas = s.preenchimento.preenchidas[n - 1];
    if (preenchidas > 0)
      avisos += QStringLiteral(
                    "\n%1 amostra(s) da Plataforma %2 não foram lidas e foram "
                    "preenchidas com os valores vizinhos.")
                    .arg(preenchidas)
                    .arg(n);
  }
  // The warning is added both when no mass exists and when MassaUtilizavel rejects it. The mass is
  // printed only when finite, with one decimal in the default locale; otherwise it shows
  // "indisponível".
  if (!massa || !MassaUtilizavel(*massa))
    avisos += QStringLiteral(
                  "\nA massa corporal (%1) não permite calcular aceleração, velocidade, "
                  "posição e potência: serão salvas apenas as forças.")
                  .arg(massa && std::isfinite(*massa)
                           ? QLocale().toString(*massa, 'f', 1) + QStringLiteral(" kg")
                           : QStringLiteral("indisponível"));
  // The extra newline leaves a blank line between the question and the warnings. No warnings adds
  // nothing.
  return avisos.isEmpty() ? avisos : QStringLiteral("\n") + avisos;
}

// The progress window as the save moves on: repainted only when the percentage changes.
class Progresso {
 public:
  // Opens the progress window at 0%. atual_ starts at -1, so mostrar(0) differs from it and sets
  // the title with "0%".
  explicit Progresso(TfrmProgBar& janela) : janela_(janela) {
    janela_.pbProgresso->setMaximum(100);
    janela_.setWindowTitle(QStringLiteral("Salvando..."));
    janela_.pbProgresso->setValue(0);
    janela_.mostrarAgora();
    mostrar(0);
  }
  // Closing in the destructor shuts the window on every exit from its scope, including a failed
  // write.
  ~Progresso() { janela_.close(); }
  void mostrar(int n) {
    // The write reports after each row, but the window is repainted only on a new percentage, at
    // most about a hundred times.
    if (n == atual_) return;
    atual_ = n;
    janela_.setWindowTitle(QStringLiteral("Salvando... %1%").arg(n));
    janela_.pbProgresso->setValue(n);
    janela_.repaint();
  }

 private:
  TfrmProgBar& janela_;
  int atual_ = -1;
};

RegistroAvaliacao Cabecalho(const Salvamento& s) {
  RegistroAvaliacao a;
  a.Avaliacao = s.dados.Avaliacao;
  a.Avaliado = s.dados.Avaliado;
  a.Grupo = s.dados.Grupo;
  a.Data = s.dados.Data;
  a.Idade = s.dados.Idade;
  a.Sexo = QString(s.dados.Sexo);
  a.Peso = s.dados.Peso;
  a.Avaliador = s.dados.Avaliador;
  a.Observacao = s.dados.Obs;
  a.Exercicio = s.dados.Exercicio;
  a.LateralP1 = s.parametros.plataforma(1).Lateral;
  a.LateralP2 = s.parametros.plataforma(2).Lateral;
  return a;
}

}  // namespace

bool SalvarAmostragem(const Salvamento& s) {
  if (!s.preenchimento.aproveitavel()) {
    // When the trial is not usable, the first platform with no readings is named: 1 if
    // semLeitura[0] is set, otherwise 2.
    const int n = s.preenchimento.semLeitura[0] ? 1 : 2;
    Mensagem(s.janela,
             QStringLiteral("Nenhuma amostra da Plataforma %1 foi lida: esta Amostragem não pode "
                            "ser salva.")
                 .arg(n),
             QMessageBox::Critical);
    return false;
  }
  // A missing mass is passed to the processing as 0.
  const std::optional<double> massa = MassaCorporal(s.dados, s.parametros, s.utilizarMC);
  if (Mensagem(s.janela, QStringLiteral("Salvar esta Amostragem ?") + Avisos(s, massa),
               QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return false;
  // Each attempt derives the rows again and writes them all, until one succeeds or the user
  // declines a retry.
  for (;;) {
    ResultadoGravacao r;
    {
      Progresso progresso(s.principal.frmProgBar());
      const std::vector<RegistroAmostra> linhas =
          ProcessarAmostragem(s.dados, s.parametros, massa.value_or(0));
      progresso.mostrar(5);
      const qsizetype total = qsizetype(linhas.size());
      r = GravarAmostragem(s.dm, Cabecalho(s), linhas, [&](qsizetype gravadas) {
        // Writing maps onto 5 to 95 percent: with 1000 rows and 500 written, lround(45) + 5 = 50.
        progresso.mostrar(int(std::lround(double(gravadas) * 90 / double(total))) + 5);
      });
      if (r.ok) {
        progresso.mostrar(98);
        progresso.mostrar(100);
        // The pause keeps 100% on screen for 100 ms before the window closes.
        QThread::msleep(100);
      }
    }
    if (r.ok) break;
    if (Mensagem(s.janela,
                 QStringLiteral("Não foi possível salvar a Amostragem %1:\n%2\n\nTentar novamente?")
                     .arg(s.dados.Avaliacao)
                     .arg(r.erro),
                 QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
      return false;
  }
  Mensagem(s.janela, QStringLiteral("Amostragem %1 foi salva com sucesso!").arg(s.dados.Avaliacao),
           QMessageBox::Information);
  // The save counter is advanced only after a stored trial.
  ContarAmostragemSalva(&s.parametros);
  return true;
}
