/*
 * A scripted ServicoDialogos for tests. Each dialog method packs its arguments into a Chamada.
 * proximaResposta then records the call, runs the aoMostrar hook and takes the next queued answer.
 * Each method converts that QVariant, which may be invalid when the queue is empty, into its own
 * return type. instalar hands ownership to InstalarDialogos and returns a reference to the
 * installed object.
 */
#include "support/DialogosRoteirizados.h"

// The reference is taken before the move because novo is empty afterwards.
DialogosRoteirizados& DialogosRoteirizados::instalar() {
  auto novo = std::make_unique<DialogosRoteirizados>();
  DialogosRoteirizados& referencia = *novo;
  InstalarDialogos(std::move(novo));
  return referencia;
}

// A copy of the recorded calls, keeping only message boxes, in call order.
QList<DialogosRoteirizados::Chamada> DialogosRoteirizados::mensagens() const {
  QList<Chamada> lista;
  for (const Chamada& c : chamadas_)
    if (c.tipo == Tipo::Mensagem) lista.append(c);
  return lista;
}

// The call is recorded before the hook runs, so chamadas() read inside the hook already includes
// it. An empty queue yields an invalid QVariant, which each method maps to its own default.
QVariant DialogosRoteirizados::proximaResposta(const Chamada& chamada) {
  chamadas_.append(chamada);
  if (aoMostrar_) aoMostrar_(chamada);
  return respostas_.isEmpty() ? QVariant() : respostas_.dequeue();
}

QMessageBox::StandardButton DialogosRoteirizados::mensagem(QWidget*, const QString& titulo,
                                                           const QString& texto,
                                                           QMessageBox::Icon icone,
                                                           QMessageBox::StandardButtons botoes,
                                                           QMessageBox::StandardButton) {
  const QVariant r = proximaResposta({Tipo::Mensagem, titulo, texto, icone, botoes, {}, false, {}});
  // A scripted answer is taken as the button's integer value.
  if (r.isValid()) return static_cast<QMessageBox::StandardButton>(r.toInt());
  // Unanswered: a box with one button can only answer that button; otherwise it is dismissed.
  const int valor = botoes.toInt();
  // A power-of-two test for a single bit. Ok alone (0x400) gives 0x400 & 0x3FF = 0, so Ok is
  // returned. Ok|Cancel has two bits set, so the result is NoButton.
  const bool umBotao = valor != 0 && (valor & (valor - 1)) == 0;
  return umBotao ? static_cast<QMessageBox::StandardButton>(valor) : QMessageBox::NoButton;
}

std::optional<QString> DialogosRoteirizados::entrada(QWidget*, const QString& titulo,
                                                     const QString& rotulo, const QString&) {
  const QVariant r = proximaResposta({Tipo::Entrada, titulo, rotulo, {}, {}, {}, false, {}});
  // An invalid answer acts as a cancelled box. A scripted empty QString still counts as a typed
  // value.
  if (!r.isValid()) return std::nullopt;
  return r.toString();
}

QString DialogosRoteirizados::abrirArquivo(QWidget*, const QString& titulo, const QString& pasta,
                                           const QString& filtro) {
  // With no answer queued, the invalid QVariant converts to an empty path.
  return proximaResposta({Tipo::AbrirArquivo, titulo, pasta, {}, {}, filtro, false, {}}).toString();
}

QString DialogosRoteirizados::salvarArquivo(QWidget*, const QString& titulo, const QString& caminho,
                                            const QString& filtro, bool perguntarSeExiste,
                                            int* filtroEscolhido) {
  const QVariant r = proximaResposta(
      {Tipo::SalvarArquivo, titulo, caminho, {}, {}, filtro, perguntarSeExiste, {}});
  // A list answer is [path, filter index]. For example, {"/tmp/a.xlsx", 1} returns that path and
  // sets filter 1. A plain string sets filter 0, and missing list entries fall back to an empty
  // path or 0 through value().
  const bool comFiltro = r.typeId() == QMetaType::QVariantList;
  if (filtroEscolhido) *filtroEscolhido = comFiltro ? r.toList().value(1).toInt() : 0;
  return comFiltro ? r.toList().value(0).toString() : r.toString();
}

QString DialogosRoteirizados::escolherPasta(QWidget*, const QString& titulo,
                                            const QString& explicacao, const QString& pasta) {
  // The folder goes into the texto field and the explanation into its own explicacao field.
  return proximaResposta({Tipo::EscolherPasta, titulo, pasta, {}, {}, {}, false, explicacao})
      .toString();
}
