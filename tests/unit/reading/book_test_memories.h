#pragma once

#include "core/models/memory_item.h"

#include <QDateTime>
#include <QStringList>
#include <optional>

namespace velmora::testing {

// A memory with one meaning per mood ("" for a meaning without one). A mood
// with body "" is a reaction.
inline MemoryItem memory(qint64 photoId, std::optional<QDateTime> takenAt, const QStringList& moods = {QString()},
    QDateTime createdAt = QDateTime(QDate(2020, 1, 1), QTime(12, 0)))
{
    MemoryItem item;
    item.photo.id = photoId;
    item.photo.takenAt = takenAt;
    item.photo.createdAt = createdAt;
    qint64 meaningId = photoId * 100;
    for (const QString& mood : moods)
        item.meanings.append({++meaningId, QStringLiteral("本文"), mood, createdAt, std::nullopt});
    return item;
}

inline QDateTime at(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

} // namespace velmora::testing
