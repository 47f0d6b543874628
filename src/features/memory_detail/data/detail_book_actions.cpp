/*
 * Carries out the changes a reader makes to a page: rotation, layout, cover, note colour and a new
 * file for a photo. Each task checks its input, then awaits the DAO, preference or relinker that
 * does the work. As the tasks are coroutines, an exception thrown by a check reaches the caller
 * when it awaits the task, not at the call. Relinking needs setRelinking() first; the other tasks
 * do not.
 */
#include "features/memory_detail/data/detail_book_actions.h"

#include "core/config/detail_layout_preference.h"
#include "core/database/app_database.h"
#include "core/database/daos/meaning_dao.h"
#include "core/database/daos/photo_dao.h"
#include "core/models/detail_layout.h"
#include "core/photo/folder_access_grants.h"
#include "core/photo/photo_relinker.h"
#include "core/platform/file_picker.h"
#include "core/utils/app_error.h"

#include <QPointer>

namespace velmora {

namespace {
// Turns an unknown name into an ArgumentError before anything is written.
DetailLayout layoutOrThrow(const QString& name)
{
    const auto layout = detailLayoutFromName(name);
    if (!layout)
        throw ArgumentError(QStringLiteral("layout: \"album\" or \"letter\""));
    return *layout;
}

} // namespace

DetailBookActions::DetailBookActions(AppDatabase* database, DetailLayoutPreference* preference, QObject* parent)
    : QObject(parent)
    , m_database(database)
    , m_preference(preference)
{
}

void DetailBookActions::setRelinking(
    FilePicker* picker, PhotoRelinker* relinker, PersistentAccess* access, PreferencesStore* preferences)
{
    m_picker = picker;
    m_relinker = relinker;
    m_access = access;
    m_preferences = preferences;
}

// Gives the tasks one place where a null database becomes an exception instead of a null
// dereference.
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
    // Checked before store(), so a wrong name is reported as such even when there is no database.
    const DetailLayout value = layoutOrThrow(layout);
    auto job = store().photoDao().setDetailLayout(photoId, value);
    co_await job;
}

QCoro::Task<> DetailBookActions::setCoverPhotoTask(qint64 photoId, int year, int month)
{
    // Months count from 1, so 0 and 13 are both refused; the year is passed on unchecked.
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

QCoro::Task<std::optional<RelinkOneOutcome>> DetailBookActions::relinkToFileTask(qint64 photoId, QString currentPath)
{
    if (!m_picker)
        throw StateError(QStringLiteral("no file picker"));
    static const QStringList extensions = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
        QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("gif"), QStringLiteral("webp"),
        QStringLiteral("bmp"), QStringLiteral("tiff"), QStringLiteral("tif")};
    // The file dialog can stay open for long, and this object may be gone when it closes. The
    // guard is taken before the wait so that members are read afterwards only if the object still
    // exists.
    QPointer self(this);
    std::optional<QString> chosen = co_await m_picker->chooseFile(QStringLiteral("写真を選ぶ"), extensions);
    // An empty path counts as a cancelled choice, just like no path.
    if (!chosen || chosen->isEmpty())
        co_return std::nullopt;
    if (!self || !m_relinker)
        co_return RelinkOneOutcome::noDestination;
    auto linking = m_relinker->relinkOne(currentPath, *chosen, photoId);
    const RelinkOneOutcome outcome = co_await linking;
    // Access is kept only for a file that was really linked. The temporary FolderAccessGrants
    // lives until the whole co_await expression has finished, so it outlasts the wait.
    if (self && outcome == RelinkOneOutcome::linked && m_access && m_preferences)
        co_await FolderAccessGrants(m_access, m_preferences).persistAccess(*chosen);
    co_return outcome;
}

} // namespace velmora
