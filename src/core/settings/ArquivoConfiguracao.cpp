/*
 * Keeps the settings file as its list of text lines plus an index from lower-case key to the line
 * that holds it in the [Parametros] section. carregar fills the lines and calls indexar, and the
 * readers look keys up in that index. aplicar edits or inserts a line and re-indexes, so each
 * further key of the same gravar lands on the right line. gravar re-reads the file before
 * applying, so keys changed on disk since construction are kept. Lines outside the section, blank
 * lines and lines without '=' pass through unchanged.
 */
#include "core/settings/ArquivoConfiguracao.h"

#include "core/settings/ChavesConfiguracao.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace {

const QString kSecao = QStringLiteral("Parametros");

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; unassigned codes map to themselves.
constexpr char16_t kCp1252Alto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Pushes the written bytes to the disk before the save file replaces the old one, so a crash
// cannot leave a renamed but empty file.
bool SincronizarNoDisco(int descritor) {
#ifdef Q_OS_WIN
  return _commit(descritor) == 0;
#else
  return ::fsync(descritor) == 0;
#endif
}

// Surrounding spaces are trimmed both outside and inside the brackets: "[ Parametros ]" names
// "Parametros".
bool EhCabecalho(const QString& linha, QString* nome) {
  const QString t = linha.trimmed();
  if (!t.startsWith('[') || !t.endsWith(']')) return false;
  *nome = t.mid(1, t.size() - 2).trimmed();
  return true;
}

}  // namespace

QString DecodificarTextoConfiguracao(const QByteArray& bytes) {
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString texto = utf8.decode(bytes);
  if (!utf8.hasError()) {
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    return texto;
  }
  // The fallback maps one character per byte, so the length equals the byte count; bytes outside
  // 0x80..0x9F keep their own code. The BOM is stripped only on the UTF-8 path.
  texto.resize(bytes.size());
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    texto[i] = (c >= 0x80 && c <= 0x9F) ? QChar(kCp1252Alto[c - 0x80]) : QChar(c);
  }
  return texto;
}

QString DecimalParaTexto(double valor, int casas) {
  // QString::number ignores the locale and always writes a point: 1.5 with 3 places gives "1.500"
  // and then "1,500".
  return QString::number(valor, 'f', casas).replace('.', ',');
}

// " +1,25 " becomes "1.25" and then 1.25. A '+' is removed because from_chars rejects it. Trailing
// text such as "1,5x" fails the end check, and inf or nan fail isfinite. *valor is untouched on
// failure.
bool TextoParaDecimal(const QString& texto, double* valor) {
  QString t = texto.trimmed();
  if (t.startsWith('+')) t.remove(0, 1);
  if (t.isEmpty() || t.contains('.')) return false;
  const QByteArray ascii = t.replace(',', '.').toLatin1();
  double v = 0;
  const auto [fim, erro] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
  if (erro != std::errc() || fim != ascii.data() + ascii.size() || !std::isfinite(v)) return false;
  *valor = v;
  return true;
}

bool TextoParaInteiro(const QString& texto, int* valor) {
  bool ok = false;
  // Overflow or stray characters leave ok false, and then *valor is unchanged.
  const int v = texto.trimmed().toInt(&ok, 10);
  if (ok) *valor = v;
  return ok;
}

ArquivoConfiguracao::ArquivoConfiguracao(QString caminho) : caminho_(std::move(caminho)) {
  static_cast<void>(carregar());  // a failure is kept in leituraFalhou()
}

bool ArquivoConfiguracao::carregar() {
  // The lines are cleared and indexed before any early return, so a missing or unreadable file
  // reads as all defaults.
  linhas_.clear();
  indexar();
  QFile arquivo(caminho_);
  bool lido = arquivo.open(QIODevice::ReadOnly);
  // A missing file is no failure: every key defaults and the first write creates it.
  if (!lido && !QFileInfo::exists(caminho_)) return true;
  const QByteArray bytes = lido ? arquivo.readAll() : QByteArray();
  lido = lido && arquivo.error() == QFileDevice::NoError;
  if (!lido) {
    leituraFalhou_ = true;
    erro_ = QStringLiteral("Não foi possível ler o arquivo de configuração: %1").arg(caminho_);
    return false;
  }
  QString texto = DecodificarTextoConfiguracao(bytes);
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  linhas_ = texto.split('\n');
  // The final newline splits into an empty last line; dropping it keeps gravar, which appends
  // '\n', from adding a blank line on every write.
  if (!linhas_.isEmpty() && linhas_.last().isEmpty()) linhas_.removeLast();
  indexar();
  return true;
}

// fimSecao_ ends just after the last non-blank line of the last [Parametros] section. For
// ["[Parametros]","a=1","","[Outra]"], fimSecao_ is 2 and the index is {a:1}.
void ArquivoConfiguracao::indexar() {
  chaves_.clear();
  fimSecao_ = -1;
  bool naSecao = false;
  for (qsizetype i = 0; i < linhas_.size(); ++i) {
    QString nome;
    if (EhCabecalho(linhas_[i], &nome)) {
      naSecao = nome.compare(kSecao, Qt::CaseInsensitive) == 0;
      if (naSecao) fimSecao_ = i + 1;
      continue;
    }
    if (!naSecao || linhas_[i].trimmed().isEmpty()) continue;
    fimSecao_ = i + 1;
    const qsizetype igual = linhas_[i].indexOf('=');
    // A line without '=' (-1) or starting with it (0) is no key, but it still moved fimSecao_.
    if (igual <= 0) continue;
    const QString chave = linhas_[i].left(igual).trimmed().toLower();
    if (!chaves_.contains(chave)) chaves_.insert(chave, i);  // the first of repeated keys counts
  }
}

bool ArquivoConfiguracao::valor(const QString& chave, QString* saida) const {
  const auto i = chaves_.constFind(chave.toLower());
  if (i == chaves_.cend()) return false;
  const QString& linha = linhas_[*i];
  *saida = linha.mid(linha.indexOf('=') + 1).trimmed();
  return true;
}

namespace {

std::optional<int> Inteiro(const QString& texto) {
  int v = 0;
  return TextoParaInteiro(texto, &v) ? std::optional<int>(v) : std::nullopt;
}

std::optional<double> Decimal(const QString& texto) {
  double v = 0;
  return TextoParaDecimal(texto, &v) ? std::optional<double>(v) : std::nullopt;
}

// An unknown key gives "", which the numeric readers turn into 0.
QString PadraoDaChave(const QString& chave) {
  const ChaveConfiguracao* c = ProcurarChave(chave);
  return c ? QString::fromUtf16(c->padrao) : QString();
}

}  // namespace

QString ArquivoConfiguracao::lerTexto(const QString& chave) const {
  return lerTexto(chave, PadraoDaChave(chave));
}

bool ArquivoConfiguracao::lerBooleano(const QString& chave) const {
  return lerBooleano(chave, Inteiro(PadraoDaChave(chave)).value_or(0) != 0);
}

int ArquivoConfiguracao::lerInteiro(const QString& chave) const {
  return lerInteiro(chave, Inteiro(PadraoDaChave(chave)).value_or(0));
}

double ArquivoConfiguracao::lerDecimal(const QString& chave) const {
  return lerDecimal(chave, Decimal(PadraoDaChave(chave)).value_or(0));
}

QString ArquivoConfiguracao::lerTexto(const QString& chave, const QString& padrao) const {
  QString v;
  return valor(chave, &v) ? v : padrao;
}

bool ArquivoConfiguracao::lerBooleano(const QString& chave, bool padrao) const {
  // A key that is present but unparsable also falls to padrao.
  const std::optional<int> v = Inteiro(lerTexto(chave, QString()));
  return v ? *v != 0 : padrao;
}

int ArquivoConfiguracao::lerInteiro(const QString& chave, int padrao) const {
  return Inteiro(lerTexto(chave, QString())).value_or(padrao);
}

double ArquivoConfiguracao::lerDecimal(const QString& chave, double padrao) const {
  return Decimal(lerTexto(chave, QString())).value_or(padrao);
}

void ArquivoConfiguracao::aplicar(const QString& chave, const QString& valor) {
  QString limpo = valor;
  limpo.replace('\r', ' ').replace('\n', ' ');  // a line break would forge a new key
  const QString linha = chave + '=' + limpo;
  const auto i = chaves_.constFind(chave.toLower());
  // Replacing a line keeps every index valid; the key is written in the caller's spelling of its
  // case.
  if (i != chaves_.cend()) {
    linhas_[*i] = linha;
    return;
  }
  if (fimSecao_ >= 0) {
    // Inserting at fimSecao_ puts the key after the section's last entry, ahead of any blank line
    // before the next section. Every later line shifts, hence the re-index.
    linhas_.insert(fimSecao_, linha);
  } else {
    // Without the section, a blank separator line and a new header are appended at the end.
    if (!linhas_.isEmpty() && !linhas_.last().trimmed().isEmpty()) linhas_.append(QString());
    linhas_.append('[' + kSecao + ']');
    linhas_.append(linha);
  }
  indexar();
}

bool ArquivoConfiguracao::gravar(const Valores& valores) {
  // Once a read failed, what this object handed out were defaults, and the caller may be writing
  // them back; the re-read catches a use that wrote since this object was created.
  if (leituraFalhou_ || !carregar()) return false;
  // The pairs are applied in order, so a key repeated in valores keeps its last value.
  for (const auto& [chave, valor] : valores) aplicar(chave, valor);

  // Unbuffered: a buffered QSaveFile reports success after a short write (a full disk) at commit.
  QSaveFile arquivo(caminho_);
  bool gravado = arquivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  // The output is always UTF-8 with LF line ends, whatever the file held before.
  const QByteArray bytes = (linhas_.join('\n') + '\n').toUtf8();
  // After a short write or a failed sync, cancelWriting keeps the old file, and commit then
  // returns false.
  if (gravado && (arquivo.write(bytes) != bytes.size() || !SincronizarNoDisco(arquivo.handle()))) {
    arquivo.cancelWriting();
    gravado = false;
  }
  gravado = gravado && arquivo.commit();
  if (!gravado) {
    erro_ = QStringLiteral("Não foi possível gravar o arquivo de configuração: %1").arg(caminho_);
  }
  return gravado;
}

bool ArquivoConfiguracao::gravarTexto(const QString& chave, const QString& valor) {
  return gravar({{chave, valor}});
}

bool ArquivoConfiguracao::gravarBooleano(const QString& chave, bool valor) {
  return gravarTexto(chave, BooleanoParaTexto(valor));
}

bool ArquivoConfiguracao::gravarInteiro(const QString& chave, int valor) {
  return gravarTexto(chave, QString::number(valor));
}

bool ArquivoConfiguracao::gravarDecimal(const QString& chave, double valor) {
  // Three decimals by default, the default argument of DecimalParaTexto.
  return gravarTexto(chave, DecimalParaTexto(valor));
}
