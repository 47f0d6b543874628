/*
 * Runs the hand-made book operations as coroutines over the custom book DAO. Each task reaches the
 * DAO through store(), and the two that take a title pass it through titleOrThrow() first. An
 * exception thrown in a task body reaches the caller when it awaits the task.
 */
#include "core/reading/custom_book_actions.h"

#include "core/database/app_database.h"
#include "core/database/daos/custom_book_dao.h"
#include "core/reading/book_title.h"
#include "core/utils/app_error.h"

namespace velmora {

namespace {
QString titleOrThrow(const QString& text)
{
    const std::optional<QString> title = normalizeBookTitle(text);
    if (!title)
        throw ArgumentError(QStringLiteral("title: a book title needs 1 to %1 characters").arg(kBookTitleMaxLength));
    return *title;
}

} // namespace

CustomBookActions::CustomBookActions(AppDatabase* database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
}

AppDatabase& CustomBookActions::store() const
{
    // Checked on each call, so an object built without a database can exist and fails only when
    // used.
    if (!m_database)
        throw StateError(QStringLiteral("no store"));
    return *m_database;
}

QCoro::Task<qint64> CustomBookActions::createBookTask(qint64 photoId, QString title)
{
    // Runs before store(), so a bad title fails as an ArgumentError even without a database, and
    // no book is created.
    const QString normalized = titleOrThrow(title);
    auto job = store().customBookDao().createBook(photoId, normalized);
    co_return co_await job;
}

QCoro::Task<> CustomBookActions::addPhotoTask(qint64 bookId, qint64 photoId)
{
    auto job = store().customBookDao().addPhoto(bookId, photoId);
    co_await job;
}

QCoro::Task<> CustomBookActions::removePhotoTask(qint64 bookId, qint64 photoId)
{
    auto job = store().customBookDao().removePhoto(bookId, photoId);
    co_await job;
}

QCoro::Task<> CustomBookActions::setCoverTask(qint64 bookId, qint64 photoId)
{
    auto job = store().customBookDao().setCover(bookId, photoId);
    co_await job;
}

QCoro::Task<> CustomBookActions::renameBookTask(qint64 bookId, QString title)
{
    // The DAO gets the trimmed, shortened title: 45 plain letters are passed on as the first 40.
    const QString normalized = titleOrThrow(title);
    auto job = store().customBookDao().renameBook(bookId, normalized);
    co_await job;
}

QCoro::Task<> CustomBookActions::deleteBookTask(qint64 bookId)
{
    auto job = store().customBookDao().deleteBook(bookId);
    co_await job;
}

} // namespace velmora
