/*
 * Carries out the detail page's changes to photos, meanings and layouts, and links a photo to a
 * file the user picks. Each operation is a coroutine that throws on failure, with an invokable
 * beside it for QML that returns a request number at once. Most invokables go through track(),
 * which turns the end of the task into succeeded or failed; relinking has its own signal because
 * it ends in a message. The services must be in place, by constructor and setRelinking() or by QML
 * completion, before a task needs them.
 */
#include "features/bookshelf/application/detail_book_actions.h"

#include "core/config/detail_layout_preference.h"
#include "core/context/app_context.h"
#include "core/database/app_database.h"
#include "core/database/daos/meaning_dao.h"
#include "core/database/daos/photo_dao.h"
#include "core/models/detail_layout.h"
#include "core/photo/folder_access_grants.h"
#include "core/photo/photo_relinker.h"
#include "core/platform/file_picker.h"
#include "core/platform/platform_registry.h"
#include "core/utils/app_error.h"
#include "core/utils/exception_message.h"
#include "core/utils/fire_and_forget.h"

#include <QPointer>
#include <QQmlEngine>

namespace velmora {

namespace {
// Turns an unknown name into an exception, so the tasks below pass only real layouts on.
DetailLayout layoutOrThrow(const QString& name)
{
    const auto layout = detailLayoutFromName(name);
    if (!layout)
        throw ArgumentError(QStringLiteral("layout: \"album\" or \"letter\""));
    return *layout;
}

} // namespace

DetailBookActions::DetailBookActions(QObject* parent)
    : QObject(parent)
{
}

DetailBookActions::DetailBookActions(AppDatabase* database, DetailLayoutPreference* preference, QObject* parent)
    : QObject(parent)
    , m_database(database)
    , m_preference(preference)
{
}

void DetailBookActions::componentComplete()
{
    // A database given to the constructor wins, and the services are then not consulted at all;
    // relinking needs its own setRelinking() call in that case.
    if (m_database)
        return;
    if (const AppContext* services = AppContext::of(qmlEngine(this))) {
        m_database = services->database();
        m_preference = services->shared<DetailLayoutPreference>();
        auto& platform = services->platform();
        setRelinking(platform.filePicker(), services->shared<PhotoRelinker>(), platform.persistentAccess(),
            platform.preferences());
    }
}

void DetailBookActions::setRelinking(
    FilePicker* picker, PhotoRelinker* relinker, PersistentAccess* access, PreferencesStore* preferences)
{
    m_picker = picker;
    m_relinker = relinker;
    m_access = access;
    m_preferences = preferences;
}

// Throws instead of handing out a null reference; inside a task the caller meets the exception
// when awaiting it.
AppDatabase& DetailBookActions::store() const
{
    if (!m_database)
        throw StateError(QStringLiteral("no store"));
    return *m_database;
}

QCoro::Task<> DetailBookActions::rotatePhotoTask(qint64 photoId)
{
    auto job = store().photoDao().rotatePhotoClockwise(photoId);
    co_await job;
}

QCoro::Task<> DetailBookActions::setDetailLayoutTask(qint64 photoId, QString layout)
{
    // Checked before the store is asked for, so a bad name is reported as such even with no
    // database.
    const DetailLayout value = layoutOrThrow(layout);
    auto job = store().photoDao().setDetailLayout(photoId, value);
    co_await job;
}

QCoro::Task<> DetailBookActions::setCoverPhotoTask(qint64 photoId, int year, int month)
{
    // Months 0 and 13 are refused before the store is reached; the year is passed on as given.
    if (month < 1 || month > 12)
        throw ArgumentError(QStringLiteral("month: 1 to 12"));
    auto job = store().meaningDao().upsertMonthlyCoverPreference(year, month, photoId);
    co_await job;
}

QCoro::Task<> DetailBookActions::setMeaningStickyColorTask(qint64 meaningId, quint32 argb)
{
    auto job = store().meaningDao().setMeaningStickyColor(meaningId, argb);
    co_await job;
}

QCoro::Task<> DetailBookActions::setDefaultLayoutTask(QString layout)
{
    const DetailLayout value = layoutOrThrow(layout);
    if (!m_preference)
        throw StateError(QStringLiteral("no layout preference"));
    auto job = m_preference->setDefaultLayout(value);
    co_await job;
}

// An empty optional means the user picked nothing, which is not an error; noDestination means the
// link could not be tried or made.
QCoro::Task<std::optional<RelinkOneOutcome>> DetailBookActions::relinkToFileTask(qint64 photoId, QString currentPath)
{
    if (!m_picker)
        throw StateError(QStringLiteral("no file picker"));
    static const QStringList extensions = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
        QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("gif"), QStringLiteral("webp"),
        QStringLiteral("bmp"), QStringLiteral("tiff"), QStringLiteral("tif")};
    // The picker can stay open for long, and this object may be gone when it answers, so members
    // are read only after testing self.
    QPointer self(this);
    std::optional<QString> chosen = co_await m_picker->chooseFile(QStringLiteral("写真を選ぶ"), extensions);
    if (!chosen || chosen->isEmpty())
        co_return std::nullopt;
    if (!self || !m_relinker)
        co_return RelinkOneOutcome::noDestination;
    auto linking = m_relinker->relinkOne(currentPath, *chosen, photoId);
    const RelinkOneOutcome outcome = co_await linking;
    // Access to the file is kept only once the link is made, so a refused choice leaves no grant
    // behind.
    if (self && outcome == RelinkOneOutcome::linked && m_access && m_preferences)
        co_await FolderAccessGrants(m_access, m_preferences).persistAccess(*chosen);
    co_return outcome;
}

std::pair<QString, bool> DetailBookActions::relinkMessage(RelinkOneOutcome outcome)
{
    switch (outcome) {
    case RelinkOneOutcome::linked:
        return {QStringLiteral("この写真に繋ぎ直しました"), false};
    case RelinkOneOutcome::destinationTaken:
        return {QStringLiteral("その写真は、別の綴りにもう繋がっています。"), true};
    case RelinkOneOutcome::sourceMoved:
        return {QStringLiteral("この綴りの写真は、さっき別のものに変わりました。"), true};
    case RelinkOneOutcome::noDestination:
        // Leaves the switch to share the general failure text below.
        break;
    }
    return {QStringLiteral("うまく繋げませんでした。"), true};
}

int DetailBookActions::relinkToFile(qint64 photoId, const QString& currentPath)
{
    // Uses the same counter as track(), so a relink and another action never share a number.
    const int request = ++m_nextRequest;
    fireAndForget("relink to a file", [self = QPointer(this), request, photoId, currentPath]() -> QCoro::Task<> {
        std::optional<RelinkOneOutcome> outcome;
        bool failedToRun = false;
        try {
            auto job = self->relinkToFileTask(photoId, currentPath);
            outcome = co_await job;
        } catch (...) {
            // Only noted here; the user gets the general relink message, not the exception's text.
            failedToRun = true;
        }
        if (!self)
            co_return;
        if (failedToRun)
            outcome = RelinkOneOutcome::noDestination;
        // A cancelled choice still finishes its request, with an empty message and no error, so
        // the caller is not left waiting.
        if (!outcome) {
            Q_EMIT self->relinkFinished(request, QString(), false);
            co_return;
        }
        const auto [message, isError] = relinkMessage(*outcome);
        Q_EMIT self->relinkFinished(request, message, isError);
    });
    return request;
}

// Runs the work detached and keeps its exception until the task has ended, then emits one signal
// for the request, or none if this object is gone.
int DetailBookActions::track(std::function<QCoro::Task<>()> work)
{
    const int request = ++m_nextRequest;
    fireAndForget("detail action", [self = QPointer(this), request, work = std::move(work)]() -> QCoro::Task<> {
        std::exception_ptr failure;
        try {
            auto job = work();
            co_await job;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self)
            co_return;
        if (failure)
            Q_EMIT self->failed(request, messageOf(failure));
        else
            Q_EMIT self->succeeded(request);
    });
    return request;
}

int DetailBookActions::rotatePhoto(qint64 photoId)
{
    return track([this, photoId] { return rotatePhotoTask(photoId); });
}

int DetailBookActions::setDetailLayout(qint64 photoId, const QString& layout)
{
    return track([this, photoId, layout] { return setDetailLayoutTask(photoId, layout); });
}

int DetailBookActions::setCoverPhoto(qint64 photoId, int year, int month)
{
    return track([this, photoId, year, month] { return setCoverPhotoTask(photoId, year, month); });
}

int DetailBookActions::setMeaningStickyColor(qint64 meaningId, double argb)
{
    // Written as a negated range so that NaN, which fails both comparisons, is refused too; the
    // cast below is defined only for values that fit, up to 4294967295.
    if (!(argb >= 0 && argb <= double(0xFFFFFFFFu)))
        return track([]() -> QCoro::Task<> {
            throw ArgumentError(QStringLiteral("argb: a colour as 0xAARRGGBB"));
            // Never reached, but it makes the lambda a coroutine, so the throw ends up in the task
            // and is reported through failed.
            co_return;
        });
    const auto value = quint32(argb);
    return track([this, meaningId, value] { return setMeaningStickyColorTask(meaningId, value); });
}

int DetailBookActions::setDefaultLayout(const QString& layout)
{
    return track([this, layout] { return setDefaultLayoutTask(layout); });
}

} // namespace velmora
