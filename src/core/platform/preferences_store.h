#pragma once

#include <QCoroTask>
#include <QObject>
#include <QVariant>

namespace velmora {

// Key-value preferences. A value written under a key is read back unchanged
// in a later run. An absent key reads as an invalid QVariant. Failures throw.
class PreferencesStore : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual QCoro::Task<QVariant> value(QString key) = 0;
    [[nodiscard]] virtual QCoro::Task<> setValue(QString key, QVariant value) = 0;
    [[nodiscard]] virtual QCoro::Task<> remove(QString key) = 0;
};

} // namespace velmora
