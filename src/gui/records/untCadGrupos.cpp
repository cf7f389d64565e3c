/*
 * Sets up the groups register on the shared register base; the group dialog needs only its caption
 * and confirm button set by mode before it runs.
 */
#include "gui/records/untCadGrupos.h"

#include <QPushButton>

#include "core/records/PesquisaCadastro.h"
#include "core/records/untDM.h"
#include "gui/records/untNovoGrupo.h"

namespace {

ConfiguracaoCadastro Configuracao() {
  ConfiguracaoCadastro c;
  c.nomeObjeto = QStringLiteral("frmCadGrupos");
  c.titulo = QStringLiteral("Cadastro de Grupos");
  c.campoChave = QStringLiteral("Grupo");
  c.textoComAmostragens = QStringLiteral(
      "Existem Amostragens deste Grupo\nVocê deve excluí-las primeiro.   \n\n"
      "  Exclusão Cancelada        ");
  // Of the registers shown, only this one sets protegeChaveZero.
  c.protegeChaveZero = true;
  return c;
}

}  // namespace

// A static of its own, apart from the subjects register's, so each register keeps its own search.
EstadoPesquisa& TfrmCadGrupos::pesquisa() {
  static EstadoPesquisa estado;
  return estado;
}

TfrmCadGrupos::TfrmCadGrupos(OperacoesPrincipais& principal, TfrmDM& dm, QWidget* pai)
    : Cadastro(principal, dm, dm.qGrupos(), pesquisa(), Configuracao(), pai),
      frmNovoGrupo(new TfrmNovoGrupo(dm.qGrupos(), this)) {}

int TfrmCadGrupos::ExecutarDialogo(bool inserindo) {
  frmNovoGrupo->setWindowTitle(inserindo ? QStringLiteral("Novo Grupo")
                                         : QStringLiteral("Alterar Grupo"));
  frmNovoGrupo->btInserir->setText(inserindo ? QStringLiteral("&Inserir")
                                             : QStringLiteral("&Alterar"));
  return frmNovoGrupo->exec();
}
