/*
 * Gives the jump types their full and short names, and lets a ResultadoSalto be queried by metric
 * name or by trial sample.
 */
#include "core/analysis/ResultadoAnalise.h"

QString nomeTipoSalto(TipoSalto tipo) {
  switch (tipo) {
    case TipoSalto::Contramovimento:
      return QStringLiteral("Salto com contramovimento (CMJ)");
    case TipoSalto::Agachado:
      return QStringLiteral("Salto agachado (SJ)");
    case TipoSalto::Queda:
      return QStringLiteral("Salto em profundidade (DJ)");
  }
  return {};
}

QString siglaTipoSalto(TipoSalto tipo) {
  switch (tipo) {
    case TipoSalto::Contramovimento:
      return QStringLiteral("CMJ");
    case TipoSalto::Agachado:
      return QStringLiteral("SJ");
    case TipoSalto::Queda:
      return QStringLiteral("DJ");
  }
  return {};
}

// Linear search; the first row with that name wins.
const Metrica* ResultadoSalto::metrica(const QString& nome) const {
  for (const Metrica& m : metricas)
    if (m.nome == nome) return &m;
  return nullptr;
}

double ResultadoSalto::valor(const QString& nome) const {
  const Metrica* m = metrica(nome);
  return m ? m->valor : kSemValor;
}

double ResultadoSalto::velocidadeEm(int amostra) const {
  const int i = amostra - inicioVelocidade;
  // Example: with inicioVelocidade 100, sample 130 reads velocidade[30]. A kSemEvento start means
  // no velocity is stored.
  if (inicioVelocidade < 0 || i < 0 || i >= static_cast<int>(velocidade.size())) return kSemValor;
  return velocidade[i];
}
