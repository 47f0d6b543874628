#pragma once

#include <QString>

namespace velmora {

// Writes `text` as UTF-8 so that `path` holds either its old content or the
// whole new text, even across a power loss: the text goes to a new file
// beside it, is flushed to the disk, renamed over `path`, and the folder is
// flushed too. On any failure the new file is removed, `path` is left as it
// was, and AppError says what failed.
void writeStringAtomically(const QString& path, const QString& text);

} // namespace velmora
