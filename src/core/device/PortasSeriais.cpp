/*
 * Builds the list of serial ports offered for probing and maps a port name to its device path.
 * System names come either from a replaceable source or from Qt's port list, minus legacy UARTs
 * with no chip behind them and the kernel console. Entries in the simulator's folder are added,
 * duplicates are dropped, and TextoVirgulas joins everything into one comma text. PortasOrdenadas
 * reads that text back into a sorted list, so the two functions form a round trip for callers that
 * pass the list as a string.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>
#include <functional>

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "core/device/PortasDoSistema.h"
#include "core/device/untProtocolo.h"

namespace {

// Legacy UART ports are listed by the kernel whether or not a chip answers behind them; probing
// them would only cost time. The sysfs attribute tells without opening the device.
bool PortaLegadaSemHardware(const QSerialPortInfo& info) {
  // The sysfs answer, when there is one, decides alone; the device is opened only when the folder
  // has no readable numeric type.
  const auto pelaPasta = PortaTemHardwareNoSysfs("/sys/class/tty/" + info.portName());
  if (pelaPasta) {
    return !*pelaPasta;
  }
  // Only ttyS names get the open-and-ask fallback; any other port without a sysfs answer stays
  // listed.
  if (!info.portName().startsWith("ttyS")) {
    return false;
  }
  // O_NONBLOCK keeps the open from waiting on modem lines, and O_NOCTTY keeps the port from
  // becoming this process's controlling terminal.
  const int descritor =
      ::open(QFile::encodeName(info.systemLocation()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (descritor < 0) {
    // Only these errno values mean an empty slot; any other failure, such as a permission error,
    // leaves the port in the list.
    return errno == EIO || errno == ENXIO || errno == ENODEV;
  }
  serial_struct serial{};
  // When the ioctl fails, the port is treated as having hardware.
  const bool semHardware =
      ::ioctl(descritor, TIOCGSERIAL, &serial) == 0 && serial.type == PORT_UNKNOWN;
  ::close(descritor);
  return semHardware;
}

std::function<QStringList()>& FontePortasDoSistema() {
  // Empty until DefinirFontePortasDoSistema sets it; an empty function means the system's own list
  // is used.
  static std::function<QStringList()> fonte;
  return fonte;
}

// The kernel's own console: a probe would write device frames onto it, and no platform sits there.
bool ConsoleDoSistema(const QSerialPortInfo& info) {
  QFile console("/sys/class/tty/" + info.portName() + "/console");
  // A missing or unreadable attribute file means the port is not the console.
  return console.open(QIODevice::ReadOnly) && console.readAll().trimmed() == "Y";
}

QStringList NomesDoSistema() {
  if (FontePortasDoSistema()) {
    // A replacement source bypasses both filters, so tests get exactly the names they supply.
    return FontePortasDoSistema()();
  }
  QStringList nomes;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    if (!PortaLegadaSemHardware(info) && !ConsoleDoSistema(info)) {
      nomes << info.portName();
    }
  }
  return nomes;
}

bool PrecisaDeAspas(const QString& nome) {
  // Code points up to and including the space character count as blanks, so control characters
  // force quoting too.
  return std::any_of(nome.begin(), nome.end(),
                     [](QChar c) { return c.unicode() <= u' ' || c == u',' || c == u'"'; });
}

}  // namespace

std::optional<bool> PortaTemHardwareNoSysfs(const QString& pastaTty) {
  QFile tipo(pastaTty + "/type");
  if (!tipo.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  bool numero = false;
  // Surrounding whitespace is trimmed first, so a file holding "4\n" yields true and "0" yields
  // false; text that is not a number yields nothing.
  const int valor = tipo.readAll().trimmed().toInt(&numero);
  if (!numero) {
    return std::nullopt;
  }
  return valor != PORT_UNKNOWN;
}

void DefinirFontePortasDoSistema(std::function<QStringList()> fonte) {
  FontePortasDoSistema() = std::move(fonte);
}

QString PastaPortasVirtuais() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  // Without XDG_RUNTIME_DIR, the fallback folder carries the user id, so each user gets a separate
  // folder under the temp path.
  if (!runtime.isEmpty()) {
    return runtime + "/brivana-sim";
  }
  return QDir::tempPath() + "/brivana-sim-" + QString::number(::getuid());
}

QString CaminhoDaPorta(const QString& porta) {
  if (porta.startsWith('/')) {
    return porta;
  }
  const QString virtual_ = PastaPortasVirtuais() + '/' + porta;
  // A name with a slash never looks in the simulator folder: "pts/3" becomes "/dev/pts/3", while
  // "ttyUSB0" goes to the simulator folder only if an entry with that name exists there.
  if (!porta.contains('/') && QFileInfo(virtual_).exists()) {
    return virtual_;
  }
  return "/dev/" + porta;
}

QString TextoVirgulas(const QStringList& nomes) {
  QStringList partes;
  partes.reserve(nomes.size());
  for (const QString& nome : nomes) {
    if (PrecisaDeAspas(nome)) {
      QString dobrado = nome;
      // Inner quotes are doubled before enclosing: a"b becomes "a""b", and COM 1 becomes "COM 1".
      partes << '"' + dobrado.replace(u'"', QStringLiteral("\"\"")) + '"';
    } else {
      partes << nome;
    }
  }
  return partes.join(u',');
}

QStringList PortasOrdenadas(const QString& textoVirgulas) {
  // Read as a string list reads its comma text: blanks outside quotes separate names too.
  QStringList nomes;
  const QString& t = textoVirgulas;
  const qsizetype fim = t.size();
  const auto branco = [&t](qsizetype i) { return t[i].unicode() <= u' '; };
  qsizetype i = 0;
  while (i < fim && branco(i)) {
    ++i;
  }
  // Example: the text b, "x y",,a gives b, x y and a. Empty fields are dropped, and a quote with
  // no closing quote takes the rest of the text.
  while (i < fim) {
    QString nome;
    if (t[i] == u'"') {
      for (++i; i < fim; ++i) {
        if (t[i] == u'"') {
          // A doubled quote skips the first quote and falls through, so the second quote is
          // appended as a literal character.
          if (i + 1 < fim && t[i + 1] == u'"') {
            ++i;
          } else {
            ++i;
            break;
          }
        }
        nome += t[i];
      }
    } else {
      while (i < fim && !branco(i) && t[i] != u',') {
        nome += t[i++];
      }
    }
    if (!nome.isEmpty()) {
      nomes << nome;
    }
    while (i < fim && branco(i)) {
      ++i;
    }
    if (i < fim && t[i] == u',') {
      ++i;
      while (i < fim && branco(i)) {
        ++i;
      }
    }
  }
  // The stable sort keeps names that differ only in case in the order they were read.
  std::stable_sort(nomes.begin(), nomes.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  return nomes;
}

QString ListarPortasSeriais() {
  QStringList nomes;
  // System names come first and repeats among them are dropped.
  for (const QString& nome : NomesDoSistema()) {
    if (!nomes.contains(nome)) {
      nomes << nome;
    }
  }
  // A link whose simulator has gone is left out: nothing would answer on it.
  const QFileInfoList virtuais =
      QDir(PastaPortasVirtuais())
          .entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QFileInfo& virtual_ : virtuais) {
    // QFileInfo::exists follows symbolic links, so a link with no target is skipped. Folders and
    // names already taken from the system list are also left out.
    if (virtual_.exists() && !virtual_.isDir() && !nomes.contains(virtual_.fileName())) {
      nomes << virtual_.fileName();
    }
  }
  // The result is in listing order; callers that need it sorted pass it through PortasOrdenadas.
  return TextoVirgulas(nomes);
}
