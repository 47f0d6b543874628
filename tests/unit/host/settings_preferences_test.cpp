#include "platform/settings_preferences.h"
#include "support/file_modes.h"
#include "support/temp_files.h"
#include "support/test_async.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

// What one run stores, the next run reads back with the same meaning: the INI
// file keeps values as text, so types are checked through a fresh instance.
TEST(SettingsPreferences, ValuesSurviveARestart)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("velmora.ini"));
    const QStringList folders{QStringLiteral("/home/me/写真"), QStringLiteral("/media/usb/旅行 2024")};
    {
        SettingsPreferences prefs(ini, nullptr);
        await(prefs.setValue(QStringLiteral("onboarding_complete"), true));
        await(prefs.setValue(QStringLiteral("detail_layout"), QStringLiteral("letter")));
        await(prefs.setValue(QStringLiteral("count"), 42));
        await(prefs.setValue(QStringLiteral("folders"), folders));
        await(prefs.setValue(QStringLiteral("gone"), QStringLiteral("x")));
        await(prefs.remove(QStringLiteral("gone")));
    }
    SettingsPreferences again(ini, nullptr);
    EXPECT_TRUE(await(again.value(QStringLiteral("onboarding_complete"))).toBool());
    EXPECT_EQ(await(again.value(QStringLiteral("detail_layout"))).toString(), QStringLiteral("letter"));
    EXPECT_EQ(await(again.value(QStringLiteral("count"))).toInt(), 42);
    EXPECT_EQ(await(again.value(QStringLiteral("folders"))).toStringList(), folders);
    EXPECT_FALSE(await(again.value(QStringLiteral("gone"))).isValid());
    EXPECT_FALSE(await(again.value(QStringLiteral("never_set"))).isValid());
}

// A preference that cannot be written is an error the caller hears of.
TEST(SettingsPreferences, UnwritableFileIsAnError)
{
    QTemporaryDir dir;
    // Nobody, root included, can make a folder under a plain file.
    writeFile(dir.filePath(QStringLiteral("config")));
    SettingsPreferences prefs(dir.filePath(QStringLiteral("config/velmora.ini")), nullptr);
    EXPECT_ANY_THROW(await(prefs.setValue(QStringLiteral("onboarding_complete"), true)));
}

// The preferences are the user's alone whatever the umask: the file QSettings
// makes, the folder made for it, and a file an older version left readable.
TEST(SettingsPreferences, FileAndFolderAreTheUsersAlone)
{
    PermissiveUmask umask;
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(base));
    const QString ini = base + QStringLiteral("/velmora/velmora.ini");
    {
        SettingsPreferences prefs(ini, nullptr);
        await(prefs.setValue(QStringLiteral("onboarding_complete"), true));
    }
    EXPECT_EQ(modeOf(ini), 0600);
    EXPECT_EQ(modeOf(base + QStringLiteral("/velmora")), 0700);
    EXPECT_EQ(modeOf(base), 0755) << "a folder that was there is not ours to change";

    const QString old = writeFile(dir.filePath(QStringLiteral("old.ini")), QByteArray("[General]\na=1\n"));
    ASSERT_EQ(modeOf(old), 0644);
    SettingsPreferences prefs(old, nullptr);
    await(prefs.setValue(QStringLiteral("installation_id"), QStringLiteral("x")));
    EXPECT_EQ(modeOf(old), 0600);
}
