/*
 * Builds the evaluator dialog on the shared text-field dialog, with three labelled boxes given the
 * evaluators dataset, and keeps the box caixa returns for each key.
 */
#include "gui/records/untNovoAvaliador.h"

TfrmNovoAvaliador::TfrmNovoAvaliador(Conjunto& avaliadores, QWidget* pai)
    : DialogoDeTextos(avaliadores, "frmNovoAvaliador", QStringLiteral("Novo Avaliador..."),
                      {{"Avaliador", QStringLiteral("Avaliador")},
                       {"Nome", QStringLiteral("Nome")},
                       {"Observacao", QStringLiteral("Observação")}},
                      pai),
      cpAvaliador(caixa("Avaliador")),
      cpNome(caixa("Nome")),
      cpObservacao(caixa("Observacao")) {}
