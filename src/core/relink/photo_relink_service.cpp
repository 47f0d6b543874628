/*
 * Plans and writes new local paths for photos whose files have moved. prepare reads the stored
 * photos first and then hands the matching to the task's worker, which works on its own copy of
 * the rows. apply writes a batch of matches, and relinkOne writes a single path and translates the
 * database's answer for its caller.
 */
#include "core/relink/photo_relink_service.h"

#include "core/database/app_database.h"
#include "core/database/daos/photo_dao.h"
#include "core/relink/relink_preparation_task.h"

#include <QPointer>

namespace velmora {

PhotoRelinkService::PhotoRelinkService(AppDatabase& database, PhotoFactsReader readFacts, QObject* parent)
    : PhotoRelinker(parent)
    , m_database(database)
    , m_readFacts(std::move(readFacts))
{
}

QCoro::Task<std::optional<RelinkOutcome>> PhotoRelinkService::prepare(QString folder, RelinkPreparationTask* task)
{
    // The task can be destroyed while the database answers. It is therefore held weakly, and a
    // vanished task counts as a cancelled one after each read.
    QPointer<RelinkPreparationTask> guard(task);
    if (!guard || guard->isCancelled())
        co_return std::nullopt;
    QList<LostPhoto> photos = co_await m_database.photoDao().fetchPhotosWithLocalPath();
    if (!guard || guard->isCancelled())
        co_return std::nullopt;
    photos += co_await m_database.photoDao().fetchPassedPhotosWithLocalPath();
    if (!guard || guard->isCancelled())
        co_return std::nullopt;
    // Copied out of the member, so the worker doesn't reach back into this service while it runs.
    PhotoFactsReader readFacts = m_readFacts;
    auto run = guard->run([photos, folder, readFacts](const std::atomic<bool>& cancelled) {
        // A supplied reader is given only the paths, while the default one also gets the cancel
        // flag.
        const PhotoFactsReader reader = readFacts ? readFacts : [&cancelled](const QStringList& paths) {
            return readPhotoFactsSync(paths, &cancelled);
        };
        return prepareRelinkFromPhotos(photos, folder, reader, cancelled);
    });
    co_return co_await std::move(run);
}

QCoro::Task<RelinkApplyResult> PhotoRelinkService::apply(QList<RelinkMatch> matches)
{
    co_return co_await m_database.photoDao().applyRelinkPlan(std::move(matches));
}

QCoro::Task<RelinkOneOutcome> PhotoRelinkService::relinkOne(QString oldPath, QString newPath, qint64 photoId)
{
    std::optional<QString> expected;
    // An empty old path is passed on as no expected path at all, not as an expected empty one.
    if (!oldPath.isEmpty())
        expected = oldPath;
    const RelinkWriteResult written
        = co_await m_database.photoDao().relinkLocalPath(photoId, std::move(newPath), std::move(expected));
    // With no default case, a compiler can warn when RelinkWriteResult gains a value; until it is
    // handled here it would come out as noDestination.
    switch (written) {
    case RelinkWriteResult::linked:
        co_return RelinkOneOutcome::linked;
    case RelinkWriteResult::destinationTaken:
        co_return RelinkOneOutcome::destinationTaken;
    case RelinkWriteResult::sourceMoved:
        co_return RelinkOneOutcome::sourceMoved;
    case RelinkWriteResult::noDestination:
        break;
    }
    co_return RelinkOneOutcome::noDestination;
}

} // namespace velmora
