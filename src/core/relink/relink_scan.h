#pragma once

#include "core/photo/photo_metadata_readers.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

namespace velmora {

// The most files a relink looks at, so it never walks an unbounded tree.
inline constexpr int kRelinkScanFileCap = 20000;

struct FoundFile {
    QString path;
    std::optional<QDateTime> photoTime; // EXIF time from 1990 on, else the modification time
    std::optional<QDateTime> modifiedAt;
    int width = 0; // 0 or less when unreadable
    int height = 0;
    bool operator==(const FoundFile&) const = default;
};

struct RelinkScanReport {
    bool complete = true; // false when the file cap stopped the listing
    int unreadable = 0;
    bool operator==(const RelinkScanReport&) const = default;
};

struct RelinkScanResult {
    QList<FoundFile> files; // in listing order
    bool foundAnyImage = false;
    RelinkScanReport report;
};

// Answers, in order, the facts of each path.
using PhotoFactsReader = std::function<QList<PhotoFileFacts>(const QStringList& paths)>;

// Reads the facts of the paths over every core; stops early (with empty
// facts) once cancelled.
[[nodiscard]] QList<PhotoFileFacts> readPhotoFactsSync(
    const QStringList& paths, const std::atomic<bool>* cancelled = nullptr);

// Lists the folder recursively (links never followed) and measures what it
// keeps. Blocks: run it on a worker.
[[nodiscard]] RelinkScanResult scanFolderForRelink(
    const QString& folder, const PhotoFactsReader& readFacts, const std::atomic<bool>& cancelled);

} // namespace velmora
