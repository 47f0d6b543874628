#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

namespace velmora {

class AppDatabase;

// Start-up housekeeping: opens (creates, upgrades) the database, then removes
// leftover export files from the support folder. Runs once; the app root
// watches `finished`. A failure to open the database is kept in `error` (the
// same failure shows again at the first screen reading the store); a failing
// sweep is ignored.
class StartupMaintenance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool finished READ isFinished NOTIFY finishedChanged)
    Q_PROPERTY(QString error READ error NOTIFY finishedChanged)
public:
    StartupMaintenance(AppDatabase& db, QString supportDirectory, QObject* parent = nullptr);

    // Starts the run once; later calls answer the same run's end.
    void start();
    [[nodiscard]] QCoro::Task<> run();
    [[nodiscard]] bool isFinished() const { return m_finished; }
    [[nodiscard]] const QString& error() const { return m_error; }

signals:
    void finishedChanged();

private:
    AppDatabase& m_db;
    QString m_supportDirectory;
    bool m_started = false;
    bool m_finished = false;
    QString m_error;
};

} // namespace velmora
