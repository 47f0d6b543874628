/*
 * Answers photo queries from two in-memory lists by turning the condition text into a millisecond
 * range and filtering on it. Counting and listing both go through matching(), so they read a
 * condition the same way. Their arguments are recorded before evaluation, which means a query that
 * throws is still on record. Albums refer to assets by id and are joined with them when albums are
 * listed.
 */
#include "support/in_memory_photo_library.h"

#include "core/utils/app_error.h"

#include <QRegularExpression>
#include <algorithm>

namespace velmora::testing {

namespace {
// Milliseconds from the Unix epoch to 2001-01-01 UTC, the zero point of the times in a condition.
constexpr qint64 kReferenceDateMs = 978307200LL * 1000;

struct Range {
    qint64 startMs;
    qint64 endMs;
};

// "-1.500000" becomes -(1 * 1000 + 500) + 978307200000 = 978307198500. The sign is taken off first
// because "-0" parsed as an integer would lose it.
qint64 referenceMs(const QString& seconds)
{
    // Six decimals: whole milliseconds followed by "000".
    const bool negative = seconds.startsWith(u'-');
    const QStringList parts = seconds.mid(negative ? 1 : 0).split(u'.');
    const qint64 ms = parts[0].toLongLong() * 1000 + parts.value(1).left(3).toLongLong();
    return (negative ? -ms : ms) + kReferenceDateMs;
}

// nullopt means no limit at all; text that is present but unrecognised throws, so a changed query
// format cannot pass as "match everything".
std::optional<Range> parseCondition(const QString& condition)
{
    if (condition.trimmed().isEmpty())
        return std::nullopt;
    // Anchored at both ends and strict about spacing and the six decimals, so only this exact form
    // is accepted.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\(creationDate >= CAST\((-?\d+\.\d{6}), "NSDate"\) AND creationDate < CAST\((-?\d+\.\d{6}), "NSDate"\)\)$)"));
    const auto match = pattern.match(condition);
    if (!match.hasMatch())
        throw ArgumentError(QStringLiteral("unsupported condition: ") + condition);
    return Range{referenceMs(match.captured(1)), referenceMs(match.captured(2))};
}

bool inWindow(const QDateTime& created, const std::optional<CreationTimeWindow>& window)
{
    if (!window)
        return true;
    // The start belongs to the window and the end does not, so adjoining windows never share an
    // asset.
    return created >= window->min && created < window->max;
}
} // namespace

QString InMemoryPhotoLibrary::addAsset(
    const QDateTime& created, const QDateTime& modified, int width, int height, int orientation, bool hidden)
{
    // The first asset gets "ASSET-0001/L0/001". Numbers follow the list size, so ids stay unique
    // as long as nothing is taken out of assets.
    const QString id = QStringLiteral("ASSET-%1/L0/001").arg(assets.size() + 1, 4, 10, QLatin1Char('0'));
    assets << Asset{
        PhotoAsset{id, created, modified.isValid() ? modified : created, width, height, orientation}, hidden};
    // Only albums that already exist are updated; an isAll album added later must be given its ids
    // by the caller.
    for (Album& album : albums) {
        if (album.album.isAll)
            album.assetIds << id;
    }
    return id;
}

void InMemoryPhotoLibrary::addAlbum(PhotoAlbum album, QStringList assetIds)
{
    albums << Album{std::move(album), std::move(assetIds)};
}

QList<InMemoryPhotoLibrary::Asset> InMemoryPhotoLibrary::matching(const QString& condition) const
{
    const auto range = parseCondition(condition);
    QList<Asset> found;
    for (const Asset& asset : assets) {
        const qint64 ms = asset.facts.createDateTime.toMSecsSinceEpoch();
        if (!range || (ms >= range->startMs && ms < range->endMs))
            found << asset;
    }
    return found;
}

QCoro::Task<PhotoPermissionState> InMemoryPhotoLibrary::requestAccess()
{
    co_return permission;
}

QCoro::Task<int> InMemoryPhotoLibrary::countImageAssets(QString condition)
{
    countConditions << condition;
    // Hidden assets are included here, while listing drops them unless includeHidden is set.
    co_return int(matching(condition).size());
}

QCoro::Task<QList<PhotoAsset>> InMemoryPhotoLibrary::listImageAssets(AssetQuery query)
{
    assetQueries << query;
    QList<Asset> found = matching(query.condition);
    if (!query.includeHidden)
        found.removeIf([](const Asset& a) { return a.hidden; });
    if (query.orderBy == QLatin1String("creationDate")) {
        // A stable sort keeps assets with equal dates in insertion order. Descending swaps the
        // operands instead of reversing the list, so ties behave the same both ways.
        std::stable_sort(found.begin(), found.end(), [&query](const Asset& a, const Asset& b) {
            return query.ascending ? a.facts.createDateTime < b.facts.createDateTime
                                   : b.facts.createDateTime < a.facts.createDateTime;
        });
    } else if (!query.orderBy.isEmpty()) {
        throw ArgumentError(QStringLiteral("unsupported order: ") + query.orderBy);
    }
    QList<PhotoAsset> result;
    // The range applies after filtering and sorting, with the end excluded: 1 to 3 gives the
    // second and third items. A negative start counts as 0 and an end past the list is cut to its
    // size.
    for (qsizetype i = qMax(0, query.start); i < qMin<qsizetype>(query.end, found.size()); ++i)
        result << found[i].facts;
    co_return result;
}

QCoro::Task<QList<PhotoAlbum>> InMemoryPhotoLibrary::listAlbums(AlbumQuery query)
{
    albumQueries << query;
    QList<PhotoAlbum> result;
    for (const Album& album : albums) {
        if (query.onlyAll && !album.album.isAll)
            continue;
        // An album is listed only if one of its ids names a known asset inside the window, so
        // empty albums are left out even when no window is given.
        const bool any = std::any_of(assets.begin(), assets.end(), [&](const Asset& asset) {
            return album.assetIds.contains(asset.facts.id) && inWindow(asset.facts.createDateTime, query.createTime);
        });
        if (any)
            result << album.album;
    }
    co_return result;
}

QCoro::Task<std::optional<PhotoAsset>> InMemoryPhotoLibrary::assetById(QString id)
{
    for (const Asset& asset : assets) {
        if (asset.facts.id == id)
            co_return asset.facts;
    }
    co_return std::nullopt;
}

QCoro::Task<> InMemoryPhotoLibrary::openSettings()
{
    ++settingsOpened;
    co_return;
}

} // namespace velmora::testing
