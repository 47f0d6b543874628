#pragma once

#include "core/platform/bookmark_facility.h"

namespace velmora {

// Linux has no sandbox grants. A bookmark records the path with its device,
// inode, kind and birth time, so a target that was deleted or replaced no
// longer resolves.
class LinuxBookmarkFacility : public BookmarkFacility {
    Q_OBJECT
public:
    using BookmarkFacility::BookmarkFacility;
    QCoro::Task<QString> createBookmark(QString path) override;
    QCoro::Task<QString> resolveBookmark(QString bookmark) override;
    QCoro::Task<bool> startAccessing(QString path) override;

    // Synchronous cores of the calls above.
    [[nodiscard]] static QString makeBookmark(const QString& path);
    [[nodiscard]] static QString resolve(const QString& bookmark);
};

} // namespace velmora
