#pragma once

#include "core/platform/keychain_store.h"

namespace velmora {

// Tokens in the Secret Service through QtKeychain. No plain-file fallback:
// when the service is unavailable, every call throws.
class SecretServiceKeychain : public KeychainStore {
    Q_OBJECT
public:
    explicit SecretServiceKeychain(QString serviceName, QObject* parent = nullptr);
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    QString m_service;
};

} // namespace velmora
