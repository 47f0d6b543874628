#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace velmora {

// One record per table row, every column under its camel-case name. Times are
// local date-times (stored as epoch seconds), truth values booleans, nullable
// columns optional.

struct Photo {
    std::optional<QString> detailLayout;
    qint64 id = 0;
    std::optional<qint64> serverId;
    QString clientPhotoId;
    std::optional<QString> assetId;
    std::optional<QString> localPath;
    std::optional<QString> remoteUrl;
    std::optional<QDateTime> takenAt;
    std::optional<QString> title;
    std::optional<qint64> width;
    std::optional<qint64> height;
    qint64 rotation = 0;
    std::optional<QDateTime> relinkedAt;
    QString syncState;
    std::optional<QDateTime> uploadedAt;
    bool webSelected = false;
    QDateTime createdAt;
    bool operator==(const Photo&) const = default;
};

struct Meaning {
    std::optional<qint64> stickyColor;
    qint64 id = 0;
    qint64 photoId = 0;
    std::optional<qint64> serverId;
    QString clientMemoryId;
    QString body;
    QString mood;
    QDateTime createdAt;
    QDateTime updatedAt;
    bool operator==(const Meaning&) const = default;
};

struct MonthlyBookPreference {
    qint64 id = 0;
    qint64 year = 0;
    qint64 month = 0;
    qint64 coverPhotoId = 0;
    QDateTime createdAt;
    QDateTime updatedAt;
    bool operator==(const MonthlyBookPreference&) const = default;
};

struct PassedPhoto {
    qint64 id = 0;
    std::optional<QString> assetId;
    std::optional<QString> localPath;
    std::optional<QDateTime> takenAt;
    QDateTime passedAt;
    QDateTime createdAt;
    bool operator==(const PassedPhoto&) const = default;
};

struct UserSetting {
    qint64 id = 0;
    QString key;
    QString value;
    QDateTime updatedAt;
    bool operator==(const UserSetting&) const = default;
};

struct PeriodVisitStatusData {
    qint64 id = 0;
    qint64 year = 0;
    qint64 month = 0;
    QString status;
    QDateTime visitedAt;
    QDateTime updatedAt;
    bool operator==(const PeriodVisitStatusData&) const = default;
};

struct CustomBookRow {
    qint64 id = 0;
    QString clientBookId;
    bool webSelected = false;
    std::optional<qint64> serverId;
    QString title;
    std::optional<qint64> coverPhotoId;
    QDateTime createdAt;
    QDateTime updatedAt;
    bool operator==(const CustomBookRow&) const = default;
};

struct CustomBookPhoto {
    qint64 bookId = 0;
    qint64 photoId = 0;
    QDateTime addedAt;
    bool operator==(const CustomBookPhoto&) const = default;
};

} // namespace velmora
