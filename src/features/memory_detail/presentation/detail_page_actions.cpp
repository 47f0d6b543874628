/*
 * Carries out what the reader asks of the open book and reports the end of it as a
 * DetailActionOutcome. The ...Task coroutines check the book, await a write, and turn an exception
 * into a log line and an outcome, so a failed write does not throw at the caller. The methods
 * without that suffix wrap them for QML. Page writes go through m_writes and custom book writes
 * through m_bookWrites; both are replaced in componentComplete() if no database was given before.
 */
#include "features/memory_detail/presentation/detail_page_actions.h"

#include "core/config/detail_layout_preference.h"
#include "core/context/app_context.h"
#include "core/photo/photo_relinker.h"
#include "core/platform/platform_registry.h"
#include "core/reading/custom_book_actions.h"
#include "core/utils/exception_message.h"
#include "features/memory_detail/data/detail_book_actions.h"
#include "features/memory_detail/presentation/detail_action_texts.h"
#include "features/memory_detail/presentation/detail_book_model.h"

#include <QQmlEngine>

namespace velmora {

namespace {
// Call it inside a catch block: it reads the exception being handled, and outside one there is
// none.
void logFailure(const char* action)
{
    qWarning("%s failed: %s", action, qPrintable(messageOf(std::current_exception())));
}

DetailActionOutcome relinkOutcome(RelinkOneOutcome outcome)
{
    switch (outcome) {
    case RelinkOneOutcome::linked:
        return DetailActionOutcome::success(DetailActionTexts::relinked());
    case RelinkOneOutcome::destinationTaken:
        return DetailActionOutcome::failure(DetailActionTexts::relinkTaken());
    case RelinkOneOutcome::sourceMoved:
        return DetailActionOutcome::failure(DetailActionTexts::relinkSourceMoved());
    case RelinkOneOutcome::noDestination:
        // Shares the general failure text below, which relinkToFileTask() also reaches after an
        // exception.
        break;
    }
    return DetailActionOutcome::failure(DetailActionTexts::relinkFailed());
}

} // namespace

// Both writers start without a database here; componentComplete() looks for one.
DetailPageActions::DetailPageActions(QObject* parent)
    : DetailPageActions(nullptr, nullptr, parent)
{
}

DetailPageActions::DetailPageActions(AppDatabase* database, DetailLayoutPreference* preference, QObject* parent)
    : QObject(parent)
    , m_writes(std::make_unique<DetailBookActions>(database, preference))
    , m_bookWrites(std::make_unique<CustomBookActions>(database))
{
}

DetailPageActions::~DetailPageActions() = default;

void DetailPageActions::setRelinking(
    FilePicker* picker, PhotoRelinker* relinker, PersistentAccess* access, PreferencesStore* preferences)
{
    m_writes->setRelinking(picker, relinker, access, preferences);
}

void DetailPageActions::componentComplete()
{
    // A database given to the constructor is kept, along with the writers made for it.
    if (m_bookWrites->database())
        return;
    const AppContext* services = AppContext::of(qmlEngine(this));
    if (!services)
        return;
    m_writes = std::make_unique<DetailBookActions>(services->database(), services->shared<DetailLayoutPreference>());
    m_bookWrites = std::make_unique<CustomBookActions>(services->database());
    auto& platform = services->platform();
    // The relinking services are held by m_writes, so they have to be set again on the new
    // instance, after it has replaced the old one.
    setRelinking(
        platform.filePicker(), services->shared<PhotoRelinker>(), platform.persistentAccess(), platform.preferences());
}

void DetailPageActions::setBook(DetailBookModel* book)
{
    if (m_book == book)
        return;
    m_book = book;
    Q_EMIT bookChanged();
}

QCoro::Task<DetailActionOutcome> DetailPageActions::removeFromBookTask(qint64 photoId)
{
    // Asked of a month or mood book, or before the custom book has been read (bookId() is 0 then),
    // this does nothing and shows nothing.
    if (!m_book || m_book->scopeKind() != DetailScopeKind::CustomBook || m_book->bookId() <= 0)
        co_return DetailActionOutcome::quiet(false);
    // As the book was when asked: the answer comes after the store has changed it.
    const QString title = m_book->bookTitle();
    // With one page the book is to close once the removal succeeds; with three it stays open.
    // Counted after the write, the same removal could already read as 0.
    const bool lastPage = m_book->count() == 1;
    try {
        auto job = m_bookWrites->removePhotoTask(m_book->bookId(), photoId);
        co_await job;
    } catch (...) {
        logFailure("remove from book");
        co_return DetailActionOutcome::failure(DetailActionTexts::removeFromBookFailed());
    }
    DetailActionOutcome outcome = DetailActionOutcome::success(DetailActionTexts::removedFromBook(title));
    outcome.closeBook = lastPage;
    co_return outcome;
}

QCoro::Task<DetailActionOutcome> DetailPageActions::setAsCoverTask(qint64 photoId)
{
    if (!m_book || m_book->scopeKind() == DetailScopeKind::MoodBook)
        co_return DetailActionOutcome::quiet(false);
    try {
        // A custom book keeps a cover of its own. In a month book the photo becomes the cover of
        // the month its page belongs to, taken from the page's memory.
        if (m_book->scopeKind() == DetailScopeKind::CustomBook) {
            auto job = m_bookWrites->setCoverTask(m_book->bookId(), photoId);
            co_await job;
        } else {
            const int index = m_book->indexOfPhoto(photoId);
            auto job = m_writes->setCoverPhotoTask(photoId, m_book->yearOfPage(index), m_book->monthOfPage(index));
            co_await job;
        }
    } catch (...) {
        logFailure("set cover");
        co_return DetailActionOutcome::failure(DetailActionTexts::coverFailed());
    }
    co_return DetailActionOutcome::success(DetailActionTexts::coverUpdated());
}

// currentPath is taken by value so that the coroutine owns its copy; a reference could dangle once
// the task is suspended and the caller's string is gone.
QCoro::Task<DetailActionOutcome> DetailPageActions::relinkToFileTask(qint64 photoId, QString currentPath)
{
    std::optional<RelinkOneOutcome> relinked;
    try {
        auto job = m_writes->relinkToFileTask(photoId, currentPath);
        relinked = co_await job;
        // No value means that no relink was tried to its end, so the reader is told nothing.
        if (!relinked)
            co_return DetailActionOutcome::quiet(false);
    } catch (...) {
        logFailure("relink to a file");
        relinked = RelinkOneOutcome::noDestination;
    }
    co_return relinkOutcome(*relinked);
}

QCoro::Task<DetailActionOutcome> DetailPageActions::toggleLayoutTask(qint64 photoId)
{
    const int index = m_book ? m_book->indexOfPhoto(photoId) : -1;
    if (index < 0)
        co_return DetailActionOutcome::quiet(false);
    // Compares with the layout the page shows, not just the photo's own. A photo without one that
    // shows letter through the preference is written as album; a page in a layout other than
    // letter is written as letter.
    const bool letter = m_book->pageAt(index).layout == QStringLiteral("letter");
    try {
        auto job = m_writes->setDetailLayoutTask(photoId, letter ? QStringLiteral("album") : QStringLiteral("letter"));
        co_await job;
    } catch (...) {
        logFailure("layout change");
        // A failure here goes to the log and not to the reader, as with the rotation and the
        // sticky colour below.
        co_return DetailActionOutcome::quiet(false);
    }
    co_return DetailActionOutcome::quiet(true);
}

QCoro::Task<DetailActionOutcome> DetailPageActions::rotatePhotoTask(qint64 photoId)
{
    try {
        auto job = m_writes->rotatePhotoTask(photoId);
        co_await job;
    } catch (...) {
        logFailure("rotation");
        co_return DetailActionOutcome::quiet(false);
    }
    co_return DetailActionOutcome::quiet(true);
}

QCoro::Task<DetailActionOutcome> DetailPageActions::setStickyColorTask(qint64 meaningId, double argb)
{
    // Written as a negated range so that NaN is refused too: its comparisons are false, and argb <
    // 0 || argb > max would let it through. The colour comes as a double because 0xFF336699 is
    // 4281558681, beyond a signed 32-bit int.
    if (!(argb >= 0 && argb <= double(0xFFFFFFFFu))) {
        qWarning("sticky colour: not a colour as 0xAARRGGBB");
        co_return DetailActionOutcome::quiet(false);
    }
    try {
        auto job = m_writes->setMeaningStickyColorTask(meaningId, quint32(argb));
        co_await job;
    } catch (...) {
        logFailure("sticky colour");
        co_return DetailActionOutcome::quiet(false);
    }
    co_return DetailActionOutcome::quiet(true);
}

// The QmlTask made from the coroutine lets QML wait for the outcome with then(); C++ callers can
// co_await the ...Task form directly.
QCoro::QmlTask DetailPageActions::removeFromBook(qint64 photoId)
{
    return removeFromBookTask(photoId);
}

QCoro::QmlTask DetailPageActions::setAsCover(qint64 photoId)
{
    return setAsCoverTask(photoId);
}

QCoro::QmlTask DetailPageActions::relinkToFile(qint64 photoId, const QString& currentPath)
{
    return relinkToFileTask(photoId, currentPath);
}

QCoro::QmlTask DetailPageActions::toggleLayout(qint64 photoId)
{
    return toggleLayoutTask(photoId);
}

QCoro::QmlTask DetailPageActions::rotatePhoto(qint64 photoId)
{
    return rotatePhotoTask(photoId);
}

QCoro::QmlTask DetailPageActions::setStickyColor(qint64 meaningId, double argb)
{
    return setStickyColorTask(meaningId, argb);
}

// Kinds other than these two, an empty one included, end quietly.
DetailActionOutcome DetailPageActions::addToBookOutcome(const QString& kind, const QString& title)
{
    if (kind == QStringLiteral("added"))
        return DetailActionOutcome::success(DetailActionTexts::addedToBook(title));
    if (kind == QStringLiteral("failed"))
        return DetailActionOutcome::failure(DetailActionTexts::addToBookFailed());
    return DetailActionOutcome::quiet(false);
}

} // namespace velmora
