#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace velmora {

class AppDatabase;

// Start-up housekeeping: opens (creates, upgrades) the database, then removes
// leftover export files from the support folder. Runs once; the app root
// watches `finished`. A failure to open the database is kept in `error`, and
// the store counts as unusable: the app root then explains it instead of the
// screens (which would read an empty diary and could never write); a failing
// sweep is ignored.
class StartupMaintenance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool finished READ isFinished NOTIFY finishedChanged)
    Q_PROPERTY(QString error READ error NOTIFY finishedChanged)
    Q_PROPERTY(bool storeUnusable READ storeUnusable NOTIFY finishedChanged)
    // The store is being brought up to this version of the app (a long job
    // for a large diary; the window says so meanwhile).
    Q_PROPERTY(bool upgrading READ upgrading NOTIFY upgradingChanged)
    Q_PROPERTY(QString problemTitle READ problemTitle NOTIFY finishedChanged)
    Q_PROPERTY(QString problemText READ problemText NOTIFY finishedChanged)
public:
    // The instance the composition root shares.
    static StartupMaintenance* create(QQmlEngine* engine, QJSEngine*);
    StartupMaintenance(AppDatabase& db, QString supportDirectory, QObject* parent = nullptr);

    // Starts the run once; later calls answer the same run's end.
    void start();
    [[nodiscard]] QCoro::Task<> run();
    [[nodiscard]] bool isFinished() const { return m_finished; }
    [[nodiscard]] const QString& error() const { return m_error; }
    [[nodiscard]] bool upgrading() const { return m_upgrading; }
    [[nodiscard]] bool storeUnusable() const { return m_finished && !m_error.isEmpty(); }
    [[nodiscard]] const QString& problemTitle() const { return m_problemTitle; }
    // What happened, that the file was left as it is, where it is and what to do.
    [[nodiscard]] const QString& problemText() const { return m_problemText; }

signals:
    void finishedChanged();
    void upgradingChanged();

private:
    AppDatabase& m_db;
    QString m_supportDirectory;
    bool m_started = false;
    bool m_finished = false;
    bool m_upgrading = false;
    QString m_error;
    QString m_problemTitle;
    QString m_problemText;
};

} // namespace velmora
