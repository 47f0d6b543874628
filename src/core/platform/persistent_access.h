#pragma once

#include <QCoroTask>
#include <QObject>

namespace velmora {

// The operating system's persistent access grants for user-picked files and
// folders. Paths passed in are absolute.
class PersistentAccess : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Grant data as text; throws when no grant can be made for the path.
    [[nodiscard]] virtual QCoro::Task<QString> createGrant(QString path) = 0;
    // The path the grant points to; throws when it is stale or the target is gone.
    [[nodiscard]] virtual QCoro::Task<QString> resolveGrant(QString grant) = 0;
    // True when the path (and everything below it) may be read for the rest of the run.
    [[nodiscard]] virtual QCoro::Task<bool> startAccessing(QString path) = 0;
};

} // namespace velmora
