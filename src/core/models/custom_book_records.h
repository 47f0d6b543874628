#pragma once

#include "core/models/memory_item.h"

#include <QList>
#include <QString>
#include <optional>

namespace velmora {

// A hand-made book as stored, with its photo ids in the order they were added.
struct CustomBookRecord {
    qint64 id = 0;
    QString clientBookId;
    QString title;
    std::optional<qint64> coverPhotoId;
    QList<qint64> photoIds;
    bool webSelected = false;
    std::optional<qint64> serverId;
    bool operator==(const CustomBookRecord&) const = default;
};

// A hand-made book as read: its memories in memory order and its cover.
struct CustomBook {
    qint64 id = 0;
    QString title;
    QList<MemoryItem> memories;
    std::optional<MemoryItem> cover;
    bool operator==(const CustomBook&) const = default;
};

// The memory of the cover photo, else the first memory; nothing without memories.
[[nodiscard]] std::optional<MemoryItem> resolveCustomBookCover(
    std::optional<qint64> coverPhotoId, const QList<MemoryItem>& memories);

} // namespace velmora
