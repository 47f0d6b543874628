/*
 * Changes hand-made books through the custom book DAO, in two forms. The coroutines ending in Task
 * give C++ callers the result or the exception directly. The other methods wrap those same
 * coroutines in track(), which returns a request number and reports the end through succeeded() or
 * failed() with that number. Both forms get the database from store(), so a missing one surfaces
 * as an error of the action.
 */
#include "features/bookshelf/application/custom_book_actions.h"

#include "core/context/app_context.h"
#include "core/database/app_database.h"
#include "core/database/daos/custom_book_dao.h"
#include "core/utils/app_error.h"
#include "core/utils/exception_message.h"
#include "core/utils/fire_and_forget.h"
#include "features/bookshelf/domain/book_title.h"

#include <QQmlEngine>

namespace velmora {

namespace {
// Shared by create and rename, so both store the normalised title, not the typed one, and refuse
// the same input.
QString titleOrThrow(const QString& text)
{
    const std::optional<QString> title = normalizeBookTitle(text);
    if (!title)
        throw ArgumentError(QStringLiteral("title: a book title needs 1 to %1 characters").arg(kBookTitleMaxLength));
    return *title;
}

} // namespace

CustomBookActions::CustomBookActions(QObject* parent)
    : QObject(parent)
{
}

CustomBookActions::CustomBookActions(AppDatabase* database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
}

void CustomBookActions::componentComplete()
{
    // A database from the constructor wins over the engine's. If neither exists m_database stays
    // null, and the first action fails in store().
    if (m_database)
        return;
    if (const AppContext* services = AppContext::of(qmlEngine(this)))
        m_database = services->database();
}

AppDatabase& CustomBookActions::store() const
{
    if (!m_database)
        throw StateError(QStringLiteral("no store"));
    return *m_database;
}

QCoro::Task<qint64> CustomBookActions::createBookTask(qint64 photoId, QString title)
{
    // Runs inside the coroutine, so a bad title is thrown where the task is awaited, not at the
    // call. It comes before store(): without a database a bad title is still reported as a bad
    // title.
    const QString normalized = titleOrThrow(title);
    auto job = store().customBookDao().createBook(photoId, normalized);
    co_return co_await job;
}

QCoro::Task<> CustomBookActions::addPhotoTask(qint64 bookId, qint64 photoId)
{
    // The ids are not checked here; an exception from the DAO passes to the awaiting caller
    // unchanged. The same goes for removing, setting the cover and deleting.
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
    const QString normalized = titleOrThrow(title);
    auto job = store().customBookDao().renameBook(bookId, normalized);
    co_await job;
}

QCoro::Task<> CustomBookActions::deleteBookTask(qint64 bookId)
{
    auto job = store().customBookDao().deleteBook(bookId);
    co_await job;
}

int CustomBookActions::track(std::function<QCoro::Task<QVariant>()> work)
{
    // All actions draw on this one counter, so callers can tell overlapping requests apart by
    // number, whichever method started them.
    const int request = ++m_nextRequest;
    fireAndForget("custom book action", [self = QPointer(this), request, work = std::move(work)]() -> QCoro::Task<> {
        QVariant value;
        std::exception_ptr failure;
        try {
            auto job = work();
            value = co_await job;
        } catch (...) {
            failure = std::current_exception();
        }
        // If this object was destroyed during the wait, neither signal is sent; the work itself is
        // not undone.
        if (!self)
            co_return;
        if (failure)
            Q_EMIT self->failed(request, messageOf(failure));
        else
            Q_EMIT self->succeeded(request, value);
    });
    return request;
}

int CustomBookActions::createBook(qint64 photoId, const QString& title)
{
    // The title is captured as a copy, since the caller's reference need not last as long as the
    // coroutine.
    return track([this, photoId, title]() -> QCoro::Task<QVariant> {
        auto job = createBookTask(photoId, title);
        // The number returned by the DAO becomes the value of succeeded().
        co_return QVariant::fromValue(co_await job);
    });
}

int CustomBookActions::addPhoto(qint64 bookId, qint64 photoId)
{
    return track([this, bookId, photoId]() -> QCoro::Task<QVariant> {
        auto job = addPhotoTask(bookId, photoId);
        co_await job;
        // track() expects a QVariant from each action; one with nothing to answer gives an empty
        // one, so succeeded() then only signals the end.
        co_return QVariant();
    });
}

int CustomBookActions::removePhoto(qint64 bookId, qint64 photoId)
{
    return track([this, bookId, photoId]() -> QCoro::Task<QVariant> {
        auto job = removePhotoTask(bookId, photoId);
        co_await job;
        co_return QVariant();
    });
}

int CustomBookActions::setCover(qint64 bookId, qint64 photoId)
{
    return track([this, bookId, photoId]() -> QCoro::Task<QVariant> {
        auto job = setCoverTask(bookId, photoId);
        co_await job;
        co_return QVariant();
    });
}

int CustomBookActions::renameBook(qint64 bookId, const QString& title)
{
    return track([this, bookId, title]() -> QCoro::Task<QVariant> {
        // A title that does not normalise throws in here and so arrives as failed() with its
        // message, not as an exception to QML.
        auto job = renameBookTask(bookId, title);
        co_await job;
        co_return QVariant();
    });
}

int CustomBookActions::deleteBook(qint64 bookId)
{
    return track([this, bookId]() -> QCoro::Task<QVariant> {
        auto job = deleteBookTask(bookId);
        co_await job;
        co_return QVariant();
    });
}

} // namespace velmora
