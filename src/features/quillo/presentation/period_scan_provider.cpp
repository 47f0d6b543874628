/*
 * Asks for photo access, then runs a live watch that fills the period list with total and
 * undecided counts. The base class owns the state and the order of steps: start() launches
 * begin(), which awaits the permission and then calls the subclass's watch(). The year and month
 * subclasses only choose the scan and convert its progress; results come back through publish()
 * and errors through fail(). A generation number ties each permission answer to the start() that
 * asked for it.
 */
#include "features/quillo/presentation/period_scan_provider.h"

#include "core/context/app_context.h"
#include "core/database/app_database.h"
#include "core/database/daos/photo_dao.h"
#include "core/platform/photo_library_service.h"
#include "core/platform/platform_registry.h"
#include "core/utils/clock.h"
#include "core/utils/fire_and_forget.h"
#include "features/quillo/data/live_decided_watch.h"

#include <QPointer>
#include <QQmlEngine>

namespace velmora {

namespace {
// The member pointer picks what becomes the row's value: with &PhotoYear::year, an item with year
// 2024, total 10 and remaining 3 becomes the row {2024, 10, 3}.
template <class Item> QList<PeriodCount> toRows(const QList<Item>& items, int Item::*value)
{
    QList<PeriodCount> rows;
    rows.reserve(items.size());
    for (const Item& item : items)
        rows.append(PeriodCount{item.*value, item.total, item.remaining});
    return rows;
}
} // namespace

PeriodScanProvider::PeriodScanProvider(QObject* parent)
    : QObject(parent)
    , m_periods(new PeriodListModel(this))
{
}

PeriodScanProvider::~PeriodScanProvider() = default;

void PeriodScanProvider::setServices(PhotoLibraryService* library, AppDatabase* db, const Clock* clock)
{
    m_library = library;
    m_db = db;
    m_clock = clock;
}

QDateTime PeriodScanProvider::now() const
{
    // Without a clock the system time counts.
    return m_clock ? m_clock->now() : QDateTime::currentDateTime();
}

void PeriodScanProvider::componentComplete()
{
    // Services set beforehand are kept. start() runs either way and reports a failure when no
    // library or database was found.
    if (!m_db) {
        if (AppContext* services = AppContext::of(qmlEngine(this)))
            setServices(services->platform().photoLibrary(), services->database(), &services->clock());
    }
    start();
}

void PeriodScanProvider::start()
{
    m_watch.reset();
    // Outdates a begin() still waiting for its permission answer: if run 1 waits while a second
    // start makes this 2, run 1 finds the mismatch and stops before it can set up a second watch.
    const quint64 generation = ++m_generation;
    if (!m_library || !m_db) {
        fail(QStringLiteral("photo library unavailable"));
        return;
    }
    fireAndForget("period scan", [this, generation] { return begin(generation); });
}

void PeriodScanProvider::retry()
{
    // start() itself leaves status, rows and error as they are, so they are cleared here, before
    // it may report a new failure.
    m_status = Status::Loading;
    m_periods->assign({});
    m_scanning = 0;
    m_error.clear();
    emit changed();
    start();
}

QCoro::Task<> PeriodScanProvider::begin(quint64 generation)
{
    // Taken before the first suspension, because the provider can be destroyed while the answer is
    // awaited.
    QPointer<PeriodScanProvider> self(this);
    PhotoPermissionState access = PhotoPermissionState::Denied;
    try {
        auto request = m_library->requestAccess();
        access = co_await request;
    } catch (const std::exception& error) {
        // The pointer is tested first: once the provider is gone, reading m_generation would touch
        // freed memory.
        if (self && generation == m_generation)
            fail(QString::fromUtf8(error.what()));
        co_return;
    }
    if (!self || generation != m_generation)
        co_return;
    if (access != PhotoPermissionState::Authorized && access != PhotoPermissionState::Limited) {
        m_status = Status::PermissionDenied;
        emit changed();
        co_return;
    }
    m_watch = watch(m_library, *m_db);
}

void PeriodScanProvider::publish(const QList<PeriodCount>& periods, int scanning)
{
    // A finished scan keeps this status too; only scanning at 0 tells that the counting is over.
    m_status = Status::Scanning;
    m_periods->assign(periods);
    m_scanning = scanning;
    m_error.clear();
    emit changed();
}

void PeriodScanProvider::fail(const QString& message)
{
    // The failure may come from inside the watch: let it finish before it goes.
    if (m_watch)
        QMetaObject::invokeMethod(
            this, [old = std::move(m_watch)] {}, Qt::QueuedConnection);
    m_status = Status::Failed;
    m_error = message;
    emit changed();
}

PeriodYearsProvider::PeriodYearsProvider(QObject* parent)
    : PeriodScanProvider(parent)
{
}

std::shared_ptr<void> PeriodYearsProvider::watch(PhotoLibraryService* library, AppDatabase& db)
{
    // Read once, so each scan this watch creates works with the same moment.
    const QDateTime now = this->now();
    return watchWithLiveDecided<LibraryYearScan, PhotoYearScanProgress>(
        &applyDecidedToYears, db.photoDao().watchDecidedAssetStamps(),
        [library, now](const QList<DecidedPhotoStamp>& stamps) {
            return std::make_unique<LibraryYearScan>(library, decidedCounterFor(stamps), now);
        },
        [this](
            const PhotoYearScanProgress& p) { publish(toRows(p.years, &PhotoYear::year), p.scanningYear.value_or(0)); },
        [this](const QString& message) { fail(message); });
}

PeriodMonthsProvider::PeriodMonthsProvider(QObject* parent)
    : PeriodScanProvider(parent)
{
}

void PeriodMonthsProvider::setYear(int year)
{
    if (year == m_year)
        return;
    m_year = year;
    emit yearChanged();
}

std::shared_ptr<void> PeriodMonthsProvider::watch(PhotoLibraryService* library, AppDatabase& db)
{
    const QDateTime now = this->now();
    // Copied for the lambdas: a later setYear() does not alter a running watch, and the new year
    // takes effect with the next start().
    const int year = m_year;
    return watchWithLiveDecided<LibraryMonthScan, PhotoMonthScanProgress>(
        [year](PhotoMonthScanProgress p, const QList<DecidedPhotoStamp>& stamps) {
            return applyDecidedToMonths(std::move(p), stamps, year);
        },
        db.photoDao().watchDecidedAssetStamps(),
        [library, year, now](const QList<DecidedPhotoStamp>& stamps) {
            return std::make_unique<LibraryMonthScan>(library, decidedCounterFor(stamps), year, now);
        },
        [this](const PhotoMonthScanProgress& p) {
            publish(toRows(p.months, &PhotoMonth::month), p.scanningMonth.value_or(0));
        },
        [this](const QString& message) { fail(message); });
}

} // namespace velmora
