#pragma once

#include <QByteArray>
#include <QString>

namespace velmora::testing {

// Writes bytes to path, replacing what was there, and answers path. A file
// that cannot be written fails the running test and answers an empty text.
QString writeFile(const QString& path, const QByteArray& bytes = {});

} // namespace velmora::testing
