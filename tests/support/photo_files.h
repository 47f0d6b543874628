#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace velmora::testing {

// Writes a small solid image (making its folders); with a valid time, sets its modification time.
// Test failures are reported through GoogleTest.
void writeTestImage(const QString& path, int width, int height, const char* format, const QDateTime& modified = {});
// 1.png … n.png in dir, taken on 1 … n June 2024 at 09:00 (session order).
void writeSessionPhotos(const QString& dir, int n);

} // namespace velmora::testing
