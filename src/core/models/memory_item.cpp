/*
 * Turns stored photo and meaning rows into the memory models and answers questions about them,
 * such as publish state, shape, mood and sort order.
 */
#include "core/models/memory_item.h"

#include <algorithm>

namespace velmora {

WebPublishState webPublishStateOf(const std::optional<QString>& remoteUrl, const QString& syncState, bool webSelected)
{
    // Checked first, so a photo already synced but no longer selected counts as not selected.
    if (!webSelected)
        return WebPublishState::notSelected;
    // Both are needed: "synced" without a URL is still pending.
    if (syncState == QLatin1String("synced") && remoteUrl)
        return WebPublishState::published;
    return WebPublishState::pending;
}

std::optional<double> MemoryPhoto::effectiveAspectRatio() const
{
    if (!width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    const double ratio = double(*width) / double(*height);
    // An odd number of quarter turns swaps the sides: 4000 by 3000 gives 0.75 at 90 and 1.33 at
    // 180. Comparing with 0 also covers -90, whose remainder is -1.
    return (rotation / 90) % 2 != 0 ? 1.0 / ratio : ratio;
}

std::optional<MemoryMeaning> MemoryItem::latestMeaningOrNull() const
{
    if (meanings.isEmpty())
        return std::nullopt;
    return meanings.last();
}

bool MemoryItem::hasMood(const QString& key) const
{
    return std::any_of(meanings.begin(), meanings.end(), [&](const MemoryMeaning& m) { return m.mood == key; });
}

bool compareMemoryItemDesc(const MemoryItem& a, const MemoryItem& b)
{
    const QDateTime da = a.photo.takenAt.value_or(a.photo.createdAt);
    const QDateTime db = b.photo.takenAt.value_or(b.photo.createdAt);
    if (da != db)
        return da > db;
    return a.photo.id > b.photo.id;
}

MemoryPhoto memoryPhotoFrom(const Photo& row)
{
    // Values are matched by position, so this list must follow the field order of MemoryPhoto.
    return {row.id, row.assetId, row.localPath, row.takenAt, row.width, row.height, row.createdAt,
        webPublishStateOf(row.remoteUrl, row.syncState, row.webSelected), row.relinkedAt, row.rotation,
        row.detailLayout ? detailLayoutFromName(*row.detailLayout) : std::nullopt};
}

MemoryMeaning memoryMeaningFrom(const Meaning& row)
{
    return {row.id, row.body, row.mood, row.createdAt, row.stickyColor};
}

} // namespace velmora
