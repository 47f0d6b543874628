#pragma once

#include "features/quillo/domain/quillo_session.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

namespace velmora {

class AppDatabase;
class FolderScan;
class QuilloDecisionStore;
class QuilloSubfolderQuestion;

// The start of a folder session: checks the folder, asks about subfolders
// when it has some (a question the screen answers), reads what to leave
// out, scans, and hands over the photos found. Failures end as an error
// message with a retry, never as an empty session.
class QuilloFolderSession : public QObject {
    Q_OBJECT
public:
    explicit QuilloFolderSession(QObject* parent = nullptr);
    ~QuilloFolderSession() override;

    void setStore(AppDatabase* db, std::shared_ptr<QuilloDecisionStore> store);

    // firstBuild waits one turn, for the screen's first frame.
    void start(const QString& folder, bool firstBuild);
    void clearError() { m_error.clear(); }

    [[nodiscard]] const QString& error() const { return m_error; }
    [[nodiscard]] int scanCount() const { return m_scanCount; }
    [[nodiscard]] bool resolving() const { return m_resolving; }
    // The folder to scan again on retry: the last scanned, else the last asked for.
    [[nodiscard]] QString retryFolder() const;

signals:
    // The question is the session's child; it answers through settled().
    void subfolderQuestionRequested(velmora::QuilloSubfolderQuestion* question);
    // The scan begins: the screen drops what it showed.
    void scanStarting();
    void progressed();
    void photosFound(const QList<velmora::UnprocessedPhoto>& photos);
    // started is false when the user turned the session down.
    void ended(bool started);
    void notifySuccess(const QString& message);

private:
    void decide(const QString& folder);
    void answered(QuilloSubfolderQuestion* question, std::optional<bool> recursive);
    void proceed(const QString& folder, bool recursive);
    QCoro::Task<> scan(QString folder, bool recursive);
    void finish(const QString& folder, bool recursive, QList<UnprocessedPhoto> photos, int skipped);
    void fail(const QString& message);

    AppDatabase* m_db = nullptr;
    std::shared_ptr<QuilloDecisionStore> m_store;
    QString m_lastScannedFolder;
    bool m_recursive = true;
    int m_scanCount = 0;
    bool m_resolving = false;
    QString m_error;
    QString m_pendingFolder;
    QPointer<FolderScan> m_scan;
    // The question of the latest start; answers of earlier ones are dropped.
    QPointer<QuilloSubfolderQuestion> m_question;
};

} // namespace velmora
