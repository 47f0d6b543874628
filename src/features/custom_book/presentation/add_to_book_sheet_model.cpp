/*
 * Backs the sheet that puts one photo into a custom book, new or existing. A live query feeds
 * refresh, which copies its value into m_books for the rows. addToBook and createBook check their
 * input, set busy and hand a task to run, which awaits it, clears busy and emits finished. The row
 * list is not touched by these writes directly; it follows the query.
 */
#include "features/custom_book/presentation/add_to_book_sheet_model.h"

#include "core/context/app_context.h"
#include "core/database/app_database.h"
#include "core/database/daos/custom_book_dao.h"
#include "core/database/live_query.h"
#include "core/reading/book_title.h"
#include "core/reading/custom_book_actions.h"
#include "core/utils/fire_and_forget.h"

#include <QPointer>
#include <QQmlEngine>

namespace velmora {

AddToBookSheetModel::AddToBookSheetModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

AddToBookSheetModel::AddToBookSheetModel(AppDatabase* database, qint64 photoId, QObject* parent)
    : QAbstractListModel(parent)
    , m_photoId(photoId)
{
    start(database);
}

AddToBookSheetModel::~AddToBookSheetModel() = default;

void AddToBookSheetModel::componentComplete()
{
    // The constructor that takes a database has started the model already; a second start would
    // replace its query and actions.
    if (m_database)
        return;
    const AppContext* services = AppContext::of(qmlEngine(this));
    start(services ? services->database() : nullptr);
}

void AddToBookSheetModel::start(AppDatabase* database)
{
    m_database = database;
    // Made even without a database, so m_actions is set once start has run; only the query is left
    // out.
    m_actions = std::make_unique<CustomBookActions>(database);
    if (!database)
        return;
    m_source = database->customBookDao().watchBooks();
    connect(m_source.get(), &LiveQueryBase::stateChanged, this, &AddToBookSheetModel::refresh);
    connect(m_source.get(), &LiveQueryBase::updated, this, &AddToBookSheetModel::refresh);
}

void AddToBookSheetModel::refresh()
{
    const bool wasForm = showNewBookForm();
    beginResetModel();
    // Without a query, or before its first value, the list is empty.
    m_books = m_source && m_source->value() ? *m_source->value() : QList<CustomBookRecord>();
    endResetModel();
    Q_EMIT booksChanged();
    if (wasForm != showNewBookForm())
        Q_EMIT formChanged();
}

bool AddToBookSheetModel::loading() const
{
    // Without a store there is nothing to wait for: the form shows.
    return m_source && m_source->isLoading();
}

int AddToBookSheetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_books.size());
}

QVariant AddToBookSheetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_books.size())
        return {};
    const CustomBookRecord& book = m_books.at(index.row());
    // A search through the book's photo ids on each read, whichever role is asked for.
    const bool contains = book.photoIds.contains(m_photoId);
    switch (role) {
    case BookIdRole:
        return book.id;
    case Qt::DisplayRole:
    case TitleRole:
        return book.title;
    case PhotoCountRole:
        return int(book.photoIds.size());
    case ContainsPhotoRole:
        return contains;
    case TrailingTextRole:
        // A book of 3 photos without this one shows "3枚".
        return contains ? QStringLiteral("入っています") : QStringLiteral("%1枚").arg(book.photoIds.size());
    default:
        return {};
    }
}

QHash<int, QByteArray> AddToBookSheetModel::roleNames() const
{
    return {{BookIdRole, "bookId"}, {TitleRole, "title"}, {PhotoCountRole, "photoCount"},
        {ContainsPhotoRole, "containsPhoto"}, {TrailingTextRole, "trailingText"}};
}

void AddToBookSheetModel::setPhotoId(qint64 id)
{
    if (id == m_photoId)
        return;
    // The photo decides containsPhoto and trailingText in every row, so the whole model is reset
    // although the books are the same.
    beginResetModel();
    m_photoId = id;
    endResetModel();
    Q_EMIT photoIdChanged();
    Q_EMIT booksChanged();
}

void AddToBookSheetModel::setNewBookMode(bool on)
{
    if (on == m_newBookMode)
        return;
    // Read before the mode changes, to compare afterwards: with no books loaded the form shows in
    // either mode, and formChanged is not sent.
    const bool wasForm = showNewBookForm();
    m_newBookMode = on;
    Q_EMIT newBookModeChanged();
    if (wasForm != showNewBookForm())
        Q_EMIT formChanged();
}

void AddToBookSheetModel::setTitleText(const QString& text)
{
    if (text == m_titleText)
        return;
    m_titleText = text;
    Q_EMIT titleTextChanged();
}

// The same normalising decides in createBook, so the two cannot disagree on a title.
bool AddToBookSheetModel::titleValid() const
{
    return normalizeBookTitle(m_titleText).has_value();
}

void AddToBookSheetModel::setBusy(bool on)
{
    if (on == m_busy)
        return;
    m_busy = on;
    Q_EMIT busyChanged();
}

void AddToBookSheetModel::addToBook(int row)
{
    // The row comes from QML and may be out of range.
    if (m_busy || row < 0 || row >= m_books.size())
        return;
    const CustomBookRecord& book = m_books.at(row);
    if (book.photoIds.contains(m_photoId))
        return;
    // Busy is set before the task is made, because a QCoro task starts running when it is called.
    // run clears it at the end.
    setBusy(true);
    run(m_actions->addPhotoTask(book.id, m_photoId), book.title);
}

void AddToBookSheetModel::createBook()
{
    const std::optional<QString> title = normalizeBookTitle(m_titleText);
    if (m_busy || !title)
        return;
    setBusy(true);
    // The photo id and the title are passed as parameters, which the coroutine keeps in its own
    // frame. Captures would be gone on resuming, since this lambda lives only until the end of the
    // statement.
    run(
        [](CustomBookActions& actions, qint64 photoId, QString text) -> QCoro::Task<> {
            auto job = actions.createBookTask(photoId, text);
            (void)co_await job;
        }(*m_actions, m_photoId, *title),
        *title);
}

void AddToBookSheetModel::run(QCoro::Task<> job, QString title)
{
    // A task can only be moved, so it is held through a shared_ptr, which keeps the lambda
    // copyable. The QPointer turns null if the model is destroyed while the job runs.
    fireAndForget("add to book",
        [self = QPointer(this), job = std::make_shared<QCoro::Task<>>(std::move(job)),
            title = std::move(title)]() -> QCoro::Task<> {
            // Exceptions end here as the "failed" outcome and go no further; one derived from
            // std::exception is also logged with its text.
            bool ok = true;
            try {
                co_await std::move(*job);
            } catch (const std::exception& e) {
                qWarning("add to book failed: %s", e.what());
                ok = false;
            } catch (...) {
                ok = false;
            }
            // A sheet closed meanwhile hears nothing.
            if (!self)
                co_return;
            // Busy is cleared first, so a handler of finished can start another add or create.
            self->setBusy(false);
            Q_EMIT self->finished(ok ? AddToBookOutcome{QStringLiteral("added"), title}
                                     : AddToBookOutcome{QStringLiteral("failed"), QString()});
        });
}

} // namespace velmora
