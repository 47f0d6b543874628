/*
 * Creates solid-colour image files with chosen modification times for tests that need photos on
 * disk.
 */
#include "support/photo_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

namespace velmora::testing {

void writeTestImage(const QString& path, int width, int height, const char* format, const QDateTime& modified)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // A failed assertion returns from this helper only; the calling test carries on.
    ASSERT_TRUE(image.save(path, format)) << qPrintable(path);
    // Set after saving, because writing the file would move its time forward again.
    if (modified.isValid()) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
}

void writeSessionPhotos(const QString& dir, int n)
{
    // The index is also the day of June, so n can be at most 30.
    for (int i = 1; i <= n; ++i)
        writeTestImage(dir + QStringLiteral("/%1.png").arg(i), 64, 48, "PNG",
            QDateTime(QDate(2024, 6, i), QTime(9, 0), Qt::LocalTime));
}

} // namespace velmora::testing
