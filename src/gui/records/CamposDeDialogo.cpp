/*
 * Helpers shared by the record dialogs: a validator that upper-cases as the user types, and
 * conversion between a line edit and a dataset field in Brazilian Portuguese format without group
 * separators. They also read a decimal from text and lay out the confirm and cancel buttons under
 * a dialog's fields.
 */
#include "gui/records/CamposDeDialogo.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>
#include <QWidget>

#include "core/records/Conjunto.h"

namespace {

class Maiusculas final : public QValidator {
 public:
  using QValidator::QValidator;
  // Upper-cases the text in place and accepts anything, so no keystroke is ever rejected.
  State validate(QString& texto, int&) const override {
    texto = texto.toUpper();
    return Acceptable;
  }
};

// Without group separators, 1234.5 shows as "1234,5" rather than "1.234,5", and parsing expects
// that same form.
QLocale Local() {
  QLocale local(QLocale::Portuguese, QLocale::Brazil);
  local.setNumberOptions(QLocale::OmitGroupSeparator);
  return local;
}

}  // namespace

namespace CamposDeDialogo {

void ForcarMaiusculas(QLineEdit* caixa) {
  caixa->setValidator(new Maiusculas(caixa));
  caixa->setMaxLength(kTamanhoTexto);
}

void Carregar(QLineEdit* caixa, const Conjunto& conjunto, const QString& campo) {
  const QVariant valor = conjunto.valor(campo);
  // An invalid or null value leaves the box empty, which Gravar writes back as NULL.
  if (!valor.isValid() || valor.isNull()) {
    caixa->clear();
    return;
  }
  switch (valor.typeId()) {
    case QMetaType::Double:
      // At most 15 significant digits in 'g' format, so 1.75 shows as "1,75".
      caixa->setText(Local().toString(valor.toDouble(), 'g', 15));
      return;
    case QMetaType::LongLong:
      caixa->setText(QString::number(valor.toLongLong()));
      return;
    default:
      caixa->setText(valor.toString());
  }
}

bool Gravar(const QLineEdit* caixa, Conjunto& conjunto, const QString& campo) {
  const QString texto = caixa->text();
  if (texto.isEmpty()) return conjunto.definir(campo, QVariant());
  const int indice = conjunto.indiceCampo(campo);
  // A Real column is parsed with the decimal comma; text that does not parse writes NULL instead
  // of failing. Every other column type receives the text as typed.
  if (indice >= 0 && conjunto.campos()[indice].tipo == TipoCampo::Real) {
    bool ok = false;
    const double numero = Local().toDouble(texto, &ok);
    return conjunto.definir(campo, ok ? QVariant(numero) : QVariant());
  }
  return conjunto.definir(campo, texto);
}

double LerNumero(const QString& texto) {
  bool ok = false;
  const double numero = Local().toDouble(texto, &ok);
  // -1 stands for "not a number", so the caller must tell it apart from valid input itself.
  return ok ? numero : -1;
}

BotoesDeDialogo MontarDialogo(QDialog* dialogo, QLayout* campos, int larguraMinima) {
  BotoesDeDialogo b{new QPushButton(QStringLiteral("&Inserir"), dialogo),
                    new QPushButton(QStringLiteral("C&ancelar"), dialogo)};
  b.confirmar->setObjectName("btInserir");
  b.cancelar->setObjectName("btCancelar");
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(b.confirmar);
  botoes->addWidget(b.cancelar);
  auto* coluna = new QVBoxLayout(dialogo);
  coluna->addLayout(campos);
  coluna->addLayout(botoes);
  dialogo->setMinimumWidth(larguraMinima);
  // Only cancel is connected here; each caller wires confirm to its own handler.
  QObject::connect(b.cancelar, &QPushButton::clicked, dialogo, &QDialog::reject);
  return b;
}

}  // namespace CamposDeDialogo
