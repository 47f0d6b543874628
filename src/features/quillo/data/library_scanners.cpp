/*
 * Counts the library's photos per year or month and works out how many are still undecided. Both
 * scans run as coroutines that emit a progress before each count, wait for the library, and then
 * add the period if it holds any photos. The decided number comes from a counter over a fixed list
 * of stamps; the applyDecided functions redo that subtraction with newer stamps, so a finished
 * scan need not be repeated. All periods are half-open ranges between local midnights, so
 * neighbouring ones never share a photo.
 */
#include "features/quillo/data/library_scanners.h"

#include "core/models/decided_asset_stamp.h"
#include "core/photo/photo_library_queries.h"
#include "core/utils/exception_message.h"
#include "core/utils/fire_and_forget.h"

#include <QPointer>
#include <exception>

namespace velmora {

namespace {
QDateTime startOfMonth(int year, int month)
{
    return QDateTime(QDate(year, month, 1), QTime(0, 0), Qt::LocalTime);
}

QDateTime startOfNextMonth(int year, int month)
{
    // December has to roll over, since month 13 would give an invalid date: 2024 and 12 lead to 1
    // January 2025.
    return month == 12 ? startOfMonth(year + 1, 1) : startOfMonth(year, month + 1);
}

} // namespace

QList<DecidedPhotoStamp> decidedPhotoStampsFrom(const QList<DecidedAssetStamp>& rows)
{
    QList<DecidedPhotoStamp> stamps;
    stamps.reserve(rows.size());
    for (const auto& row : rows)
        stamps.append({row.assetId, row.takenAt});
    return stamps;
}

int countDecidedInRange(const QList<DecidedPhotoStamp>& stamps, const QDateTime& start, const QDateTime& end)
{
    int count = 0;
    for (const auto& stamp : stamps) {
        // The end is excluded: a photo stamped exactly at midnight on 1 February counts for
        // February and not for January.
        if (stamp.takenAt >= start && stamp.takenAt < end)
            ++count;
    }
    return count;
}

DecidedCounter decidedCounterFor(QList<DecidedPhotoStamp> stamps)
{
    // The returned function owns its copy of the stamps, so decisions made later do not change its
    // answers.
    return [stamps = std::move(stamps)](
               const QDateTime& start, const QDateTime& end) { return countDecidedInRange(stamps, start, end); };
}

PhotoYearScanProgress applyDecidedToYears(PhotoYearScanProgress progress, const QList<DecidedPhotoStamp>& stamps)
{
    for (auto& year : progress.years) {
        const int decided = countDecidedInRange(stamps, startOfMonth(year.year, 1), startOfMonth(year.year + 1, 1));
        // Computed from the total and not from the previous remaining count, so applying it
        // repeatedly does not subtract twice. The lower limit covers more stamps than photos: 10
        // in total with 12 decided gives 0.
        year.remaining = qMax(0, year.total - decided);
    }
    return progress;
}

// The year is a parameter because a PhotoMonth holds only its month number.
PhotoMonthScanProgress applyDecidedToMonths(
    PhotoMonthScanProgress progress, const QList<DecidedPhotoStamp>& stamps, int year)
{
    for (auto& month : progress.months) {
        const int decided
            = countDecidedInRange(stamps, startOfMonth(year, month.month), startOfNextMonth(year, month.month));
        month.remaining = qMax(0, month.total - decided);
    }
    return progress;
}

QString periodMonthKey(int year, int month)
{
    // Padded to two digits to match the keys of the last-opened map: 2024 and 3 give "2024-03".
    return QStringLiteral("%1-%2").arg(year).arg(month, 2, 10, QLatin1Char('0'));
}

std::optional<int> lastOpenedMonthInYear(int year, const QMap<QString, QDateTime>& lastOpened)
{
    std::optional<int> best;
    QDateTime bestTime;
    for (int month = 1; month <= 12; ++month) {
        const auto it = lastOpened.constFind(periodMonthKey(year, month));
        if (it == lastOpened.constEnd())
            continue;
        // Ascending months with >= let the later month win a tie.
        if (!best || *it >= bestTime) {
            best = month;
            bestTime = *it;
        }
    }
    return best;
}

LibraryYearScan::LibraryYearScan(PhotoLibraryService* library, DecidedCounter decided, QDateTime now, QObject* parent)
    : QObject(parent)
    , m_library(library)
    , m_decided(std::move(decided))
    , m_now(std::move(now))
{
}

void LibraryYearScan::start()
{
    fireAndForget("year scan", [this] { return run(); });
}

QCoro::Task<> LibraryYearScan::run()
{
    // Lives in the coroutine frame, so it can still be tested after a wait during which the scan
    // was destroyed.
    QPointer<LibraryYearScan> self(this);
    try {
        auto oldestTask = findOldestPhotoDate(m_library);
        const auto oldest = co_await oldestTask;
        if (!self || m_cancelled)
            co_return;
        PhotoYearScanProgress progress;
        if (oldest) {
            const int current = m_now.date().year();
            const int first = qMax(kFirstLibraryYear, oldest->date().year());
            // Limits the loop at both ends. With the oldest photo from 1985 and now in 2024, it
            // counts 2024 down to 1990. With an oldest date in 2030, last becomes 2024, so the
            // current year is still counted once.
            const int last = qMin(first, current);
            for (int y = current; y >= last; --y) {
                progress.scanningYear = y;
                // Written with this-> because the local variable hides the signal of the same
                // name.
                Q_EMIT this->progress(progress);
                const QDateTime start = startOfMonth(y, 1);
                const QDateTime end = startOfMonth(y + 1, 1);
                auto countTask = countPhotosInRange(m_library, start, end);
                const int count = co_await countTask;
                // Must follow each wait before any member is used; a cancelled scan ends here
                // without finished() or failed().
                if (!self || m_cancelled)
                    co_return;
                if (count > 0)
                    progress.years.append({y, count, qMax(0, count - m_decided(start, end))});
            }
        }
        // An empty scanningYear marks the end. A library without photos comes straight here and
        // reports an empty list.
        progress.scanningYear.reset();
        Q_EMIT this->progress(progress);
        Q_EMIT finished();
    } catch (...) {
        if (self && !m_cancelled)
            Q_EMIT failed(messageOf(std::current_exception()));
    }
}

LibraryMonthScan::LibraryMonthScan(
    PhotoLibraryService* library, DecidedCounter decided, int year, QDateTime now, QObject* parent)
    : QObject(parent)
    , m_library(library)
    , m_decided(std::move(decided))
    , m_year(year)
    , m_now(std::move(now))
{
}

void LibraryMonthScan::start()
{
    fireAndForget("month scan", [this] { return run(); });
}

QCoro::Task<> LibraryMonthScan::run()
{
    QPointer<LibraryMonthScan> self(this);
    try {
        const int currentYear = m_now.date().year();
        // A past year has 12 months to count, the current one stops at the present month, and a
        // future one has none. In June 2024 that gives 12 for 2023, 6 for 2024 and 0 for 2025,
        // which only sends the final empty progress and finished().
        const int months = m_year < currentYear ? 12 : m_year == currentYear ? m_now.date().month() : 0;
        PhotoMonthScanProgress progress;
        for (int m = 1; m <= months; ++m) {
            progress.scanningMonth = m;
            Q_EMIT this->progress(progress);
            const QDateTime start = startOfMonth(m_year, m);
            const QDateTime end = startOfNextMonth(m_year, m);
            auto countTask = countPhotosInRange(m_library, start, end);
            const int count = co_await countTask;
            if (!self || m_cancelled)
                co_return;
            // Months without photos are left out, so the position in the list is not the month
            // number.
            if (count > 0)
                progress.months.append({m, count, qMax(0, count - m_decided(start, end))});
        }
        progress.scanningMonth.reset();
        Q_EMIT this->progress(progress);
        Q_EMIT finished();
    } catch (...) {
        // An error that arrives after cancelling or destruction is dropped, as no one should hear
        // from the scan by then.
        if (self && !m_cancelled)
            Q_EMIT failed(messageOf(std::current_exception()));
    }
}

} // namespace velmora
