/*
 * Turns a collected buffer into stored rows. Missing counts are filled by interpolation, each
 * active platform's count becomes a force through its calibration, and body mass is either typed
 * or averaged from the first samples. Motion is then integrated sample by sample. The forces read
 * the buffer's counts, so they only reflect the filled values once PreencherFaltas has run.
 * ProcessarAmostragem writes Tempo and the motion fields back into the buffer as it goes.
 */
#include "core/trial/Processamento.h"

#include <cmath>
#include <limits>

#include "core/calibration/CalculoCalibracao.h"

namespace {

const double kG = static_cast<double>(kGravidade);

double& Contagem(TAmostra& a, int n) {
  return n == 1 ? a.ContagemP1 : a.ContagemP2;
}

}  // namespace

Preenchimento PreencherFaltas(TDados& dados, const ParametrosPlataformas& parametros) {
  Preenchimento resultado;
  const int ultima = dados.Amostras;
  for (int n = 1; n <= 2; ++n) {
    if (!parametros.plataforma(n).Ativa || ultima < 1) continue;
    const std::uint8_t marca = FaltaDaPlataforma(n);
    int anterior = 0;  // last read entry before i; 0 when none
    for (int i = 1; i <= ultima; ++i) {
      if (!(dados.Dados[i].Faltas & marca)) {
        anterior = i;
        continue;
      }
      // Finds the end of this run of missing entries: seguinte becomes the first read entry after
      // it, or ultima + 1 when there is none.
      int seguinte = i + 1;
      while (seguinte <= ultima && (dados.Dados[seguinte].Faltas & marca)) ++seguinte;
      const bool temSeguinte = seguinte <= ultima;
      // No read entry on either side means the platform has no reading at all; it is reported and
      // its counts are left as they are.
      if (!anterior && !temSeguinte) {
        resultado.semLeitura[n - 1] = true;
        break;
      }
      for (int k = i; k < seguinte; ++k) {
        double valor;
        if (!anterior) {
          valor = Contagem(dados.Dados[seguinte], n);
        } else if (!temSeguinte) {
          valor = Contagem(dados.Dados[anterior], n);
        } else {
          const double a = Contagem(dados.Dados[anterior], n);
          const double b = Contagem(dados.Dados[seguinte], n);
          // Straight line between the neighbours: with entry 4 at 100 and entry 7 at 160, entries
          // 5 and 6 get 120 and 140.
          valor = a + (b - a) * double(k - anterior) / double(seguinte - anterior);
        }
        Contagem(dados.Dados[k], n) = valor;
        ++resultado.preenchidas[n - 1];
      }
      // Jumps over the run just filled; the loop's ++i then lands on seguinte, which is a read
      // entry.
      i = seguinte - 1;
    }
  }
  return resultado;
}

double ForcaDaPlataforma(const TDados& dados, const ParametrosPlataformas& parametros, int n,
                         int i) {
  const ParametrosPlataforma& p = parametros.plataforma(n);
  return p.Ativa ? ForcaNewtons(dados.contagem(n, i), p) : 0.0;
}

std::optional<double> MassaCorporal(const TDados& dados, const ParametrosPlataformas& parametros,
                                    bool utilizarMC) {
  if (utilizarMC) return dados.Peso;
  // Entries past the last sample hold no reading: they would weigh an empty platform.
  const int janela = std::min(kJanelaMassa, dados.Amostras);
  // A zero or negative Amostras gives no mass rather than a division by zero.
  if (janela < 1) return std::nullopt;
  double soma = 0;
  for (int i = 1; i <= janela; ++i)
    soma += ForcaDaPlataforma(dados, parametros, 1, i) + ForcaDaPlataforma(dados, parametros, 2, i);
  // Mean total force in N divided by g gives kg: a mean of 686.7 N gives 70 kg.
  return soma / janela / kG;
}

std::vector<RegistroAmostra> ProcessarAmostragem(TDados& dados,
                                                 const ParametrosPlataformas& parametros,
                                                 double massa) {
  const bool movimento = MassaUtilizavel(massa);
  const double semValor = std::numeric_limits<double>::quiet_NaN();
  std::vector<RegistroAmostra> linhas;
  linhas.reserve(std::max(dados.Amostras, 0));
  TAmostra& inicio = dados.Dados[0];
  // Entry 0 is the resting start, so the first integration step begins at rest at time 0.
  inicio.Aceleracao = inicio.Velocidade = inicio.Posicao = inicio.Tempo = 0;
  for (int i = 1; i <= dados.Amostras; ++i) {
    const TAmostra& anterior = dados.Dados[i - 1];
    TAmostra& atual = dados.Dados[i];
    const double f1 = ForcaDaPlataforma(dados, parametros, 1, i);
    const double f2 = ForcaDaPlataforma(dados, parametros, 2, i);
    const double f = f1 + f2;
    // Samples are 5/3 ms apart (600 per second): sample 600 lies at 1.0 s.
    atual.Tempo = i * (5.0 / 3.0) / 1000.0;
    RegistroAmostra r;
    r.Avaliacao = dados.Avaliacao;
    r.SeqAmostra = i;
    r.Tempo = atual.Tempo;
    r.Forca1N = f1;
    r.Forca2N = f2;
    r.Forca3N = f;
    r.ForcaKGF = f / kG;
    if (movimento) {
      // Net force is the measured force minus body weight, and the acceleration is that divided by
      // the mass.
      const double resultante = f - massa * kG;
      const double dt = atual.Tempo - anterior.Tempo;
      atual.Aceleracao = resultante / massa;
      // Trapezoid rule: velocity adds the mean of the two accelerations times dt, and position
      // does the same with the two velocities.
      atual.Velocidade = (anterior.Aceleracao + atual.Aceleracao) / 2 * dt + anterior.Velocidade;
      atual.Posicao = (anterior.Velocidade + atual.Velocidade) / 2 * dt + anterior.Posicao;
      r.ForcaResultante = resultante;
      r.Aceleracao = atual.Aceleracao;
      const bool primeira = i == 1;
      r.Velocidade = primeira ? 0 : atual.Velocidade;
      r.PosicaoM = primeira ? 0 : atual.Posicao;
      r.PosicaoCM = primeira ? 0 : atual.Posicao * 100;
      r.PotenciaW = primeira ? 0 : f * atual.Velocidade;
      // Ratio of apparent to normal gravity: 1 at rest, 0 in free fall, where the acceleration is
      // -g.
      r.Gravidade = (kG + atual.Aceleracao) / kG;
    } else {
      r.ForcaResultante = r.Aceleracao = r.Velocidade = r.PosicaoM = r.PosicaoCM = r.PotenciaW =
          r.Gravidade = semValor;
    }
    linhas.push_back(r);
  }
  return linhas;
}
