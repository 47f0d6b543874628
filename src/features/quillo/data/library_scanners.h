#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <functional>
#include <optional>

namespace velmora {

class PhotoLibraryService;

struct PhotoYear {
    int year = 0;
    int total = 0;
    int remaining = 0;
    friend bool operator==(const PhotoYear&, const PhotoYear&) = default;
};

struct PhotoMonth {
    int month = 0;
    int total = 0;
    int remaining = 0;
    friend bool operator==(const PhotoMonth&, const PhotoMonth&) = default;
};

// Years found so far (newest first) and the year being counted now.
struct PhotoYearScanProgress {
    QList<PhotoYear> years;
    std::optional<int> scanningYear;
    friend bool operator==(const PhotoYearScanProgress&, const PhotoYearScanProgress&) = default;
};

// Months found so far (January first) and the month being counted now.
struct PhotoMonthScanProgress {
    QList<PhotoMonth> months;
    std::optional<int> scanningMonth;
    friend bool operator==(const PhotoMonthScanProgress&, const PhotoMonthScanProgress&) = default;
};

// A decided library photo.
struct DecidedPhotoStamp {
    QString assetId;
    QDateTime takenAt;
    friend bool operator==(const DecidedPhotoStamp&, const DecidedPhotoStamp&) = default;
};

struct DecidedAssetStamp;
[[nodiscard]] QList<DecidedPhotoStamp> decidedPhotoStampsFrom(const QList<DecidedAssetStamp>& rows);

using DecidedCounter = std::function<int(const QDateTime& start, const QDateTime& end)>;

// Stamps whose takenAt lies in [start, end).
[[nodiscard]] int countDecidedInRange(
    const QList<DecidedPhotoStamp>& stamps, const QDateTime& start, const QDateTime& end);
[[nodiscard]] DecidedCounter decidedCounterFor(QList<DecidedPhotoStamp> stamps);
// Remaining counts recomputed from the stamps; totals and the scanning marker kept.
[[nodiscard]] PhotoYearScanProgress applyDecidedToYears(
    PhotoYearScanProgress progress, const QList<DecidedPhotoStamp>& stamps);
[[nodiscard]] PhotoMonthScanProgress applyDecidedToMonths(
    PhotoMonthScanProgress progress, const QList<DecidedPhotoStamp>& stamps, int year);

// The month of the year opened last (later month on equal times); keys are "YYYY-MM".
[[nodiscard]] std::optional<int> lastOpenedMonthInYear(int year, const QMap<QString, QDateTime>& lastOpened);
[[nodiscard]] QString periodMonthKey(int year, int month);

inline constexpr int kFirstLibraryYear = 1990;

// Counts the library's photos year by year, newest first, reporting progress
// before each year; then a final progress without a scanning year.
class LibraryYearScan : public QObject {
    Q_OBJECT
public:
    LibraryYearScan(PhotoLibraryService* library, DecidedCounter decided, QDateTime now, QObject* parent = nullptr);
    void start();
    void cancel() { m_cancelled = true; }

Q_SIGNALS:
    void progress(const velmora::PhotoYearScanProgress& progress);
    void finished();
    void failed(const QString& message);

private:
    QCoro::Task<> run();
    PhotoLibraryService* m_library;
    DecidedCounter m_decided;
    QDateTime m_now;
    bool m_cancelled = false;
};

// Counts the months of one year, January first, up to the current month.
class LibraryMonthScan : public QObject {
    Q_OBJECT
public:
    LibraryMonthScan(
        PhotoLibraryService* library, DecidedCounter decided, int year, QDateTime now, QObject* parent = nullptr);
    void start();
    void cancel() { m_cancelled = true; }

Q_SIGNALS:
    void progress(const velmora::PhotoMonthScanProgress& progress);
    void finished();
    void failed(const QString& message);

private:
    QCoro::Task<> run();
    PhotoLibraryService* m_library;
    DecidedCounter m_decided;
    int m_year;
    QDateTime m_now;
    bool m_cancelled = false;
};

} // namespace velmora
