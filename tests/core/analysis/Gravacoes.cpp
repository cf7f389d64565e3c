/*
 * Loads published jump recordings from the folder named by the BRIVANA_GRAVACOES build macro. It
 * provides reference results from a CSV, single total-force countermovement recordings, and
 * tab-separated two-platform recordings. reamostrar moves a recording to another rate by linear
 * interpolation. completarSalto extends a recording cut at take-off with flight, landing and
 * standing phases.
 */
#include "Gravacoes.h"

#include <QFile>
#include <QStringList>

#include <cmath>

namespace {

QString pasta() {
  return QStringLiteral(BRIVANA_GRAVACOES);
}

QStringList linhas(const QString& caminho) {
  QFile f(caminho);
  // A file that cannot be opened yields an empty list, so callers get no rows rather than an
  // error.
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList r = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
  for (QString& l : r) l = l.trimmed();
  // The first non-empty line is dropped as the header.
  r.removeFirst();  // header
  return r;
}

}  // namespace

std::vector<ReferenciaPublicada> referenciasPublicadas() {
  std::vector<ReferenciaPublicada> r;
  // file_prefix,samples,body_weight_N,body_mass_kg,takeoff_velocity,jump_height_takeoff_velocity,
  // peak_force,frame_peak_force,frame_start_of_unweighting_phase,frame_start_of_breaking_phase,
  // frame_start_of_propulsive_phase,frame_takeoff,movement_time,unweighting_time,braking_time,
  // propulsive_time,lowering_displacement,total_net_vertical_impulse
  for (const QString& l : linhas(pasta() + "/cmj-2000hz/reference.csv")) {
    // Fields are picked by position, following the header listed above; columns 1, 3, 7, 12 and 13
    // are not read.
    const QStringList c = l.split(',');
    ReferenciaPublicada p;
    p.nome = c[0];
    p.pesoN = c[2].toDouble();
    p.velocidadeDecolagem = c[4].toDouble();
    p.altura = c[5].toDouble();
    p.forcaMaxima = c[6].toDouble();
    p.quadroDescarga = c[8].toInt();
    p.quadroFrenagem = c[9].toInt();
    p.quadroPropulsao = c[10].toInt();
    p.quadroDecolagem = c[11].toInt();
    p.tempoFrenagem = c[14].toDouble();
    p.tempoPropulsao = c[15].toDouble();
    p.deslocamento = c[16].toDouble();
    r.push_back(p);
  }
  return r;
}

std::vector<double> forcaCmj(const QString& nome) {
  std::vector<double> f;
  for (const QString& l : linhas(pasta() + "/cmj-2000hz/" + nome + ".csv"))
    f.push_back(l.section(',', 1, 1).toDouble());
  return f;
}

std::vector<std::vector<double>> forcasDuplas(const QString& arquivo) {
  std::vector<std::vector<double>> f(2);
  for (const QString& l : linhas(pasta() + "/vj-1000hz/" + arquivo)) {
    const QStringList c = l.split('\t');
    f[0].push_back(c[0].toDouble());
    f[1].push_back(c[1].toDouble());
  }
  return f;
}

std::vector<double> reamostrar(const std::vector<double>& f, double taxaOrigem,
                               double taxaDestino) {
  std::vector<double> r;
  // Output sample k sits at source position t = k·taxaOrigem/taxaDestino. For 2000 to 600 Hz and
  // k=1, t=3.333, i=3 and a=0.333, giving f[3]·0.667 + f[4]·0.333. The loop ends when i+1 reaches
  // the size, and the last source sample is kept only when t lands exactly on it.
  for (int k = 0;; ++k) {
    const double t = k * taxaOrigem / taxaDestino;
    const auto i = static_cast<size_t>(t);
    if (i + 1 >= f.size()) {
      if (i < f.size() && t == static_cast<double>(i)) r.push_back(f[i]);
      break;
    }
    const double a = t - static_cast<double>(i);
    r.push_back(f[i] * (1 - a) + f[i + 1] * a);
  }
  return r;
}

std::vector<double> completarSalto(std::vector<double> f, double taxa, double pesoN,
                                   double velocidadeDecolagem) {
  constexpr double g = 9.81;
  // Converts seconds to a whole number of samples at the given rate, rounding to nearest.
  const auto amostras = [taxa](double s) { return static_cast<int>(std::lround(s * taxa)); };
  // Flight time is 2v/g. With v=2.5 m/s at 600 Hz this gives 0.5097 s, or 306 zero samples.
  f.insert(f.end(), amostras(2 * velocidadeDecolagem / g), 0.0);
  // Three body weights stop the fall in v / 2g.
  f.insert(f.end(), amostras(velocidadeDecolagem / (2 * g)), 3 * pesoN);
  // Two seconds of body weight is 1200 samples at 600 Hz.
  f.insert(f.end(), amostras(2.0), pesoN);
  return f;
}
