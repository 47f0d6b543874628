/*
 * Reads photos joined with their meanings and folds the flat rows back into one entry per photo.
 * The watch methods wrap such a query in a LiveQuery, and the lists use a narrow set of columns
 * read by position. The full export walks complete rows and passes on one photo at a time. Both
 * kinds of folding depend on the ORDER BY, which keeps a photo's rows next to each other. The one
 * write clears the sync state of photos, meanings and custom books.
 */
#include "core/database/daos/memory_dao.h"

#include "core/database/app_database.h"
#include "core/database/daos/dao_support.h"
#include "core/database/row_mappers.h"

namespace velmora {

namespace {
// The tables the watched queries read, built once and shared by reference. A watched query that
// joins a further table needs a set that names it too.
const QSet<QString>& memoryTables()
{
    static const QSet<QString> tables{QStringLiteral("photos"), QStringLiteral("meanings")};
    return tables;
}

// The full-column query for the export walk. The join decides whether photos without meanings
// appear: LEFT OUTER JOIN keeps them, INNER JOIN drops them. An empty where gives all photos.
QString memoriesSql(const QString& join, const QString& where)
{
    return QStringLiteral("SELECT ") + rows::photoColumns(QStringLiteral("p")) + QStringLiteral(", ")
        + rows::meaningColumns(QStringLiteral("m")) + QStringLiteral(" FROM photos p ") + join
        + QStringLiteral(" meanings m ON m.photo_id = p.id ") + where
        + QStringLiteral(" ORDER BY p.created_at DESC, p.id DESC, m.created_at ASC, m.id ASC");
}

// The memory lists read only the columns a MemoryItem keeps: a list re-runs after every save, and the other
// columns (sync ids, client ids, update times) would cost a string or a local-time conversion per row for nothing.
constexpr int kMemoryPhotoColumns = 13;
const QString& memoryColumns()
{
    // memoryPhoto and memoryMeaning read these columns by number. Photo columns take 0 to 12 and
    // meaning columns 13 to 17, so adding or moving one means changing kMemoryPhotoColumns and the
    // indexes in both readers.
    static const QString columns
        = QStringLiteral("p.id, p.asset_id, p.local_path, p.taken_at, p.width, p.height, p.created_at, p.remote_url, "
                         "p.sync_state, p.web_selected, p.relinked_at, p.rotation, p.detail_layout, "
                         "m.id, m.body, m.mood, m.created_at, m.sticky_color");
    return columns;
}

QString memoryListSql(const QString& join, const QString& where)
{
    // p.id after p.created_at is needed for more than a stable order. Two photos created in the
    // same second would otherwise have their rows mixed by meaning time, and memories() would open
    // several entries for one photo.
    return QStringLiteral("SELECT ") + memoryColumns() + QStringLiteral(" FROM photos p ") + join
        + QStringLiteral(" meanings m ON m.photo_id = p.id ") + where
        + QStringLiteral(" ORDER BY p.created_at DESC, p.id DESC, m.created_at ASC, m.id ASC");
}

// The same values memoryPhotoFrom(rows::photo(r)) gives, from the narrow column list.
MemoryPhoto memoryPhoto(const SqlRow& r)
{
    // The layout is optional in the row, so the name is looked up only when there is one.
    const std::optional<QString> layout = r.optText(12);
    return {r.integer(0), r.optText(1), r.optText(2), r.optTime(3), r.optInteger(4), r.optInteger(5), r.time(6),
        webPublishStateOf(r.optText(7), r.text(8), r.truth(9)), r.optTime(10), r.integer(11),
        layout ? detailLayoutFromName(*layout) : std::nullopt};
}

MemoryMeaning memoryMeaning(const SqlRow& r)
{
    // Meaning columns start right after the photo columns: m is 13, so the body is column 14 and
    // the sticky colour column 17.
    constexpr int m = kMemoryPhotoColumns;
    return {r.integer(m), r.text(m + 1), r.text(m + 2), r.time(m + 3), r.optInteger(m + 4)};
}

// Walks (photo, meaning) rows once. The order puts a photo's rows together, so a new id opens a new entry.
// A photo without meanings (outer join) gets an empty list.
QList<MemoryItem> memories(SqlConnection& c, const QString& sql, const SqlParams& params)
{
    QList<MemoryItem> entries;
    qint64 lastId = -1;
    c.select(sql, params, [&](const SqlRow& r) {
        const qint64 id = r.integer(0);
        if (id != lastId) {
            lastId = id;
            entries.append({memoryPhoto(r), {}});
        }
        // Column 13 is m.id, which is NULL only in the row an outer join makes for a photo without
        // meanings. Without this test such a photo would get one blank meaning.
        if (!r.isNull(kMemoryPhotoColumns))
            entries.last().meanings.append(memoryMeaning(r));
    });
    return entries;
}
} // namespace

std::unique_ptr<LiveQuery<QList<MemoryItem>>> MemoryDao::watchMemories()
{
    // The inner join leaves out photos without meanings. No placeholders, so no parameters.
    return std::make_unique<LiveQuery<QList<MemoryItem>>>(m_db, memoryTables(),
        [](SqlConnection& c) { return memories(c, memoryListSql(QStringLiteral("INNER JOIN"), {}), {}); });
}

std::unique_ptr<LiveQuery<QList<MemoryItem>>> MemoryDao::watchMemoriesByMonth(int year, int month)
{
    // The range is worked out once, when the watch is created, so a month outside 1 to 12 throws
    // here and not in a later run of the query.
    const auto [start, end] = dao::localMonthRange(year, month);
    return std::make_unique<LiveQuery<QList<MemoryItem>>>(
        m_db, memoryTables(), [start = start, end = end](SqlConnection& c) {
            return memories(c,
                memoryListSql(QStringLiteral("INNER JOIN"),
                    QStringLiteral("WHERE (p.taken_at IS NOT NULL AND p.taken_at >= ? AND p.taken_at < ?) "
                                   "OR (p.taken_at IS NULL AND p.created_at >= ? AND p.created_at < ?)")),
                {start, end, start, end});
        });
}

std::unique_ptr<LiveQuery<std::optional<MemoryItem>>> MemoryDao::watchMemory(qint64 photoId)
{
    return std::make_unique<LiveQuery<std::optional<MemoryItem>>>(
        m_db, memoryTables(), [photoId](SqlConnection& c) -> std::optional<MemoryItem> {
            // The outer join tells a photo without meanings, which gives one entry with an empty
            // list, from an unknown id, which gives no row and so nullopt. All rows share one id,
            // so there is at most one entry.
            QList<MemoryItem> found = memories(
                c, memoryListSql(QStringLiteral("LEFT OUTER JOIN"), QStringLiteral("WHERE p.id = ?")), {photoId});
            if (found.isEmpty())
                return std::nullopt;
            return found.takeFirst();
        });
}

std::unique_ptr<LiveQuery<std::optional<LatestMemoryPreview>>> MemoryDao::watchLatestMemoryPreview()
{
    return std::make_unique<LiveQuery<std::optional<LatestMemoryPreview>>>(
        m_db, memoryTables(), [](SqlConnection& c) -> std::optional<LatestMemoryPreview> {
            std::optional<LatestMemoryPreview> preview;
            c.select(QStringLiteral("SELECT ") + rows::photoColumns(QStringLiteral("p")) + QStringLiteral(", ")
                    + rows::meaningColumns(QStringLiteral("m"))
                    // CROSS JOIN keeps meanings the outer loop, walked backwards along idx_meanings_created_at
                    // (created_at, then the row id): the first meaning with a photo is the answer, no sort.
                    + QStringLiteral(" FROM meanings m CROSS JOIN photos p ON p.id = m.photo_id "
                                     "ORDER BY m.created_at DESC, m.id DESC LIMIT 1"),
                {}, [&](const SqlRow& r) {
                    // This query selects the full columns, so it uses the general row mappers; the
                    // meaning starts at kPhotoColumnCount. With no meanings stored the callback
                    // does not run and the preview stays empty.
                    preview = LatestMemoryPreview{
                        memoryPhotoFrom(rows::photo(r)), memoryMeaningFrom(rows::meaning(r, rows::kPhotoColumnCount))};
                });
            return preview;
        });
}

QCoro::Task<QList<PhotoWithAllMeanings>> MemoryDao::fetchAllMemories()
{
    return m_db.run([](SqlConnection& c) {
        QList<PhotoWithAllMeanings> all;
        // Copies each item, because the walk reuses its own one. The whole store is in memory at
        // the end.
        forEachOfAllMemories(c, [&all](const PhotoWithAllMeanings& item) { all.append(item); });
        return all;
    });
}

// Holds one photo at a time and calls visit when the next photo's first row arrives. The reference
// passed to visit is good only during that call, as current is then overwritten.
void MemoryDao::forEachOfAllMemories(SqlConnection& c, const std::function<void(const PhotoWithAllMeanings&)>& visit)
{
    // Ordered by photo first, so a photo's rows come together.
    std::optional<PhotoWithAllMeanings> current;
    c.select(memoriesSql(QStringLiteral("LEFT OUTER JOIN"), {}), {}, [&](const SqlRow& r) {
        // The photo id is read at position 1 and the meaning id at the same offset past the photo
        // columns, so both depend on the column order in the row mappers.
        const qint64 id = r.integer(1);
        if (!current || current->photo.id != id) {
            if (current)
                visit(*current);
            current = PhotoWithAllMeanings{rows::photo(r), {}};
        }
        if (!r.isNull(rows::kPhotoColumnCount + 1))
            current->meanings.append(rows::meaning(r, rows::kPhotoColumnCount));
    });
    // No later row closes the last photo, so it is handed over here. An empty table leaves current
    // unset and visit is not called.
    if (current)
        visit(*current);
}

QCoro::Task<> MemoryDao::resetAllSyncRecords()
{
    // One transaction, so photos, meanings and books are not left half reset. Words, moods and
    // layouts stay. With server_id NULL again, clearing a reaction may once more drop a photo that
    // nothing else keeps.
    return m_db.transaction([](SqlConnection& c) {
        c.execute(QStringLiteral("UPDATE photos SET server_id = NULL, remote_url = NULL, sync_state = 'pending', "
                                 "uploaded_at = NULL, web_selected = 0"));
        c.execute(QStringLiteral("UPDATE meanings SET server_id = NULL"));
        c.execute(QStringLiteral("UPDATE custom_books SET web_selected = 0, server_id = NULL"));
    });
}

} // namespace velmora
