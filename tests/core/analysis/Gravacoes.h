#pragma once

#include <QString>

#include <vector>

// Published results of one countermovement recording (2000 Hz frames).
struct ReferenciaPublicada {
  QString nome;
  double pesoN = 0;
  double velocidadeDecolagem = 0;  // m/s
  double altura = 0;               // m, from the take-off velocity
  double forcaMaxima = 0;          // N
  int quadroDescarga = 0;
  int quadroFrenagem = 0;
  int quadroPropulsao = 0;
  int quadroDecolagem = 0;
  double tempoFrenagem = 0;  // s
  double tempoPropulsao = 0;
  double deslocamento = 0;  // m, lowest centre-of-mass position (negative)
};

// Every row of cmj-2000hz/reference.csv.
std::vector<ReferenciaPublicada> referenciasPublicadas();
// Total force of one cmj-2000hz recording, 2000 Hz.
std::vector<double> forcaCmj(const QString& nome);
// The two platforms of one vj-1000hz recording, 1000 Hz.
std::vector<std::vector<double>> forcasDuplas(const QString& arquivo);

// Linear interpolation onto the program's sample rate.
std::vector<double> reamostrar(const std::vector<double>& f, double taxaOrigem, double taxaDestino);

// Appends to a recording cut at take-off the flight that take-off velocity gives (an empty
// platform), a landing that stops the body, and two seconds of standing.
std::vector<double> completarSalto(std::vector<double> f, double taxa, double pesoN,
                                   double velocidadeDecolagem);
