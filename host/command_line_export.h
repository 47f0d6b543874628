#pragma once

#include <QStringList>

namespace velmora {

// `velmora --export FILE [--database DB]`: writes the backup file of the
// user's diary (or of DB) without a window; answers the exit code, with the
// reason of a failure on standard error. Needs a QCoreApplication.
[[nodiscard]] int runCommandLineExport(const QStringList& arguments);

// Whether the command line asks for the export instead of the app.
[[nodiscard]] bool wantsCommandLineExport(int argc, char** argv);

} // namespace velmora
