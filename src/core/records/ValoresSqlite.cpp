/*
 * Converts values between SQLite and the QVariant forms of the five field kinds. LerColuna reads a
 * column as its field kind, and Vincular binds a normalised field value. VincularParametro binds a
 * query parameter chosen by the QVariant's runtime type. Normalizar coerces a caller's input to
 * the field kind. Text travels as UTF-8 both ways, and dates are written as text via
 * DataHora::paraTexto. A date read accepts either a text or a numeric column.
 */
#include "core/records/ValoresSqlite.h"

#include <QDateTime>

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include "core/records/DataHora.h"

namespace ValoresSqlite {

namespace {

QString TextoDaColuna(const SQLite::Column& coluna) {
  // Uses the byte count instead of stopping at a terminating zero, so the whole stored text is
  // read.
  return QString::fromUtf8(coluna.getText(), coluna.getBytes());
}

void VincularTexto(SQLite::Statement& comando, int indice, const QString& texto) {
  const QByteArray utf8 = texto.toUtf8();
  // The explicit size keeps every UTF-8 byte, including any embedded zero.
  comando.bind(indice, std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
}

void VincularBinario(SQLite::Statement& comando, int indice, const QByteArray& dados) {
  // A null pointer would bind NULL; an empty blob must stay an empty blob.
  static const char kVazio[1] = {0};
  // An empty QByteArray gets the one-byte kVazio with length 0, so the bind has a non-null pointer
  // and a zero-length blob.
  comando.bind(indice, dados.isEmpty() ? static_cast<const void*>(kVazio) : dados.constData(),
               static_cast<int>(dados.size()));
}

bool EhNulo(const QVariant& valor) {
  return !valor.isValid() || valor.isNull();
}

}  // namespace

QVariant LerColuna(const SQLite::Column& coluna, TipoCampo tipo) {
  // NULL is checked first, so every kind reads a NULL column as an invalid QVariant.
  if (coluna.isNull()) return QVariant();
  switch (tipo) {
    case TipoCampo::Inteiro:
      // fromValue<qlonglong> keeps the variant 64-bit even for small values, so later toLongLong
      // calls never depend on narrower int types.
      return QVariant::fromValue<qlonglong>(coluna.getInt64());
    case TipoCampo::Texto:
      return TextoDaColuna(coluna);
    case TipoCampo::Real:
      return coluna.getDouble();
    case TipoCampo::Binario:
      return QByteArray(static_cast<const char*>(coluna.getBlob()), coluna.getBytes());
    case TipoCampo::DataHora: {
      // An integer or float column is taken as a number for DataHora::deDias, and anything else is
      // parsed as text. A value neither parser accepts reads as NULL, not as an invalid date.
      const QDateTime valor = (coluna.isInteger() || coluna.isFloat())
                                  ? DataHora::deDias(coluna.getDouble())
                                  : DataHora::deTexto(TextoDaColuna(coluna));
      return valor.isValid() ? QVariant(valor) : QVariant();
    }
  }
  return QVariant();
}

void Vincular(SQLite::Statement& comando, int indice, const QVariant& valor, TipoCampo tipo) {
  // Any invalid or null QVariant binds NULL whatever the field kind.
  if (EhNulo(valor)) {
    comando.bind(indice);
    return;
  }
  switch (tipo) {
    case TipoCampo::Inteiro:
      comando.bind(indice, static_cast<int64_t>(valor.toLongLong()));
      return;
    case TipoCampo::Texto:
      VincularTexto(comando, indice, valor.toString());
      return;
    case TipoCampo::Real:
      comando.bind(indice, valor.toDouble());
      return;
    case TipoCampo::Binario:
      VincularBinario(comando, indice, valor.toByteArray());
      return;
    case TipoCampo::DataHora: {
      const QDateTime dataHora = valor.toDateTime();
      if (dataHora.isValid()) {
        // Dates are always stored as text, even though numeric date columns are still readable.
        VincularTexto(comando, indice, DataHora::paraTexto(dataHora));
      } else {
        comando.bind(indice);
      }
      return;
    }
  }
}

void VincularParametro(SQLite::Statement& comando, int indice, const QVariant& valor) {
  if (EhNulo(valor)) {
    comando.bind(indice);
    return;
  }
  switch (valor.typeId()) {
    // These types fit in int64 and bind as integers; a Bool binds 0 or 1.
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Bool:
      comando.bind(indice, static_cast<int64_t>(valor.toLongLong()));
      return;
    // Unsigned 64-bit and unsigned long values go as doubles because they may exceed the int64
    // range.
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
      comando.bind(indice, valor.toDouble());
      return;
    case QMetaType::QByteArray:
      VincularBinario(comando, indice, valor.toByteArray());
      return;
    case QMetaType::QDateTime:
      VincularTexto(comando, indice, DataHora::paraTexto(valor.toDateTime()));
      return;
    // Every other type, QString included, binds as the UTF-8 of its toString form.
    default:
      VincularTexto(comando, indice, valor.toString());
      return;
  }
}

// A null input always succeeds and yields NULL. Otherwise saida holds the converted value, and the
// result says whether the conversion worked.
bool Normalizar(const QVariant& entrada, TipoCampo tipo, QVariant& saida) {
  if (EhNulo(entrada)) {
    saida = QVariant();
    return true;
  }
  bool ok = true;
  switch (tipo) {
    case TipoCampo::Inteiro:
      // toLongLong reports failure through ok, so a text such as "abc" is rejected while "12"
      // becomes 12.
      saida = QVariant::fromValue<qlonglong>(entrada.toLongLong(&ok));
      return ok;
    case TipoCampo::Real:
      saida = entrada.toDouble(&ok);
      return ok;
    case TipoCampo::Texto:
      // canConvert checks only the type, so most inputs pass; the actual conversion is done by
      // toString.
      if (!entrada.canConvert<QString>()) return false;
      saida = entrada.toString();
      return true;
    case TipoCampo::Binario:
      if (!entrada.canConvert<QByteArray>()) return false;
      saida = entrada.toByteArray();
      return true;
    case TipoCampo::DataHora: {
      QDateTime valor;
      // A QDate becomes that day at midnight. A QString goes through DataHora::deTexto, the same
      // parser used for text date columns.
      if (entrada.typeId() == QMetaType::QDate) {
        valor = QDateTime(entrada.toDate(), QTime(0, 0));
      } else if (entrada.typeId() == QMetaType::QString) {
        valor = DataHora::deTexto(entrada.toString());
      } else {
        valor = entrada.toDateTime();
      }
      // An unparsable date is rejected here rather than quietly stored as NULL.
      if (!valor.isValid()) return false;
      saida = valor;
      return true;
    }
  }
  // Reached only for a TipoCampo value outside the cases listed above.
  return false;
}

}  // namespace ValoresSqlite
