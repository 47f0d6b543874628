#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace velmora {
class AppDatabase;
}

namespace velmora::testing {

// A photo taken at the given local time with one meaning; its id.
qint64 seedMemory(AppDatabase& db, const QString& path, const QDateTime& takenAt, const QString& body,
    const QString& mood = QString());

// Photos taken at noon on days 1..n of March 2024 at "/gone/<day>.jpg", one
// meaning "<day>日のこと" each; ids in day order.
QList<qint64> seedMonth(AppDatabase& db, int n);

} // namespace velmora::testing
