/*
 * Turns a libzip error code or error structure into libzip's message as a QString.
 */
#include "core/reports/ErroZip.h"

QString textoDoErroZip(int codigo) {
  zip_error_t erro;
  zip_error_init_with_code(&erro, codigo);
  const QString texto = textoDoErroZip(&erro);
  // The message is already copied into the QString when zip_error_fini releases the structure.
  zip_error_fini(&erro);
  return texto;
}

QString textoDoErroZip(zip_error_t* erro) {
  return QString::fromUtf8(zip_error_strerror(erro));
}
