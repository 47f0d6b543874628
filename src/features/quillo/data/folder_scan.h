#pragma once

#include "features/quillo/domain/quillo_session.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <memory>

namespace velmora {

// Walks a folder for undecided photos and reports, in this order: counting(n)
// while listing, resolving() once the listing is over, photoFound(photo) for
// each photo in session order (oldest first, then file name), completed(skipped).
// Listing and metadata reads run off the interface thread; only the signals
// arrive on it. cancel() stops the scan at its next step: nothing more is emitted.
// Symbolic links are never followed; unreadable entries are counted as skipped.
class FolderScan : public QObject {
    Q_OBJECT
public:
    FolderScan(QString folder, bool recursive, QSet<QString> passedPaths, QSet<QString> registeredPaths,
        QObject* parent = nullptr);
    ~FolderScan() override;

    void start();
    void cancel();

Q_SIGNALS:
    void counting(int count);
    void resolving();
    void photoFound(const velmora::UnprocessedPhoto& photo);
    void completed(int skipped);
    void failed(const QString& message);

private:
    struct Shared;
    void deliver(QList<UnprocessedPhoto> photos, int skipped);
    void deliverSlice();

    QString m_folder;
    bool m_recursive;
    QSet<QString> m_passed;
    QSet<QString> m_registered;
    std::shared_ptr<Shared> m_shared;
    QList<UnprocessedPhoto> m_pending;
    qsizetype m_next = 0;
    int m_skipped = 0;
    bool m_running = false;
};

// True when the folder directly holds a directory; false when it is missing or unreadable.
[[nodiscard]] bool folderHasSubdirectory(const QString& folder);

// A photo record for one picked file, or nothing when it cannot be used.
[[nodiscard]] QCoro::Task<std::optional<NewPhotoData>> buildPhotoDataFromFile(QString path);

// Session order: taken-at time, then file name by character code. Stable.
void sortForSession(QList<UnprocessedPhoto>& photos);

} // namespace velmora
