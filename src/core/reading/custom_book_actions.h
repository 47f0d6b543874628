#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

namespace velmora {

class AppDatabase;

// The hand-made book operations. Callers await the tasks; failures
// propagate (the view-models that use them turn those into what is shown).
class CustomBookActions : public QObject {
    Q_OBJECT
public:
    // Without a store every operation fails with a StateError.
    explicit CustomBookActions(AppDatabase* database, QObject* parent = nullptr);

    [[nodiscard]] AppDatabase* database() const { return m_database; }

    // Answers the new book's id; the photo is in it already. A title that
    // does not normalise is an ArgumentError naming "title".
    [[nodiscard]] QCoro::Task<qint64> createBookTask(qint64 photoId, QString title);
    // Adding a photo the book holds leaves a single link.
    [[nodiscard]] QCoro::Task<> addPhotoTask(qint64 bookId, qint64 photoId);
    [[nodiscard]] QCoro::Task<> removePhotoTask(qint64 bookId, qint64 photoId);
    [[nodiscard]] QCoro::Task<> setCoverTask(qint64 bookId, qint64 photoId);
    // A title that does not normalise is an ArgumentError naming "title"; the
    // book is left as it was.
    [[nodiscard]] QCoro::Task<> renameBookTask(qint64 bookId, QString title);
    // Removes the binding only; photos and meanings stay.
    [[nodiscard]] QCoro::Task<> deleteBookTask(qint64 bookId);

private:
    AppDatabase& store() const;

    AppDatabase* m_database = nullptr;
};

} // namespace velmora
