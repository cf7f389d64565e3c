/*
 * A dialog that fills in the evaluated-person row that the caller has put in append or edit mode.
 * On show, the bound text boxes are loaded from that row, and the Inserir button checks every
 * field in order, stopping at the first fault and focusing its box. Only after all checks pass
 * does it write the boxes, the birth date and the sex back into the dataset. A focus-leave filter
 * on the masked date box warns at once about an impossible date, and a guard flag stops that
 * warning from repeating itself.
 */
#include "gui/records/untNovoAvaliado.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/records/Conjunto.h"
#include "gui/app/FiltroNumerico.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/calibration/CoresCalibracao.h"
#include "gui/records/CamposDeDialogo.h"

namespace {

const QString kFeminino = QStringLiteral("FEMININO");
const QString kMasculino = QStringLiteral("MASCULINO");
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

// The toolkit's masked box keeps its blanks; Qt strips them, so the blank box reads "//".
QDate LerData(const QString& texto) {
  return QDate::fromString(texto.trimmed(), kFormatoData);
}

// Pairs a text box of the dialog, given as a pointer to member, with the dataset field it loads
// from and writes to.
struct Vinculo {
  QLineEdit* TfrmNovoAvaliado::*caixa;
  const char* campo;
};

// The birth date and the sex are not in this table; btInserirClick converts and writes them
// itself.
constexpr Vinculo kVinculos[] = {
    {&TfrmNovoAvaliado::cpAvaliado, "Avaliado"},     {&TfrmNovoAvaliado::cpNome, "Nome"},
    {&TfrmNovoAvaliado::cpApelido, "Apelido"},       {&TfrmNovoAvaliado::cpAltura, "Altura"},
    {&TfrmNovoAvaliado::cpModalidade, "Modalidade"}, {&TfrmNovoAvaliado::cpPosicao, "Posicao"},
    {&TfrmNovoAvaliado::cpObservacao, "Observacao"},
};

}  // namespace

const QString TfrmNovoAvaliado::kNascimentoVazio = QStringLiteral("  /  /    ");

TfrmNovoAvaliado::TfrmNovoAvaliado(Conjunto& avaliados, QWidget* pai)
    : Dialogo(pai), avaliados_(avaliados) {
  setObjectName("frmNovoAvaliado");
  setWindowTitle(QStringLiteral("Novo Avaliado..."));
  PintarJanela(this);

  const auto caixa = [this](const char* nome) {
    auto* c = new QLineEdit(this);
    c->setObjectName(nome);
    CamposDeDialogo::ForcarMaiusculas(c);
    return c;
  };
  cpAvaliado = caixa("cpAvaliado");
  // The person's number is shown but can be neither edited nor focused, and btInserirClick never
  // writes it back.
  cpAvaliado->setReadOnly(true);
  cpAvaliado->setFocusPolicy(Qt::NoFocus);
  cpNome = caixa("cpNome");
  cpApelido = caixa("cpApelido");
  cpNascimento = new QLineEdit(this);
  cpNascimento->setObjectName("cpNascimento");
  // Digits only, with '_' as the blank character; this box is not forced to upper case like the
  // others.
  cpNascimento->setInputMask(QStringLiteral("99/99/9999;_"));
  cpNascimento->setMaxLength(10);
  cpNascimento->installEventFilter(this);
  cpSexo = new QComboBox(this);
  cpSexo->setObjectName("cpSexo");
  cpSexo->addItems({kFeminino, kMasculino});
  // No sex is chosen at first, so the user must pick one before btInserirClick accepts.
  cpSexo->setCurrentIndex(-1);
  cpAltura = caixa("cpAltura");
  AceitarSoNumeros(cpAltura);
  cpModalidade = caixa("cpModalidade");
  cpPosicao = caixa("cpPosicao");
  cpObservacao = caixa("cpObservacao");

  auto* campos = new QFormLayout;
  campos->addRow(QStringLiteral("Avaliado"), cpAvaliado);
  campos->addRow(QStringLiteral("Nome"), cpNome);
  campos->addRow(QStringLiteral("Apelido"), cpApelido);
  campos->addRow(QStringLiteral("Nascimento"), cpNascimento);
  campos->addRow(QStringLiteral("Sexo"), cpSexo);
  campos->addRow(QStringLiteral("Altura (m)"), cpAltura);
  campos->addRow(QStringLiteral("Modalidade"), cpModalidade);
  campos->addRow(QStringLiteral("Posição"), cpPosicao);
  campos->addRow(QStringLiteral("Observação"), cpObservacao);
  const CamposDeDialogo::BotoesDeDialogo botoes = CamposDeDialogo::MontarDialogo(this, campos, 420);
  btInserir = botoes.confirmar;
  btCancelar = botoes.cancelar;
  definirBotaoCancelar(btCancelar);

  // cpAvaliado takes no focus, so the chain starts at the name and ends at the two buttons.
  QWidget::setTabOrder(cpNome, cpApelido);
  QWidget::setTabOrder(cpApelido, cpNascimento);
  QWidget::setTabOrder(cpNascimento, cpSexo);
  QWidget::setTabOrder(cpSexo, cpAltura);
  QWidget::setTabOrder(cpAltura, cpModalidade);
  QWidget::setTabOrder(cpModalidade, cpPosicao);
  QWidget::setTabOrder(cpPosicao, cpObservacao);
  QWidget::setTabOrder(cpObservacao, btInserir);
  QWidget::setTabOrder(btInserir, btCancelar);

  connect(btInserir, &QPushButton::clicked, this, &TfrmNovoAvaliado::btInserirClick);
}

void TfrmNovoAvaliado::showEvent(QShowEvent* evento) {
  // The bound boxes show the row the caller put in append or edit mode.
  for (const Vinculo& v : kVinculos)
    CamposDeDialogo::Carregar(this->*v.caixa, avaliados_, QString::fromLatin1(v.campo));
  Dialogo::showEvent(evento);
  cpNome->setFocus(Qt::OtherFocusReason);
}

bool TfrmNovoAvaliado::NascimentoVazio() const {
  const QString texto = cpNascimento->text();
  // Empty means no digit at all, so both the displayed blanks and the "//" that Qt returns count
  // as empty.
  return std::none_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); });
}

bool TfrmNovoAvaliado::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == cpNascimento && evento->type() == QEvent::FocusOut) {
    // Only a move to another control of this dialog leaves the box, not a window switch.
    const auto razao = static_cast<QFocusEvent*>(evento)->reason();
    // For example, clicking another box of the dialog runs the check, while switching to another
    // application does not.
    if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) cpNascimentoExit();
  }
  return Dialogo::eventFilter(objeto, evento);
}

void TfrmNovoAvaliado::cpNascimentoExit() {
  // A blank date is left for btInserirClick to refuse; only a partly or wrongly filled date is
  // reported here.
  if (conferindoData_ || NascimentoVazio() || LerData(cpNascimento->text()).isValid()) return;
  // The flag blocks a second check while the message is open and while focus is being sent back to
  // the box.
  conferindoData_ = true;
  Mensagem(this, QStringLiteral("A data informada não é válida!"), QMessageBox::Critical);
  cpNascimento->setFocus(Qt::OtherFocusReason);
  conferindoData_ = false;
}

void TfrmNovoAvaliado::btInserirClick() {
  const auto recusar = [this](const char* texto, QMessageBox::Icon icone, QWidget* foco) {
    Mensagem(this, QString::fromUtf8(texto), icone);
    foco->setFocus(Qt::OtherFocusReason);
  };
  // The checks run in this order, and only the first failing one is reported.
  if (cpNome->text().isEmpty())
    return recusar("O Nome deve ser informado!", QMessageBox::Warning, cpNome);
  if (NascimentoVazio())
    return recusar("A Data de Nascimento deve ser informada!", QMessageBox::Warning, cpNascimento);
  if (cpSexo->currentIndex() < 0)
    return recusar("O Sexo deve ser informado!", QMessageBox::Warning, cpSexo);
  if (cpAltura->text().isEmpty())
    return recusar("A Altura deve ser informada!", QMessageBox::Warning, cpAltura);
  const double altura = CamposDeDialogo::LerNumero(cpAltura->text());
  // Inclusive range: 1.0 and 3.0 pass, while 0.5 or 3.5 is refused.
  if (altura < 1.0 || altura > 3.0)
    return recusar("A Altura informada não é válida!", QMessageBox::Critical, cpAltura);
  // A date still invalid here would be a conversion error: the dialog stays open.
  const QDate nascimento = LerData(cpNascimento->text());
  if (!nascimento.isValid())
    return recusar("A data informada não é válida!", QMessageBox::Critical, cpNascimento);

  bool gravado = true;
  for (const Vinculo& v : kVinculos) {
    if (v.caixa == &TfrmNovoAvaliado::cpAvaliado) continue;
    // The write comes before && gravado, so every box is still written after an earlier write
    // fails; the reverse order would skip the rest.
    gravado = CamposDeDialogo::Gravar(this->*v.caixa, avaliados_, QString::fromLatin1(v.campo)) &&
              gravado;
  }
  // The date is stored at midnight.
  gravado = avaliados_.definir(QStringLiteral("Nascimento"), QDateTime(nascimento, QTime(0, 0))) &&
            gravado;
  // The dataset keeps one letter: F for the first item, M otherwise.
  gravado = avaliados_.definir(QStringLiteral("Sexo"), cpSexo->currentText() == kFeminino
                                                           ? QStringLiteral("F")
                                                           : QStringLiteral("M")) &&
            gravado;
  // If any write failed the dialog stays open and shows the dataset's last error; the values
  // already written are left as they are.
  if (!gravado) {
    Mensagem(this, avaliados_.ultimoErro(), QMessageBox::Critical);
    return;
  }
  accept();
}
