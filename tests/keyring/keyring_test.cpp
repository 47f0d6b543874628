/*
 * Checks the keychain against a real secret service and against a session bus that leads nowhere.
 * The environment decides which tests run: the first two need VELMORA_KEYRING_HOME, the last an
 * unreachable bus address, and each skips itself otherwise. Besides the answers of the calls, the
 * tests search files on disk for the secrets, since a copy stored as text would not show in any
 * return value.
 */
#include "core/account/secure_token_store.h"
#include "core/utils/app_error.h"
#include "platform/secret_service_keychain.h"
#include "support/fake_platform.h"
#include "support/test_async.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {
const QString kService = QStringLiteral("velmora-test");

// True when any file under the folder holds the bytes as they are.
bool anyFileHolds(const QString& folder, const QByteArray& bytes)
{
    // Hidden and system files are left out by default, and subfolders too, so all are asked for
    // here.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A file that cannot be opened counts as not holding the bytes.
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(bytes))
            return true;
    }
    return false;
}

QString keyringHome()
{
    return qEnvironmentVariable("VELMORA_KEYRING_HOME");
}
} // namespace

TEST(SecretServiceKeychain, WritesReadsAndRemovesInTheRealKeyring)
{
    if (keyringHome().isEmpty())
        GTEST_SKIP() << "run through tests/keyring/run-in-keyring-session.sh";
    SecretServiceKeychain keychain(kService);
    const QString key = QStringLiteral("velmora.test.item");
    // Expects the item to be absent at the start; the test removes it again at the end, so it can
    // be repeated in the same keyring.
    EXPECT_EQ(await(keychain.read(key)), std::nullopt);
    await(keychain.write(key, QStringLiteral("first")));
    await(keychain.write(key, QStringLiteral("second")));
    // The second write must replace the first, not add another item beside it.
    EXPECT_EQ(await(keychain.read(key)), QStringLiteral("second"));
    await(keychain.remove(key));
    await(keychain.remove(key)); // absent: nothing to do
    EXPECT_EQ(await(keychain.read(key)), std::nullopt);
}

TEST(SecretServiceKeychain, TokensLiveOnlyInTheKeyringAndStayWithTheirInstallation)
{
    if (keyringHome().isEmpty())
        GTEST_SKIP() << "run through tests/keyring/run-in-keyring-session.sh";
    // Both tokens end in "keyring-only", which lets one search through the preferences catch
    // either of them.
    const QByteArray access = "access-6d1f0a7c-in-the-keyring-only";
    const QByteArray refresh = "refresh-2b9e44d1-in-the-keyring-only";
    SecretServiceKeychain keychain(kService);
    CallLog log;
    FakePreferences preferences(&log);
    {
        SecureTokenStore store(&keychain, PrefsInstallationIdStore(&preferences));
        await(store.save(AuthTokens{QString::fromLatin1(access), QString::fromLatin1(refresh), std::nullopt}));
    }
    {
        // A new store object over the same keychain and preferences: what it reads has to come
        // from them, not from the memory of the store that saved it.
        SecureTokenStore store(&keychain, PrefsInstallationIdStore(&preferences));
        EXPECT_EQ(await(store.readAccess()), QString::fromLatin1(access));
        EXPECT_EQ(await(store.readRefresh()), QString::fromLatin1(refresh));
    }
    // No file on disk holds a token as text: the keyring keeps them encrypted.
    EXPECT_FALSE(anyFileHolds(keyringHome(), access));
    EXPECT_FALSE(anyFileHolds(keyringHome(), refresh));
    for (const QVariant& value : preferences.values)
        EXPECT_FALSE(value.toString().contains(QLatin1String("keyring-only")));

    // A new installation (fresh preferences) drops what the keyring still holds.
    FakePreferences reinstalled(&log);
    SecureTokenStore store(&keychain, PrefsInstallationIdStore(&reinstalled));
    EXPECT_EQ(await(store.readAccess()), std::nullopt);
    // Asks the keychain directly, because the stale token must be deleted there and not just
    // withheld by the store. Only the access token was read above, yet the refresh token has to be
    // gone as well.
    EXPECT_EQ(await(keychain.read(QStringLiteral("velmora.auth.refresh"))), std::nullopt);
}

// Run with DBUS_SESSION_BUS_ADDRESS pointing at nothing.
TEST(KeychainAbsent, EveryCallFailsAndNothingIsWrittenInstead)
{
    if (!qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").contains(QLatin1String("/nonexistent/")))
        GTEST_SKIP() << "needs a session bus address that leads nowhere";
    const QString home = qEnvironmentVariable("HOME");
    SecretServiceKeychain keychain(kService);
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(
        await(keychain.write(QStringLiteral("velmora.auth.access"), QStringLiteral("plain-fallback-probe")), 60000),
        StateError);
    EXPECT_THROW(await(keychain.read(QStringLiteral("velmora.auth.access")), 60000), StateError);
    // The write and the read together must fail in under 60000 ms, so a call that hangs is not
    // taken for a clean failure.
    EXPECT_LT(clock.elapsed(), 60000);
    // Searches the home folder for the value of the failed write, which a fallback to a plain file
    // would have left there.
    EXPECT_FALSE(anyFileHolds(home, "plain-fallback-probe"));
}
