#pragma once

#include <QString>
#include <memory>

class QFile;

namespace velmora {

// Opens a user's file for reading only when it is a regular file, without
// ever waiting: a FIFO or device put where a photo was would otherwise block
// open() for good, and a symbolic link put in its place is not followed.
// Answers a descriptor in blocking mode (the caller closes it), or -1.
[[nodiscard]] int openRegularFile(const QString& path);

// The same as a QFile that owns the descriptor; nothing when refused.
[[nodiscard]] std::unique_ptr<QFile> openRegularQFile(const QString& path);

} // namespace velmora
