/*
 * Interface that answers the app's name and version as plain calls, without a task.
 */
#pragma once

#include <QObject>
#include <QString>

namespace velmora {

class PackageInfo : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual QString appName() const = 0;
    [[nodiscard]] virtual QString version() const = 0;
};

} // namespace velmora
