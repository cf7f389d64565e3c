/*
 * A record dialog made of upper-case text boxes, each bound by name to a field of the row being
 * appended or edited. On show, every box is loaded from the dataset. On confirm, "Nome" must be
 * filled, and every box except the first is written back. The first box is the read-only code, and
 * the caller's list must include a "Nome" field.
 */
#include "gui/records/DialogoDeTextos.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "core/records/Conjunto.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/calibration/CoresCalibracao.h"
#include "gui/records/CamposDeDialogo.h"

DialogoDeTextos::DialogoDeTextos(Conjunto& conjunto, const char* nome, const QString& titulo,
                                 std::initializer_list<Caixa> caixas, QWidget* pai)
    : Dialogo(pai), conjunto_(conjunto) {
  setObjectName(nome);
  setWindowTitle(titulo);
  PintarJanela(this);

  auto* campos = new QFormLayout;
  // The boxes are bound in the order given, so the first Caixa must be the code field; each box's
  // object name is "cp" followed by its field.
  for (const Caixa& c : caixas) {
    auto* caixa = new QLineEdit(this);
    caixa->setObjectName(QStringLiteral("cp") + QString::fromLatin1(c.campo));
    CamposDeDialogo::ForcarMaiusculas(caixa);
    campos->addRow(c.rotulo, caixa);
    vinculos_.append({caixa, QString::fromLatin1(c.campo)});
  }
  // The code is the dataset's to choose.
  vinculos_.first().caixa->setReadOnly(true);
  vinculos_.first().caixa->setFocusPolicy(Qt::NoFocus);

  const CamposDeDialogo::BotoesDeDialogo botoes = CamposDeDialogo::MontarDialogo(this, campos, 400);
  btInserir = botoes.confirmar;
  btCancelar = botoes.cancelar;
  definirBotaoCancelar(btCancelar);
  connect(btInserir, &QPushButton::clicked, this, &DialogoDeTextos::btInserirClick);
}

// Linear search by field name; returns nullptr when no box is bound to that field.
QLineEdit* DialogoDeTextos::caixa(const char* campo) const {
  for (const Vinculo& v : vinculos_)
    if (v.campo == QLatin1String(campo)) return v.caixa;
  return nullptr;
}

void DialogoDeTextos::showEvent(QShowEvent* evento) {
  // The boxes are loaded on every show, so each run of the dialog reflects the current row.
  for (const Vinculo& v : vinculos_) CamposDeDialogo::Carregar(v.caixa, conjunto_, v.campo);
  Dialogo::showEvent(evento);
  caixa("Nome")->setFocus(Qt::OtherFocusReason);
}

void DialogoDeTextos::btInserirClick() {
  QLineEdit* nome = caixa("Nome");
  if (nome->text().isEmpty()) {
    Mensagem(this, QStringLiteral("O Nome deve ser informado!"), QMessageBox::Warning);
    nome->setFocus(Qt::OtherFocusReason);
    return;
  }
  bool gravado = true;
  // mid(1) skips the code, and the call comes before && so every box is still written after an
  // earlier one fails.
  for (const Vinculo& v : vinculos_.mid(1))
    gravado = CamposDeDialogo::Gravar(v.caixa, conjunto_, v.campo) && gravado;
  // Any failed write keeps the dialog open and shows the dataset's last error.
  if (!gravado) {
    Mensagem(this, conjunto_.ultimoErro(), QMessageBox::Critical);
    return;
  }
  accept();
}
