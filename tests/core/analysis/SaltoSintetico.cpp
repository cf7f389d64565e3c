/*
 * Builds a force curve sample by sample: each phase method appends its samples to forca_ and
 * returns the object, so calls chain in time order. Every sample adds the next ruido() value, so
 * the order of calls fixes both the curve and its noise. dividida splits the finished curve
 * between two platforms.
 */
#include "SaltoSintetico.h"

#include <cmath>

SaltoSintetico::SaltoSintetico(double pesoN, double ruidoN) : peso_(pesoN), ruidoN_(ruidoN) {}

double SaltoSintetico::ruido() {
  estado_ = estado_ * 1664525u + 1013904223u;  // fixed sequence, the same on every run
  // Linear congruential step; the top 24 bits of the state, over 2^24, fall in [0, 1), so the
  // result lies in [-ruidoN_, ruidoN_), e.g. 2^23 gives 0.
  return ruidoN_ * (2.0 * (estado_ >> 8) / double(1u << 24) - 1.0);
}

SaltoSintetico& SaltoSintetico::fase(double pesos, int amostras) {
  for (int i = 0; i < amostras; ++i) forca_.push_back(pesos * peso_ + ruido());
  return *this;
}

SaltoSintetico& SaltoSintetico::balancando(int amostras, double amplitudeN, double hz) {
  for (int i = 0; i < amostras; ++i)
    forca_.push_back(peso_ + amplitudeN * std::sin(2 * M_PI * hz * i / 600.0) + ruido());
  return *this;
}

SaltoSintetico& SaltoSintetico::derivando(int amostras, double variacaoN) {
  for (int i = 0; i < amostras; ++i)
    forca_.push_back(peso_ + variacaoN * (i - amostras / 2.0) / amostras + ruido());
  return *this;
}

SaltoSintetico& SaltoSintetico::contramovimento() {
  // Three body weights stop the 2.943 m/s fall in v / 2g = 0.15 s.
  return fase(0.5, Cmj::kDescarga)
      .fase(2.0, Cmj::kFrenagem)
      .fase(2.2, Cmj::kPropulsao)
      .fora(Cmj::kVoo)
      .fase(3.0, Cmj::kAterrissagem);
}

std::vector<std::vector<double>> SaltoSintetico::dividida(double parcela) const {
  std::vector<std::vector<double>> r(2);
  for (double f : forca_) {
    r[0].push_back(parcela * f);
    r[1].push_back((1 - parcela) * f);
  }
  return r;
}
