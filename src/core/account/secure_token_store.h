#pragma once

#include "core/account/installation_id.h"
#include "core/account/token_store.h"

#include <QPointer>

namespace velmora {

class KeychainStore;

// Tokens in the keychain, bound to this installation: the first read drops
// tokens an earlier installation left behind (the keychain outlives a removal
// of the app, the preferences do not).
class SecureTokenStore : public TokenStore {
public:
    static constexpr char kAccessKey[] = "velmora.auth.access";
    static constexpr char kRefreshKey[] = "velmora.auth.refresh";
    static constexpr char kInstallationKey[] = "velmora.auth.installation";
    static constexpr char kLastUsernameKey[] = "velmora.auth.last_username";

    SecureTokenStore(KeychainStore* keychain, PrefsInstallationIdStore installation);

    QCoro::Task<std::optional<QString>> readAccess() override;
    QCoro::Task<std::optional<QString>> readRefresh() override;
    QCoro::Task<> save(AuthTokens tokens) override;
    QCoro::Task<> clear() override;
    QCoro::Task<> clearLastUsername() override;

private:
    [[nodiscard]] KeychainStore& keychain() const;
    [[nodiscard]] QCoro::Task<std::optional<QString>> readBound(QString key);
    // Once per store; a keychain failure is not remembered, so the next read asks again.
    [[nodiscard]] QCoro::Task<bool> installationMatches();

    QPointer<KeychainStore> m_keychain;
    PrefsInstallationIdStore m_installation;
    std::optional<bool> m_installationMatches;
};

} // namespace velmora
