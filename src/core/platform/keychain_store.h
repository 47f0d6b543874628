#pragma once

#include <QCoroTask>
#include <QObject>
#include <optional>

namespace velmora {

// Secure key-value store for tokens. Failures throw KeychainError; a missing
// item reads as nothing. Never falls back to a plain file.
class KeychainStore : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    [[nodiscard]] virtual QCoro::Task<> write(QString key, QString value) = 0;
    [[nodiscard]] virtual QCoro::Task<> remove(QString key) = 0;
};

} // namespace velmora
