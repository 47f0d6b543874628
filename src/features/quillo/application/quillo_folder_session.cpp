/*
 * Takes a folder to a list of photos in steps: decide() checks it and may ask about subfolders,
 * proceed() clears the progress, scan() reads the paths to leave out and runs a FolderScan, and
 * finish() hands the photos over. A step starts the next one or closes the chain with ended().
 * That signal carries false only when the question settles without a choice; errors send true with
 * the message set.
 */
#include "features/quillo/application/quillo_folder_session.h"

#include "core/utils/app_error.h"
#include "core/utils/fire_and_forget.h"
#include "features/quillo/application/quillo_session_texts.h"
#include "features/quillo/application/quillo_subfolder_question.h"
#include "features/quillo/data/folder_scan.h"
#include "features/quillo/data/quillo_decision_store.h"
#include "features/quillo/data/quillo_store_calls.h"

#include <QFileInfo>
#include <QTimer>

namespace velmora {

QuilloFolderSession::QuilloFolderSession(QObject* parent)
    : QObject(parent)
{
}

// The scan is a child: it goes (and stops) with the screen.
QuilloFolderSession::~QuilloFolderSession() = default;

void QuilloFolderSession::setStore(AppDatabase* db, std::shared_ptr<QuilloDecisionStore> store)
{
    m_db = db;
    m_store = std::move(store);
}

QString QuilloFolderSession::retryFolder() const
{
    return !m_lastScannedFolder.isEmpty() ? m_lastScannedFolder : m_pendingFolder;
}

void QuilloFolderSession::start(const QString& folder, bool firstBuild)
{
    m_error.clear();
    m_pendingFolder = folder;
    emit progressed();
    // The timer is bound to this object, so nothing runs if the session is destroyed within that
    // turn.
    if (firstBuild)
        QTimer::singleShot(0, this, [this, folder] { decide(folder); });
    else
        decide(folder);
}

void QuilloFolderSession::decide(const QString& folder)
{
    if (!QFileInfo(folder).isDir()) {
        fail(QString::fromUtf8(quillo_texts::kFolderMissing));
        return;
    }
    bool recursive = m_recursive;
    // The folder scanned last keeps its earlier answer, so scanning it again does not ask again.
    if (folder != m_lastScannedFolder) {
        if (folderHasSubdirectory(folder)) {
            auto* question = new QuilloSubfolderQuestion(this);
            m_question = question;
            connect(question, &QuilloSubfolderQuestion::settled, this,
                [this, question](std::optional<bool> recursive) { answered(question, recursive); });
            emit subfolderQuestionRequested(question);
            return;
        }
        // There is nothing to descend into, and the answer for the previous folder must not carry
        // over.
        recursive = false;
    }
    proceed(folder, recursive);
}

void QuilloFolderSession::answered(QuilloSubfolderQuestion* question, std::optional<bool> recursive)
{
    if (question != m_question)
        return;
    // Cleared first, so a second answer from the same question fails the check above.
    m_question.clear();
    if (!recursive) {
        emit ended(false);
        return;
    }
    proceed(m_pendingFolder, *recursive);
}

void QuilloFolderSession::proceed(const QString& folder, bool recursive)
{
    m_scanCount = 0;
    m_resolving = false;
    emit scanStarting();
    fireAndForget("folder scan", [this, folder, recursive] { return scan(folder, recursive); });
}

QCoro::Task<> QuilloFolderSession::scan(QString folder, bool recursive)
{
    QPointer<QuilloFolderSession> self(this);
    // A copy in the frame: the store lives until its call has answered.
    const std::shared_ptr<QuilloDecisionStore> store = m_store;
    QSet<QString> registered;
    QSet<QString> passed;
    try {
        // A missing store takes the same way out as a failed read: the load error, with no scan.
        if (!store)
            throw StateError(QStringLiteral("no database"));
        registered = co_await store->fetchRegisteredLocalPaths();
        // The screen may have gone while the store answered.
        if (!self)
            co_return;
        passed = co_await store->fetchPassedLocalPaths();
    } catch (...) {
        if (self)
            fail(QString::fromUtf8(quillo_texts::kLoadFailed));
        co_return;
    }
    if (!self)
        co_return;
    auto* scan = new FolderScan(folder, recursive, passed, registered, this);
    m_scan = scan;
    // Shared by two handlers below: one fills it photo by photo, the other moves it out at the
    // end.
    auto found = std::make_shared<QList<UnprocessedPhoto>>();
    connect(scan, &FolderScan::counting, this, [this](int count) {
        m_scanCount = count;
        emit progressed();
    });
    connect(scan, &FolderScan::resolving, this, [this] {
        m_resolving = true;
        emit progressed();
    });
    connect(scan, &FolderScan::photoFound, this, [found](const UnprocessedPhoto& photo) { found->append(photo); });
    connect(scan, &FolderScan::completed, this, [this, scan, folder, recursive, found](int skipped) {
        // Deleted later because the scan is still inside its own signal here.
        scan->deleteLater();
        finish(folder, recursive, std::move(*found), skipped);
    });
    connect(scan, &FolderScan::failed, this, [this, scan](const QString&) {
        scan->deleteLater();
        fail(QString::fromUtf8(quillo_texts::kLoadFailed));
    });
    scan->start();
}

void QuilloFolderSession::finish(const QString& folder, bool recursive, QList<UnprocessedPhoto> photos, int skipped)
{
    if (AppDatabase* db = m_db)
        fireAndForget("last folder", [db, folder] { return saveLastFolderPath(*db, folder); });
    emit photosFound(photos);
    // Recorded only after a completed scan, so a new folder whose scan failed is asked about again
    // when it is started again.
    m_lastScannedFolder = folder;
    m_recursive = recursive;
    if (skipped > 0)
        emit notifySuccess(QString::fromUtf8(quillo_texts::kSomeUnreadable));
    emit ended(true);
}

void QuilloFolderSession::fail(const QString& message)
{
    m_error = message;
    // True although it failed: false is kept for a question that was turned down, and error()
    // tells the failure apart.
    emit ended(true);
}

} // namespace velmora
