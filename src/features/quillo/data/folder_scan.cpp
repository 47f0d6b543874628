/*
 * Listing, metadata reads and sorting happen in one job on the global thread pool, which works on
 * copies and talks back to the FolderScan through queued calls. start() launches the job, the job
 * posts counting and resolving, and its last call hands the sorted list to deliver(), from which
 * deliverSlice() emits photoFound in slices and then completed. The cancelled flag in Shared is
 * the one state both sides use, and both check it. Outside the class, buildPhotoDataFromFile()
 * applies the scan's size and date rules to a single file.
 */
#include "features/quillo/data/folder_scan.h"

#include "core/files/photo_source_key.h"
#include "core/photo/image_extensions.h"
#include "core/photo/photo_folder_walk.h"
#include "core/photo/photo_metadata_readers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace velmora {

namespace {

// Photos handed to the interface thread per event-loop turn, so it never stalls.
constexpr qsizetype kDeliverySlice = 256;
// Counting updates are thinned out to about one per frame.
constexpr qint64 kCountingIntervalMs = 16;

struct Candidate {
    QString path;
    QString fileName;
    QDateTime modified;
};

struct Facts {
    QSize size;
    std::optional<QDateTime> exif;
};

} // namespace

// Held by shared_ptr, so the worker can still read the flag after the scan object is gone. Nothing
// sets it back to false, so scanning again after a cancel takes a new object.
struct FolderScan::Shared {
    std::atomic<bool> cancelled{false};
};

FolderScan::FolderScan(
    QString folder, bool recursive, QSet<QString> passedPaths, QSet<QString> registeredPaths, QObject* parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_recursive(recursive)
    , m_passed(std::move(passedPaths))
    , m_registered(std::move(registeredPaths))
    , m_shared(std::make_shared<Shared>())
{
}

// Does not wait for the worker; the flag makes it give up at its next check.
FolderScan::~FolderScan()
{
    m_shared->cancelled = true;
}

void FolderScan::cancel()
{
    m_shared->cancelled = true;
    m_running = false;
}

void FolderScan::start()
{
    if (m_running)
        return;
    m_running = true;
    const QString folder = QFileInfo(m_folder).absoluteFilePath();
    QPointer<FolderScan> self(this);
    std::shared_ptr<Shared> shared = m_shared;
    auto post = [self, shared](auto fn) {
        // Posted to the application object, which outlives the worker; the scan
        // itself is only looked at on the interface thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, shared, fn = std::move(fn)]() mutable {
                // Checked when the call runs, not when it is posted, so calls queued before
                // cancel() or destruction are dropped here.
                if (self && !shared->cancelled)
                    fn(self.data());
            },
            Qt::QueuedConnection);
    };

    QThreadPool::globalInstance()->start([folder, recursive = m_recursive, passed = m_passed, registered = m_registered,
                                             shared, post]() {
        const QByteArray encoded = QFile::encodeName(folder);
        struct stat st {};
        // A path that is missing or not a directory ends as an empty scan: completed(0) arrives
        // without counting or resolving.
        if (::stat(encoded.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            post([](FolderScan* scan) { scan->deliver({}, 0); });
            return;
        }
        QList<Candidate> candidates;
        QElapsedTimer sinceCount;
        sinceCount.start();
        const PhotoFolderWalk walk = walkPhotoFolder(folder, recursive, shared->cancelled, [&](WalkedPhotoFile file) {
            // Registered and passed files are left out before counting, so the reported number
            // covers only undecided photos.
            if (registered.contains(file.path) || passed.contains(file.path))
                return true;
            candidates.append({std::move(file.path), std::move(file.fileName), file.modified});
            const int count = int(candidates.size());
            // The first photo is reported at once and later ones at most every 16 ms, so the last
            // of these updates may lag behind.
            if (sinceCount.elapsed() >= kCountingIntervalMs || count == 1) {
                sinceCount.restart();
                post([count](FolderScan* scan) { Q_EMIT scan->counting(count); });
            }
            return true;
        });
        if (shared->cancelled)
            return;
        const int total = int(candidates.size());
        // Makes up for the thinned updates with the exact total; when nothing was found,
        // resolving() comes alone.
        post([total](FolderScan* scan) {
            if (total > 0)
                Q_EMIT scan->counting(total);
            Q_EMIT scan->resolving();
        });

        // Metadata over both cores; the order of the results is the order of the paths.
        const QList<Facts> facts = QtConcurrent::blockingMapped(candidates, [&shared](const Candidate& c) {
            if (shared->cancelled)
                return Facts{};
            // One open per file for both the size and the date.
            const PhotoFileFacts read = readPhotoFileFactsSync(c.path);
            return Facts{read.pixelSize, read.exifTakenAt};
        });
        // After a cancel, facts may hold empty entries, so it must not be read further.
        if (shared->cancelled)
            return;

        QList<UnprocessedPhoto> photos;
        photos.reserve(candidates.size());
        int skipped = walk.unreadable;
        for (qsizetype i = 0; i < candidates.size(); ++i) {
            const Candidate& c = candidates.at(i);
            const Facts& f = facts.at(i);
            // A size of zero or less drops the photo only when isPixelSizeReadable() holds for its
            // path. Otherwise the photo stays with its size clamped, so -1 x -1 is stored as 0 x
            // 0.
            if ((f.size.width() <= 0 || f.size.height() <= 0) && isPixelSizeReadable(c.path)) {
                ++skipped;
                continue;
            }
            const QDateTime takenAt = resolvePhotoTakenAt(c.modified, std::nullopt, f.exif);
            NewPhotoData data;
            data.localPath = c.path;
            data.takenAt = takenAt;
            data.title = c.fileName;
            data.width = qMax(0, f.size.width());
            data.height = qMax(0, f.size.height());
            photos.append({data, takenAt});
        }
        sortForSession(photos);
        post([photos = std::move(photos), skipped](
                 FolderScan* scan) mutable { scan->deliver(std::move(photos), skipped); });
    });
}

void FolderScan::deliver(QList<UnprocessedPhoto> photos, int skipped)
{
    m_pending = std::move(photos);
    m_next = 0;
    m_skipped = skipped;
    deliverSlice();
}

void FolderScan::deliverSlice()
{
    // With 600 photos the slices are 256, 256 and 88; m_next carries the position from one turn to
    // the next.
    const qsizetype end = qMin(m_pending.size(), m_next + kDeliverySlice);
    while (m_next < end) {
        // Asked again before each photo, because a photoFound handler may call cancel().
        if (m_shared->cancelled)
            return;
        Q_EMIT photoFound(m_pending.at(m_next++));
    }
    if (m_shared->cancelled)
        return;
    if (m_next < m_pending.size()) {
        QTimer::singleShot(0, this, &FolderScan::deliverSlice);
        return;
    }
    // Freed on a pool thread: dropping 100,000 entries here held the window
    // for over 10 ms.
    QThreadPool::globalInstance()->start([spent = std::exchange(m_pending, {})] { Q_UNUSED(spent); });
    // Cleared before the signal, so a completed handler may call start() again.
    m_running = false;
    Q_EMIT completed(m_skipped);
}

void sortForSession(QList<UnprocessedPhoto>& photos)
{
    // Names are compared as text, so at equal times IMG_10 comes before IMG_2; a photo without a
    // title sorts as an empty name.
    std::stable_sort(photos.begin(), photos.end(), [](const UnprocessedPhoto& a, const UnprocessedPhoto& b) {
        if (a.takenAt != b.takenAt)
            return a.takenAt < b.takenAt;
        return a.photo.title.value_or(QString()) < b.photo.title.value_or(QString());
    });
}

bool folderHasSubdirectory(const QString& folder)
{
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    bool found = false;
    while (const dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        unsigned char type = entry->d_type;
        // Some file systems do not report the type in the entry, so it is asked for separately.
        // Links are not followed, so a link to a directory does not count.
        if (type == DT_UNKNOWN) {
            struct stat st {};
            if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
                type = DT_DIR;
        }
        if (type == DT_DIR) {
            found = true;
            break;
        }
    }
    closedir(dir);
    return found;
}

QCoro::Task<std::optional<NewPhotoData>> buildPhotoDataFromFile(QString path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        co_return std::nullopt;
    const QDateTime modified = info.lastModified();
    const QSize size = co_await resolvePhotoPixelSize(path);
    // Checked before the date, so a file rejected for its size never gets as far as
    // readExifTakenAt().
    if ((size.width() <= 0 || size.height() <= 0) && isPixelSizeReadable(path))
        co_return std::nullopt;
    const auto exif = co_await readExifTakenAt(path);
    NewPhotoData data;
    data.localPath = path;
    data.takenAt = resolvePhotoTakenAt(modified, std::nullopt, exif);
    data.title = basenameOf(path);
    data.width = qMax(0, size.width());
    data.height = qMax(0, size.height());
    co_return data;
}

} // namespace velmora
