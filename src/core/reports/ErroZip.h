#pragma once

#include <QString>

#include <zip.h>

// libzip's own wording of an error, from an open's error code or from an archive's or an entry's
// error.
[[nodiscard]] QString textoDoErroZip(int codigo);
[[nodiscard]] QString textoDoErroZip(zip_error_t* erro);
