/*
 * Sheets of one workbook and rectangular ranges on them. A Planilha edits the name attribute in
 * its workbook XML node and loads its cell contents from its package part the first time they are
 * needed. An Intervalo parses its A1 address once. It then hands each value or format request to
 * that loaded content, and fails first if the address was invalid or the sheet holds no cells.
 */
#include "core/reports/Planilha.h"

#include "core/reports/AlteracaoFormato.h"
#include "core/reports/ConteudoPlanilha.h"
#include "core/reports/FormatoNumero.h"
#include "core/reports/Pasta.h"

Planilha::Planilha(Pasta& pasta, pugi::xml_node no, std::string parte, bool deDados, int indice)
    : pasta_(pasta), no_(no), parte_(std::move(parte)), deDados_(deDados), indice_(indice) {}

Planilha::~Planilha() = default;

QString Planilha::nome() const {
  return QString::fromUtf8(no_.attribute("name").value());
}

Resultado Planilha::definirNome(const QString& nome) {
  // The length is counted in QString units, so a character outside the BMP counts as two.
  if (nome.isEmpty() || nome.size() > 31)
    return Resultado::falha(QStringLiteral("O nome da planilha deve ter de 1 a 31 caracteres."));
  for (const QChar c : QStringLiteral(":\\/?*[]"))
    if (nome.contains(c))
      return Resultado::falha(QStringLiteral("O nome da planilha não pode conter %1.").arg(c));
  if (nome.startsWith(u'\'') || nome.endsWith(u'\''))
    return Resultado::falha(
        QStringLiteral("O nome da planilha não pode começar nem terminar com '."));
  // Sheets are numbered from 1 and the comparison ignores case. This sheet is skipped, so renaming
  // it to its own name in another case succeeds.
  for (int i = 1; i <= pasta_.quantidadePlanilhas(); ++i) {
    const Planilha* outra = pasta_.planilha(i);
    if (outra != this && outra->nome().compare(nome, Qt::CaseInsensitive) == 0)
      return Resultado::falha(QStringLiteral("Já existe uma planilha chamada %1.").arg(nome));
  }
  no_.attribute("name").set_value(nome.toUtf8().constData());
  return Resultado::sucesso();
}

void Planilha::ativar() {
  // Only records indice_ as the workbook's active sheet.
  pasta_.ativa_ = indice_;
}

Intervalo Planilha::intervalo(const QString& endereco) {
  return Intervalo(*this, endereco);
}

// The content is loaded once, and later calls return the same object, so writes through every
// Intervalo of this sheet add up in it. A failed load leaves conteudo_ empty, so the next call
// tries again.
Resultado Planilha::conteudo(ConteudoPlanilha*& saida) {
  if (!conteudo_) {
    if (!deDados_)
      return Resultado::falha(QStringLiteral("A planilha %1 não tem células.").arg(nome()));
    const ParteDoPacote* parte = pasta_.parte(parte_);
    auto novo = std::make_unique<ConteudoPlanilha>();
    if (!parte || !novo->carregar(parte->bytes))
      return Resultado::falha(QStringLiteral("A planilha %1 está danificada.").arg(nome()));
    conteudo_ = std::move(novo);
  }
  saida = conteudo_.get();
  return Resultado::sucesso();
}

// The address is parsed here; an invalid one leaves area_ empty, and alvo reports it on every
// call.
Intervalo::Intervalo(Planilha& planilha, const QString& endereco)
    : planilha_(planilha), endereco_(endereco), area_(lerEndereco(endereco)) {}

Resultado Intervalo::alvo(ConteudoPlanilha*& conteudo) {
  if (!area_) return Resultado::falha(QStringLiteral("Endereço inválido: \"%1\".").arg(endereco_));
  return planilha_.conteudo(conteudo);
}

Resultado Intervalo::definirValores(const BlocoValores& valores) {
  ConteudoPlanilha* conteudo = nullptr;
  if (Resultado r = alvo(conteudo); !r) return r;
  // A larger block is accepted and only its top left rows by columns are used, such as a 100 by 20
  // block for A8:M57.
  if (valores.linhas() < area_->linhas() || valores.colunas() < area_->colunas())
    return Resultado::falha(QStringLiteral("Os valores (%1 × %2) não cobrem o intervalo %3.")
                                .arg(valores.linhas())
                                .arg(valores.colunas())
                                .arg(endereco_));
  conteudo->gravar(*area_, valores);
  return Resultado::sucesso();
}

Resultado Intervalo::definirOrientacao(int graus) {
  ConteudoPlanilha* conteudo = nullptr;
  if (Resultado r = alvo(conteudo); !r) return r;
  // Upward angles are stored unchanged, and -30 degrees is stored as 90 - (-30) = 120.
  if (graus < -90 || graus > 90)
    return Resultado::falha(QStringLiteral("Orientação fora de -90 a 90 graus: %1.").arg(graus));
  // The file counts downward angles from 91 to 180.
  conteudo->formatar(*area_, {TipoAlteracao::Rotacao, graus >= 0 ? graus : 90 - graus, {}});
  return Resultado::sucesso();
}

Resultado Intervalo::definirAlinhamentoHorizontal(int codigo) {
  ConteudoPlanilha* conteudo = nullptr;
  if (Resultado r = alvo(conteudo); !r) return r;
  // The code goes on as given, with no range check here.
  conteudo->formatar(*area_, {TipoAlteracao::AlinhamentoHorizontal, codigo, {}});
  return Resultado::sucesso();
}

Resultado Intervalo::definirNegrito(bool negrito) {
  ConteudoPlanilha* conteudo = nullptr;
  if (Resultado r = alvo(conteudo); !r) return r;
  conteudo->formatar(*area_, {TipoAlteracao::Negrito, negrito ? 1 : 0, {}});
  return Resultado::sucesso();
}

Resultado Intervalo::definirFormatoNumero(const QString& formato) {
  ConteudoPlanilha* conteudo = nullptr;
  if (Resultado r = alvo(conteudo); !r) return r;
  std::string invariante = formatoNumeroInvariante(formato);
  // An empty invariant form falls back to General.
  if (invariante.empty()) invariante = "General";
  conteudo->formatar(*area_, {TipoAlteracao::FormatoNumero, 0, std::move(invariante)});
  return Resultado::sucesso();
}

Resultado Intervalo::ajustarColunas() {
  ConteudoPlanilha* conteudo = nullptr;
  if (Resultado r = alvo(conteudo); !r) return r;
  // Only the range's columns count; its rows are ignored.
  conteudo->ajustarColunas(area_->coluna1, area_->coluna2);
  return Resultado::sucesso();
}
