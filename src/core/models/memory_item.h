#pragma once

#include "core/database/row_records.h"
#include "core/models/detail_layout.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace velmora {

enum class WebPublishState { notSelected, pending, published };

// Not selected unless chosen; published once the service confirmed the upload.
[[nodiscard]] WebPublishState webPublishStateOf(
    const std::optional<QString>& remoteUrl, const QString& syncState, bool webSelected);

struct MemoryPhoto {
    qint64 id = 0;
    std::optional<QString> assetId;
    std::optional<QString> localPath;
    std::optional<QDateTime> takenAt;
    std::optional<qint64> width;
    std::optional<qint64> height;
    QDateTime createdAt;
    WebPublishState publishState = WebPublishState::notSelected;
    std::optional<QDateTime> relinkedAt;
    qint64 rotation = 0;
    std::optional<DetailLayout> detailLayout;

    // Width ÷ height after the rotation; nothing without a positive size.
    [[nodiscard]] std::optional<double> effectiveAspectRatio() const;
    bool operator==(const MemoryPhoto&) const = default;
};

struct MemoryMeaning {
    qint64 id = 0;
    QString body;
    QString mood; // a mood key, or "" for none
    QDateTime createdAt;
    std::optional<qint64> stickyColor;
    bool operator==(const MemoryMeaning&) const = default;
};

// A photo with its meanings, oldest first.
struct MemoryItem {
    MemoryPhoto photo;
    QList<MemoryMeaning> meanings;

    [[nodiscard]] std::optional<MemoryMeaning> latestMeaningOrNull() const;
    [[nodiscard]] bool hasMood(const QString& key) const;
    bool operator==(const MemoryItem&) const = default;
};

// Newest effective date (taken, else created) first; ties: larger photo id first.
// Answers true when a comes before b.
[[nodiscard]] bool compareMemoryItemDesc(const MemoryItem& a, const MemoryItem& b);

// The most recently written meaning with its photo.
struct LatestMemoryPreview {
    MemoryPhoto photo;
    MemoryMeaning meaning;
    bool operator==(const LatestMemoryPreview&) const = default;
};

// Raw rows of a photo and its meanings, as the export reads them.
struct PhotoWithAllMeanings {
    Photo photo;
    QList<Meaning> meanings;
    bool operator==(const PhotoWithAllMeanings&) const = default;
};

[[nodiscard]] MemoryPhoto memoryPhotoFrom(const Photo& row);
[[nodiscard]] MemoryMeaning memoryMeaningFrom(const Meaning& row);

} // namespace velmora
