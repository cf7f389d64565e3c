/*
 * Builds the group dialog on the shared text-field dialog, with four labelled boxes keyed Grupo,
 * Nome, Temporada and Observacao and given the groups dataset. It keeps the box caixa returns for
 * each key.
 */
#include "gui/records/untNovoGrupo.h"

TfrmNovoGrupo::TfrmNovoGrupo(Conjunto& grupos, QWidget* pai)
    : DialogoDeTextos(grupos, "frmNovoGrupo", QStringLiteral("Novo Grupo"),
                      {{"Grupo", QStringLiteral("Grupo")},
                       {"Nome", QStringLiteral("Nome")},
                       {"Temporada", QStringLiteral("Temporada")},
                       {"Observacao", QStringLiteral("Observação")}},
                      pai),
      cpGrupo(caixa("Grupo")),
      cpNome(caixa("Nome")),
      cpTemporada(caixa("Temporada")),
      cpObservacao(caixa("Observacao")) {}
