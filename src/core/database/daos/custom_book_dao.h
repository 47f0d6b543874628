#pragma once

#include "core/database/live_query.h"
#include "core/models/custom_book_records.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace velmora {

class AppDatabase;

// Books assembled by hand. Adding or removing a photo "touches" the book
// (updated_at = now), which moves it to the front of watchBooks.
class CustomBookDao {
public:
    explicit CustomBookDao(AppDatabase& db)
        : m_db(db)
    {
    }

    // The caller passes a normalised title. Answers the new book's id.
    [[nodiscard]] QCoro::Task<qint64> createBook(qint64 firstPhotoId, QString title);
    [[nodiscard]] QCoro::Task<> addPhoto(qint64 bookId, qint64 photoId);
    // Leaves cover_photo_id as it is.
    [[nodiscard]] QCoro::Task<> removePhoto(qint64 bookId, qint64 photoId);
    [[nodiscard]] QCoro::Task<> setCover(qint64 bookId, qint64 photoId);
    // A blank title is an ArgumentError, a book that is gone a StateError.
    [[nodiscard]] QCoro::Task<> renameBook(qint64 bookId, QString title);
    [[nodiscard]] QCoro::Task<> deleteBook(qint64 bookId);
    // Latest updated_at first (ties: larger id first).
    [[nodiscard]] std::unique_ptr<LiveQuery<QList<CustomBookRecord>>> watchBooks();
    // Nothing for an unknown book; photos without meanings are left out.
    [[nodiscard]] std::unique_ptr<LiveQuery<std::optional<CustomBook>>> watchBookMemories(qint64 bookId);

private:
    AppDatabase& m_db;
};

} // namespace velmora
