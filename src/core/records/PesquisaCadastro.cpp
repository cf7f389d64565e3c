/*
 * Builds each row's search text from the display text of every field and moves the dataset forward
 * row by row until a text holds the word. The grids' controls are disabled around the walk and
 * re-enabled on both outcomes.
 */
#include "core/records/PesquisaCadastro.h"

#include "core/records/Conjunto.h"

QString TextoDaLinha(const Conjunto& conjunto) {
  QString texto;
  texto.reserve(512);
  for (int campo = 0; campo < conjunto.quantidadeCampos(); ++campo) {
    texto += u"/[";
    texto += conjunto.textoExibido(campo);
    texto += u"]\\";
  }
  return texto;
}

bool LocalizarProximo(Conjunto& conjunto, EstadoPesquisa& estado) {
  bool achou = false;
  conjunto.disableControls();
  while (!conjunto.eof()) {
    const QString texto = TextoDaLinha(conjunto);
    if (texto != estado.ultimoAchado && texto.contains(estado.palavra, Qt::CaseSensitive)) {
      estado.ultimoAchado = texto;
      achou = true;
      break;
    }
    conjunto.next();
  }
  conjunto.enableControls();
  return achou;
}
