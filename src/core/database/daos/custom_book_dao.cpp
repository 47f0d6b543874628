/*
 * Stores hand-made photo books in custom_books and custom_book_photos and reads them back as lists
 * of photos and memories. Each write hands the database a lambda that holds its arguments by copy;
 * pairs of statements go through transaction, single ones through run. Changes to a book's photos,
 * cover or title also set updated_at, the first sort key of watchBooks. The two watch methods fold
 * flat joined rows into nested objects and depend on their ORDER BY clauses for grouping or order.
 */
#include "core/database/daos/custom_book_dao.h"

#include "core/database/app_database.h"
#include "core/database/companions.h"
#include "core/database/daos/dao_support.h"
#include "core/database/row_mappers.h"

#include <QHash>
#include <algorithm>

namespace velmora {

// A chosen cover counts only while its photo is among the memories; a removed photo, or one left
// without meanings, gives way to the first entry. With cover 7 and memories 9, 4 the answer is 9.
// That fallback depends on the order, so the list must be sorted before the call.
std::optional<MemoryItem> resolveCustomBookCover(std::optional<qint64> coverPhotoId, const QList<MemoryItem>& memories)
{
    if (memories.isEmpty())
        return std::nullopt;
    if (coverPhotoId) {
        for (const MemoryItem& memory : memories) {
            if (memory.photo.id == *coverPhotoId)
                return memory;
        }
    }
    return memories.first();
}

namespace {
// Runs inside the caller's transaction, so the timestamp is committed together with the change it
// marks.
void touch(SqlConnection& c, qint64 bookId)
{
    c.execute(QStringLiteral("UPDATE custom_books SET updated_at = ? WHERE id = ?"), {dao::nowSeconds(), bookId});
}
} // namespace

QCoro::Task<qint64> CustomBookDao::createBook(qint64 firstPhotoId, QString title)
{
    return m_db.transaction([=](SqlConnection& c) {
        // The book goes in first because its new rowid is the book_id of the membership row.
        // Sharing a transaction keeps a failed second insert from leaving an empty book.
        const qint64 bookId = insertRow(c, CustomBooksCompanion::insert(dao::newUuid(), title));
        insertRow(c, CustomBookPhotosCompanion::insert(bookId, firstPhotoId));
        return bookId;
    });
}

QCoro::Task<> CustomBookDao::addPhoto(qint64 bookId, qint64 photoId)
{
    return m_db.transaction([=](SqlConnection& c) {
        // Adding a photo twice keeps the first row and its place in the added_at order, yet the
        // book is still touched.
        c.execute(
            QStringLiteral("INSERT INTO custom_book_photos (book_id, photo_id) VALUES (?, ?) ON CONFLICT DO NOTHING"),
            {bookId, photoId});
        touch(c, bookId);
    });
}

QCoro::Task<> CustomBookDao::removePhoto(qint64 bookId, qint64 photoId)
{
    return m_db.transaction([=](SqlConnection& c) {
        c.execute(
            QStringLiteral("DELETE FROM custom_book_photos WHERE book_id = ? AND photo_id = ?"), {bookId, photoId});
        touch(c, bookId);
    });
}

QCoro::Task<> CustomBookDao::setCover(qint64 bookId, qint64 photoId)
{
    return m_db.run([=](SqlConnection& c) {
        // Membership is not checked here: resolveCustomBookCover passes over an id that has no
        // memory in the book.
        c.execute(QStringLiteral("UPDATE custom_books SET cover_photo_id = ?, updated_at = ? WHERE id = ?"),
            {photoId, dao::nowSeconds(), bookId});
    });
}

QCoro::Task<> CustomBookDao::renameBook(qint64 bookId, QString title)
{
    // Trimming serves only this test; the title is stored as given.
    if (title.trimmed().isEmpty())
        throw ArgumentError(QStringLiteral("title must not be blank"));
    auto job = m_db.run([=](SqlConnection& c) {
        // A book unbound meanwhile must not swallow the new name silently.
        if (c.execute(QStringLiteral("UPDATE custom_books SET title = ?, updated_at = ? WHERE id = ?"),
                {title, dao::nowSeconds(), bookId})
            == 0)
            throw StateError(QStringLiteral("no book %1 to rename").arg(bookId));
    });
    co_await job;
}

QCoro::Task<> CustomBookDao::deleteBook(qint64 bookId)
{
    // An unknown id matches no row and passes quietly, unlike in renameBook.
    return m_db.run(
        [=](SqlConnection& c) { c.execute(QStringLiteral("DELETE FROM custom_books WHERE id = ?"), {bookId}); });
}

std::unique_ptr<LiveQuery<QList<CustomBookRecord>>> CustomBookDao::watchBooks()
{
    return std::make_unique<LiveQuery<QList<CustomBookRecord>>>(m_db,
        QSet<QString>{QStringLiteral("custom_books"), QStringLiteral("custom_book_photos")}, [](SqlConnection& c) {
            QList<CustomBookRecord> books;
            c.select(QStringLiteral(
                         "SELECT b.id, b.client_book_id, b.title, b.cover_photo_id, b.web_selected, b.server_id, "
                         "bp.photo_id FROM custom_books b LEFT OUTER JOIN custom_book_photos bp ON bp.book_id = b.id "
                         "ORDER BY b.updated_at DESC, b.id DESC, bp.added_at ASC, bp.rowid ASC"),
                {}, [&](const SqlRow& r) {
                    // Rows of one book are adjacent because b.id follows updated_at in the sort,
                    // so comparing with the last book is enough. Rows (5, 11), (5, 12), (3, NULL)
                    // give book 5 with photos 11 and 12, and book 3 with none.
                    if (books.isEmpty() || books.last().id != r.integer(0))
                        books.append(
                            {r.integer(0), r.text(1), r.text(2), r.optInteger(3), {}, r.truth(4), r.optInteger(5)});
                    if (!r.isNull(6))
                        books.last().photoIds.append(r.integer(6));
                });
            return books;
        });
}

std::unique_ptr<LiveQuery<std::optional<CustomBook>>> CustomBookDao::watchBookMemories(qint64 bookId)
{
    return std::make_unique<LiveQuery<std::optional<CustomBook>>>(m_db,
        QSet<QString>{QStringLiteral("custom_books"), QStringLiteral("custom_book_photos"), QStringLiteral("photos"),
            QStringLiteral("meanings")},
        [bookId](SqlConnection& c) -> std::optional<CustomBook> {
            std::optional<CustomBook> book;
            std::optional<qint64> coverPhotoId;
            QList<MemoryItem> memories;
            QHash<qint64, qsizetype> index;
            const int photoAt = 3;
            const int meaningAt = photoAt + rows::kPhotoColumnCount;
            c.select(QStringLiteral("SELECT b.id, b.title, b.cover_photo_id, ")
                    + rows::photoColumns(QStringLiteral("p")) + QStringLiteral(", ")
                    + rows::meaningColumns(QStringLiteral("m"))
                    + QStringLiteral(
                        " FROM custom_books b "
                        "LEFT OUTER JOIN custom_book_photos bp ON bp.book_id = b.id "
                        "LEFT OUTER JOIN photos p ON p.id = bp.photo_id "
                        "LEFT OUTER JOIN meanings m ON m.photo_id = p.id "
                        "WHERE b.id = ? ORDER BY bp.added_at ASC, bp.rowid ASC, m.created_at ASC, m.id ASC"),
                {bookId}, [&](const SqlRow& r) {
                    // The outer joins yield at least one row for an existing book, so a book
                    // without photos still comes back, with no memories and no cover.
                    if (!book) {
                        book = CustomBook{r.integer(0), r.text(1), {}, std::nullopt};
                        coverPhotoId = r.optInteger(2);
                    }
                    // A photo without any meaning is no memory.
                    if (r.isNull(photoAt + 1) || r.isNull(meaningAt + 1))
                        return;
                    const qint64 photoId = r.integer(photoAt + 1);
                    // A photo with several meanings spans several rows. The hash maps its id to
                    // its position in memories, so two rows for photo 8 become one entry with two
                    // meanings.
                    qsizetype at = index.value(photoId, -1);
                    if (at < 0) {
                        at = memories.size();
                        index.insert(photoId, at);
                        memories.append({memoryPhotoFrom(rows::photo(r, photoAt)), {}});
                    }
                    memories[at].meanings.append(memoryMeaningFrom(rows::meaning(r, meaningAt)));
                });
            if (!book)
                return std::nullopt;
            // Sorting waits until all rows are read, because it makes the positions held in index
            // stale. Ties keep the order in which photos were added.
            std::stable_sort(memories.begin(), memories.end(), compareMemoryItemDesc);
            book->cover = resolveCustomBookCover(coverPhotoId, memories);
            book->memories = std::move(memories);
            return book;
        });
}

} // namespace velmora
