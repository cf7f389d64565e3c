/*
 * Turns the argument list into an Opcoes value or an error text. Every known option is declared on
 * a QCommandLineParser, and the Numeros helper then range-checks each numeric option in place:
 * unset options keep their defaults, and only the first bad value is recorded. The scenario name,
 * the recording file, the port name and the folder are checked next, in that order, and each
 * failure returns at once with erro set and opcoes empty. Flags are copied last, and the device
 * count and the over-limit zero are pushed into the scenario parameters.
 */
#include "Opcoes.h"

#include <QCommandLineParser>
#include <QDir>
#include <QHash>

#include <unistd.h>

#include <cmath>

namespace {

// The zero written into the scenario when --acima-do-limite is set; it is applied after the
// numbers are read, so it overrides any --zero value.
constexpr double kZeroAcimaDoLimite = 16100000.0;

// Names accepted by --cenario. The static table is built on the first call, and matching is exact
// and case-sensitive, so "CMJ" is rejected.
const QHash<QString, TipoCenario>& Cenarios() {
  static const QHash<QString, TipoCenario> cenarios{
      {QStringLiteral("quieto"), TipoCenario::Quieto},
      {QStringLiteral("cmj"), TipoCenario::Cmj},
      {QStringLiteral("sj"), TipoCenario::Sj},
      {QStringLiteral("dj"), TipoCenario::Dj},
      {QStringLiteral("vazio"), TipoCenario::Vazio},
      {QStringLiteral("carga"), TipoCenario::Carga},
      {QStringLiteral("gravacao"), TipoCenario::Gravacao},
  };
  return cenarios;
}

// Folder used without --pasta: a subfolder of XDG_RUNTIME_DIR when that variable is set and
// non-empty, otherwise a per-user /tmp folder named with the real user id.
QString PastaPadrao() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty()) return runtime + QStringLiteral("/brivana-sim");
  return QStringLiteral("/tmp/brivana-sim-%1").arg(getuid());
}

// Reads the options' numbers, remembering the first one that is not valid.
class Numeros {
 public:
  explicit Numeros(const QCommandLineParser& p) : p_(p) {}

  // Leaves destino untouched when the option is absent. A text that does not parse, NaN, infinity
  // or a value outside the inclusive [minimo, maximo] is recorded as an error and never written;
  // for example, --divisao 1.5 against a maximum of 1.0 keeps the default and fails.
  void real(const QString& nome, double& destino, double minimo, double maximo) {
    if (!p_.isSet(nome)) return;
    bool ok = false;
    const double valor = p_.value(nome).toDouble(&ok);
    if (ok && std::isfinite(valor) && valor >= minimo && valor <= maximo)
      destino = valor;
    else
      falhar(nome);
  }

  // toInt rejects fractions and values beyond int range, so --perder 2.5 is reported rather than
  // truncated.
  void inteiro(const QString& nome, int& destino, int minimo, int maximo) {
    if (!p_.isSet(nome)) return;
    bool ok = false;
    const int valor = p_.value(nome).toInt(&ok);
    if (ok && valor >= minimo && valor <= maximo)
      destino = valor;
    else
      falhar(nome);
  }

  // No range check: any text toULongLong accepts becomes the seed.
  void semente(const QString& nome, std::uint64_t& destino) {
    if (!p_.isSet(nome)) return;
    bool ok = false;
    const qulonglong valor = p_.value(nome).toULongLong(&ok);
    if (ok)
      destino = valor;
    else
      falhar(nome);
  }

  const QString& erro() const { return erro_; }

 private:
  // Only the first failure is kept. With two bad options, the message names whichever one
  // LerOpcoes checks earlier, not the one that comes first on the command line.
  void falhar(const QString& nome) {
    if (erro_.isEmpty())
      erro_ = QStringLiteral("valor invalido para --%1: %2").arg(nome, p_.value(nome));
  }

  const QCommandLineParser& p_;
  QString erro_;
};

}  // namespace

LeituraDeOpcoes LerOpcoes(const QStringList& argumentos) {
  QCommandLineParser p;
  // Single-dash words are read as long options, so -nome x behaves like --nome x.
  p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QStringList comValor{"dispositivos",     "nome",       "pasta",   "codigo1",
                             "codigo2",          "cenario",    "carga",   "massa",
                             "divisao",          "ruido",      "semente", "zero",
                             "contagens-por-kg", "inicio",     "taxa",    "checksum-errado",
                             "perder",           "sumir-apos", "arquivo", "taxa-arquivo"};
  for (const QString& nome : comValor) p.addOption(QCommandLineOption(nome, QString(), "valor"));
  for (const char* nome :
       {"trocar", "lixo", "silencio", "acima-do-limite", "bruto", "eco", "help", "ajuda"})
    p.addOption(QCommandLineOption(QString::fromLatin1(nome)));
  p.addOption(QCommandLineOption("h"));

  LeituraDeOpcoes leitura;
  // Unknown options and missing values fail here with Qt's own error text.
  if (!p.parse(argumentos)) {
    leitura.erro = p.errorText();
    return leitura;
  }
  if (!p.positionalArguments().isEmpty()) {
    leitura.erro = QStringLiteral("argumento inesperado: ") + p.positionalArguments().first();
    return leitura;
  }
  // Help leaves both opcoes and erro empty, which main takes as a request to print the help; other
  // options given alongside it are not validated.
  if (p.isSet("help") || p.isSet("ajuda") || p.isSet("h")) return leitura;

  Opcoes o;
  Numeros n(p);
  n.inteiro("dispositivos", o.dispositivos, 1, 2);
  n.inteiro("codigo1", o.codigos[0], 0, 255);
  n.inteiro("codigo2", o.codigos[1], 0, 255);
  n.real("carga", o.cenario.cargaKg, 0.0, 1e5);
  n.real("massa", o.cenario.massaKg, 1e-3, 1e4);
  n.real("divisao", o.cenario.divisao, 0.0, 1.0);
  n.real("ruido", o.ruidoKg, 0.0, 1e4);
  n.semente("semente", o.semente);
  n.real("zero", o.cenario.zero, 0.0, 16777215.0);
  n.real("contagens-por-kg", o.cenario.contagensPorKg, 1e-6, 1e7);
  n.real("inicio", o.cenario.inicioS, 0.0, 3600.0);
  n.real("taxa", o.taxaHz, 0.0, 1e6);
  n.inteiro("checksum-errado", o.checksumErrado, 0, 1 << 30);
  n.inteiro("perder", o.perder, 0, 1 << 30);
  n.real("sumir-apos", o.sumirAposS, 0.0, 1e6);
  // The minimum of 1 keeps the file's sample rate from ever being zero.
  n.real("taxa-arquivo", o.taxaArquivoHz, 1.0, 1e6);
  if (!n.erro().isEmpty()) {
    leitura.erro = n.erro();
    return leitura;
  }
  if (p.isSet("cenario")) {
    const auto tipo = Cenarios().find(p.value("cenario"));
    if (tipo == Cenarios().end()) {
      leitura.erro = QStringLiteral("cenario desconhecido: ") + p.value("cenario");
      return leitura;
    }
    o.cenario.tipo = *tipo;
    // Keeps the name as typed; it is reported as "cenario" in the verdade line.
    o.nomeDoCenario = p.value("cenario");
  }
  // The recording scenario needs both --arquivo and --taxa-arquivo; the file itself is read later,
  // in main.
  if (o.cenario.tipo == TipoCenario::Gravacao) {
    o.arquivo = p.value("arquivo");
    if (o.arquivo.isEmpty() || !p.isSet("taxa-arquivo")) {
      leitura.erro = QStringLiteral(
          "o cenario gravacao pede --arquivo e --taxa-arquivo (amostras por segundo do arquivo)");
      return leitura;
    }
    // The recording holds its own quiet standing: it plays from the first streamed sample.
    if (!p.isSet("inicio")) o.cenario.inicioS = 0.0;
  } else if (p.isSet("arquivo") || p.isSet("taxa-arquivo")) {
    leitura.erro = QStringLiteral("--arquivo e --taxa-arquivo so valem com --cenario gravacao");
    return leitura;
  }
  if (p.isSet("nome")) o.nome = p.value("nome");
  // The name is joined to the folder and the port number to form each link path, so a slash would
  // place the link elsewhere.
  if (o.nome.isEmpty() || o.nome.contains('/')) {
    leitura.erro = QStringLiteral("--nome nao pode ser vazio nem conter /");
    return leitura;
  }
  o.pasta = p.isSet("pasta") ? p.value("pasta") : PastaPadrao();
  if (o.pasta.isEmpty()) {
    leitura.erro = QStringLiteral("--pasta vazia");
    return leitura;
  }
  // A relative --pasta is resolved against the current directory at parse time, then normalized.
  o.pasta = QDir::cleanPath(QDir(o.pasta).absolutePath());

  o.trocar = p.isSet("trocar");
  o.lixo = p.isSet("lixo");
  o.silencio = p.isSet("silencio");
  o.acimaDoLimite = p.isSet("acima-do-limite");
  o.bruto = p.isSet("bruto");
  o.eco = p.isSet("eco");
  // Copied into the scenario parameters, which are what the Simulador hands to Cenario and reports
  // as "dispositivos".
  o.cenario.dispositivos = o.dispositivos;
  if (o.acimaDoLimite) o.cenario.zero = kZeroAcimaDoLimite;
  leitura.opcoes = o;
  return leitura;
}
