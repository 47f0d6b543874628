#pragma once

#include "core/platform/persistent_access.h"

namespace velmora {

// Linux has no sandbox grants. A grant records the path with its device,
// inode, kind and birth time, so a target that was deleted or replaced no
// longer resolves.
class LinuxPersistentAccess : public PersistentAccess {
    Q_OBJECT
public:
    using PersistentAccess::PersistentAccess;
    QCoro::Task<QString> createGrant(QString path) override;
    QCoro::Task<QString> resolveGrant(QString grant) override;
    QCoro::Task<bool> startAccessing(QString path) override;

    // Synchronous cores of the calls above.
    [[nodiscard]] static QString makeGrant(const QString& path);
    [[nodiscard]] static QString resolve(const QString& grant);
};

} // namespace velmora
