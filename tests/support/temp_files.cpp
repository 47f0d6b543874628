/*
 * Writes test data to disk in a single call, treating a short write like a failed open so that no
 * partial file passes unnoticed.
 */
#include "support/temp_files.h"

#include <QFile>
#include <gtest/gtest.h>

namespace velmora::testing {

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        ADD_FAILURE() << "cannot write " << qPrintable(path) << ": " << qPrintable(file.errorString());
        return {};
    }
    return path;
}

} // namespace velmora::testing
