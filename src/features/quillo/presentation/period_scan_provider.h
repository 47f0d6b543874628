#pragma once

#include "features/quillo/presentation/period_list_model.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace velmora {

class AppDatabase;
class Clock;
class PhotoLibraryService;

// What the year and month screens bind to: the library's periods with their
// undecided counts, kept current while the screen lives. Created in QML (the
// services come from the engine) or in C++ with explicit services.
class PeriodScanProvider : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Status status READ status NOTIFY changed)
    // Years newest first, months January first.
    Q_PROPERTY(velmora::PeriodListModel* periods READ periods CONSTANT)
    // The year or month being counted; 0 when the scan is over.
    Q_PROPERTY(int scanning READ scanning NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
public:
    enum class Status { Loading, Scanning, PermissionDenied, Failed };
    Q_ENUM(Status)

    ~PeriodScanProvider() override;

    // Explicit services, for use outside QML; call start() afterwards.
    void setServices(PhotoLibraryService* library, AppDatabase* db, const Clock* clock = nullptr);
    void start();
    // Drops everything and asks again (permission, stamps, scan).
    Q_INVOKABLE void retry();

    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] PeriodListModel* periods() const { return m_periods; }
    [[nodiscard]] int scanning() const { return m_scanning; }
    [[nodiscard]] const QString& errorMessage() const { return m_error; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

protected:
    explicit PeriodScanProvider(QObject* parent);
    // Starts the live watch; it reports through publish() and fail().
    virtual std::shared_ptr<void> watch(PhotoLibraryService* library, AppDatabase& db) = 0;
    void publish(const QList<PeriodCount>& periods, int scanning);
    void fail(const QString& message);
    [[nodiscard]] QDateTime now() const;

private:
    QCoro::Task<> begin(quint64 generation);
    PhotoLibraryService* m_library = nullptr;
    const Clock* m_clock = nullptr;
    AppDatabase* m_db = nullptr;
    std::shared_ptr<void> m_watch;
    quint64 m_generation = 0;
    Status m_status = Status::Loading;
    PeriodListModel* m_periods;
    int m_scanning = 0;
    QString m_error;
};

// The years of the library. (The base is named in full: the QML type
// registrar does not look it up in the namespace.)
class PeriodYearsProvider : public velmora::PeriodScanProvider {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PeriodYearsProvider(QObject* parent = nullptr);

protected:
    std::shared_ptr<void> watch(PhotoLibraryService* library, AppDatabase& db) override;
};

// The months of one year; set year before the component completes (or before start()).
class PeriodMonthsProvider : public velmora::PeriodScanProvider {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY yearChanged)
public:
    explicit PeriodMonthsProvider(QObject* parent = nullptr);
    [[nodiscard]] int year() const { return m_year; }
    void setYear(int year);

signals:
    void yearChanged();

protected:
    std::shared_ptr<void> watch(PhotoLibraryService* library, AppDatabase& db) override;

private:
    int m_year = 0;
};

} // namespace velmora
