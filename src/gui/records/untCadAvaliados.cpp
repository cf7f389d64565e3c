/*
 * Sets up the subjects register on the shared register base with its own dataset, search state and
 * deletion message. ExecutarDialogo fills the subject dialog's extra boxes for insert or change
 * and returns its exec() result to the base.
 */
#include "gui/records/untCadAvaliados.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/records/Conjunto.h"
#include "core/records/PesquisaCadastro.h"
#include "core/records/untDM.h"
#include "gui/records/untNovoAvaliado.h"

namespace {

ConfiguracaoCadastro Configuracao() {
  ConfiguracaoCadastro c;
  c.nomeObjeto = QStringLiteral("frmCadAvaliados");
  c.titulo = QStringLiteral("Cadastro de Avaliados");
  c.campoChave = QStringLiteral("Avaliado");
  c.textoComAmostragens = QStringLiteral(
      "Existem Amostragens deste Avaliado\nVocê deve excluí-las primeiro.   \n\n"
      "    Exclusão Cancelada        ");
  return c;
}

}  // namespace

// A function-local static, built on the first call and shared by every opening of the register for
// the whole run.
EstadoPesquisa& TfrmCadAvaliados::pesquisa() {
  static EstadoPesquisa estado;
  return estado;
}

TfrmCadAvaliados::TfrmCadAvaliados(OperacoesPrincipais& principal, TfrmDM& dm, QWidget* pai)
    : Cadastro(principal, dm, dm.qAvaliados(), pesquisa(), Configuracao(), pai),
      frmNovoAvaliado(new TfrmNovoAvaliado(dm.qAvaliados(), this)) {}

int TfrmCadAvaliados::ExecutarDialogo(bool inserindo) {
  TfrmNovoAvaliado& d = *frmNovoAvaliado;
  if (inserindo) {
    d.setWindowTitle(QStringLiteral("Novo Avaliado"));
    d.btInserir->setText(QStringLiteral("&Inserir"));
    // A new subject starts with an empty birth date and no sex chosen (index -1).
    d.cpNascimento->clear();
    d.cpSexo->setCurrentIndex(-1);
  } else {
    d.setWindowTitle(QStringLiteral("Alterar Avaliado"));
    d.btInserir->setText(QStringLiteral("&Alterar"));
    // The stored date is shown as day/month/year, e.g. 05/03/1990.
    d.cpNascimento->setText(
        conjunto().dataHora(QStringLiteral("Nascimento")).toString(QStringLiteral("dd/MM/yyyy")));
    // The stored letter is shown by name: "F" gives FEMININO, and any other value, empty included,
    // gives MASCULINO.
    d.cpSexo->setCurrentText(conjunto().texto(QStringLiteral("Sexo")) == QLatin1String("F")
                                 ? QStringLiteral("FEMININO")
                                 : QStringLiteral("MASCULINO"));
  }
  return d.exec();
}
