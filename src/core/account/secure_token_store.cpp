/*
 * Keeps the tokens in the keychain together with the id of the installation that saved them. Both
 * reads go through readBound, which first lets installationMatches compare that id with the one in
 * the preferences and remove leftovers. The verdict is kept in m_installationMatches, so the
 * comparison is not repeated once it has succeeded.
 */
#include "core/account/secure_token_store.h"

#include "core/platform/keychain_store.h"
#include "core/utils/app_error.h"

#include <QDebug>

namespace velmora {

namespace {
QString key(const char* name)
{
    return QString::fromLatin1(name);
}
} // namespace

SecureTokenStore::SecureTokenStore(KeychainStore* keychain, PrefsInstallationIdStore installation)
    : m_keychain(keychain)
    , m_installation(std::move(installation))
{
}

// Called anew for each operation, because the keychain object may be destroyed between two awaits;
// the caller then gets a StateError.
KeychainStore& SecureTokenStore::keychain() const
{
    if (!m_keychain)
        throw StateError(QStringLiteral("キーリングを使えません"));
    return *m_keychain;
}

QCoro::Task<bool> SecureTokenStore::installationMatches()
{
    if (m_installationMatches)
        co_return *m_installationMatches;
    QString installationId;
    try {
        installationId = co_await m_installation.readOrCreate();
    } catch (const std::exception& e) {
        // Without an id nothing can be trusted, and nothing is deleted either.
        qWarning("installation id unavailable: %s", e.what());
        m_installationMatches = false;
        co_return false;
    }
    const std::optional<QString> bound = co_await keychain().read(key(kInstallationKey));
    // An absent binding also differs from the id, so tokens stored without one are removed as
    // well.
    if (bound != installationId) {
        co_await keychain().remove(key(kAccessKey));
        co_await keychain().remove(key(kRefreshKey));
        co_await keychain().remove(key(kLastUsernameKey));
    }
    // Set only after the removals, so if one throws, the next read starts over. True is right
    // after a mismatch too, since the old tokens are gone.
    m_installationMatches = true;
    co_return true;
}

QCoro::Task<std::optional<QString>> SecureTokenStore::readBound(QString name)
{
    const bool matches = co_await installationMatches();
    if (!matches)
        co_return std::nullopt;
    co_return co_await keychain().read(name);
}

QCoro::Task<std::optional<QString>> SecureTokenStore::readAccess()
{
    return readBound(key(kAccessKey));
}

QCoro::Task<std::optional<QString>> SecureTokenStore::readRefresh()
{
    return readBound(key(kRefreshKey));
}

QCoro::Task<> SecureTokenStore::save(AuthTokens tokens)
{
    co_await keychain().write(key(kAccessKey), tokens.access);
    co_await keychain().write(key(kRefreshKey), tokens.refresh);
    const QString installationId = co_await m_installation.readOrCreate();
    // The binding is written last: if a first save breaks off earlier, the tokens have no matching
    // id and a later store removes them on its first read.
    co_await keychain().write(key(kInstallationKey), installationId);
}

QCoro::Task<> SecureTokenStore::clear()
{
    // The last username and the binding stay; clearLastUsername removes the name separately.
    co_await keychain().remove(key(kAccessKey));
    co_await keychain().remove(key(kRefreshKey));
}

QCoro::Task<> SecureTokenStore::clearLastUsername()
{
    co_await keychain().remove(key(kLastUsernameKey));
}

} // namespace velmora
