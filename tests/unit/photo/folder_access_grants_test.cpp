/*
 * Checks how folder access grants are stored, replaced and restored: first with the plain map
 * functions, then through the service with fakes, and last with the Linux facility on real files.
 * The map from path to grant lives as JSON text under one preference key. Persisting creates a
 * grant and puts it into that map; restoring resolves each grant, starts access for those that
 * resolve and drops the rest. The fakes share one call log, and the fake grant for a path is "bm:"
 * plus that path, so expected values can be written by hand.
 */
#include "core/photo/folder_access_grants.h"
#include "core/utils/app_error.h"
#include "platform/linux_persistent_access.h"
#include "platform/settings_preferences.h"
#include "support/fake_platform.h"
#include "support/temp_files.h"
#include "support/test_async.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {
const QString kKey = QString::fromLatin1(kFolderAccessGrantsKey);

// Member order counts in every comparison made with this, because a GrantMap is an ordered list of
// pairs.
GrantMap map(std::initializer_list<QPair<QString, QString>> members)
{
    return GrantMap(members);
}

class FolderAccessGrantsTest : public ::testing::Test {
protected:
    // Declaration order matters: both fakes take the address of the log, and the service takes the
    // addresses of both fakes. Members are built from top to bottom and destroyed in reverse.
    CallLog log;
    FakePersistentAccess facility{&log};
    FakePreferences prefs{&log};
    FolderAccessGrants service{&facility, &prefs};

    // Decodes the text held in the preferences at this moment, so a test sees what was really
    // stored. A missing key gives an empty string, which decodes to an empty map.
    GrantMap stored() const { return decodeGrantMap(prefs.values.value(kKey).toString()); }
};
} // namespace

TEST(DecodeGrantMap, AnythingButAnObjectIsEmpty)
{
    for (const char* text : {"", "   ", "not json", "{", "[1,2]", "\"text\"", "42", "null", "{\"a\":1,}"})
        EXPECT_TRUE(decodeGrantMap(QString::fromUtf8(text)).isEmpty()) << text;
    // The keys are deliberately out of alphabetical order. A QJsonObject would hand them back
    // sorted as /a, /b-style keys, so this fails if the decoder loses the order of the text.
    EXPECT_EQ(decodeGrantMap(QStringLiteral("{\"/z\":\"b1\",\"/a\":\"b2\",\"/m\":\"b3\"}")),
        map({{"/z", "b1"}, {"/a", "b2"}, {"/m", "b3"}}));
    // A member whose value is not a string is kept, with the value turned into its compact JSON
    // text: 12 becomes "12" and the nested object becomes {"k":[1]}.
    EXPECT_EQ(decodeGrantMap(QStringLiteral("{\"/n\":12,\"/t\":true,\"/o\":{\"k\":[1]},\"/x\":null}")),
        map({{"/n", "12"}, {"/t", "true"}, {"/o", "{\"k\":[1]}"}, {"/x", "null"}}));
    // Quotes, a comma, a line break, a backslash and non-ASCII letters must all survive encoding
    // and decoding.
    const GrantMap unicode = map({{QStringLiteral("/写真/夏, \"海\""), QStringLiteral("data\n\\")}});
    EXPECT_EQ(decodeGrantMap(encodeGrantMap(unicode)), unicode);
}

TEST(UpsertGrant, ReplacesInPlaceOrAppends)
{
    const GrantMap original = map({{"/a", "1"}, {"/b", "2"}, {"/c", "3"}});
    EXPECT_EQ(upsertGrant(original, "/b", "9"), map({{"/a", "1"}, {"/b", "9"}, {"/c", "3"}}));
    EXPECT_EQ(upsertGrant(original, "/d", "4"), map({{"/a", "1"}, {"/b", "2"}, {"/c", "3"}, {"/d", "4"}}));
    EXPECT_EQ(upsertGrant(original, "/B", "4").size(), 4); // paths are compared exactly
    // The upsert returns a changed copy; the map passed in keeps its three members.
    EXPECT_EQ(original.size(), 3);
}

TEST(ReconcileGrants, KeepsOnlyGrantedMembersInOrder)
{
    QStringList calls;
    int running = 0;
    const GrantMap result = await(reconcileGrants(map({{"/ok1", "a"}, {"/no", "b"}, {"/throws", "c"}, {"/ok2", "d"}}),
        [&](QString path, QString grant) -> QCoro::Task<bool> {
            EXPECT_EQ(running++, 0); // one after another
            calls << path + QLatin1Char('=') + grant;
            // Counted down before the throw below, so that the call for /ok2 still finds the
            // counter at 0.
            running--;
            if (path == QLatin1String("/throws"))
                throw StateError(QStringLiteral("stale"));
            co_return path.startsWith(QLatin1String("/ok"));
        }));
    // A check that throws counts the same as one that answers false, and it does not stop the
    // walk: /ok2 comes after /throws and is still asked and kept.
    EXPECT_EQ(result, map({{"/ok1", "a"}, {"/ok2", "d"}}));
    EXPECT_EQ(calls, QStringList({"/ok1=a", "/no=b", "/throws=c", "/ok2=d"}));
}

TEST_F(FolderAccessGrantsTest, PersistTwiceKeepsOneMemberWithTheNewerGrant)
{
    await(service.persistAccess(QStringLiteral("/photos/2023")));
    await(service.persistAccess(QStringLiteral("/photos/2024")));
    // The fake makes the same grant for the same path each time, so a different text is planted
    // here. Without it the second persist could do nothing and the test would still pass.
    prefs.values[kKey] = encodeGrantMap(upsertGrant(stored(), "/photos/2023", "old"));
    await(service.persistAccess(QStringLiteral("/photos/2023")));
    EXPECT_EQ(stored(), map({{"/photos/2023", "bm:/photos/2023"}, {"/photos/2024", "bm:/photos/2024"}}));
}

TEST_F(FolderAccessGrantsTest, PersistMakesThePathAbsoluteButStoresItAsPicked)
{
    await(service.persistAccess(QStringLiteral("relative/dir")));
    const QString absolute = QDir::current().absoluteFilePath(QStringLiteral("relative/dir"));
    EXPECT_TRUE(log.contains(QStringLiteral("grant.create ") + absolute));
    // The key stays the relative path as it was passed in, while the grant is made for the
    // absolute one. Code that looks up a member must therefore use the picked spelling.
    EXPECT_EQ(stored(), map({{"relative/dir", "bm:" + absolute}}));
    EXPECT_FALSE(log.contains(QStringLiteral("grant.start"))); // access comes from the picker
}

TEST_F(FolderAccessGrantsTest, NonJsonValueIsReplacedByOneMemberObject)
{
    prefs.values[kKey] = QStringLiteral("garbage{");
    await(service.persistAccess(QStringLiteral("/p")));
    // Unreadable text counts as an empty map, so the new grant becomes its only member. The raw
    // string is compared, which also fixes the compact form of the JSON.
    EXPECT_EQ(prefs.values[kKey].toString(), QStringLiteral("{\"/p\":\"bm:/p\"}"));
}

TEST_F(FolderAccessGrantsTest, PersistFailuresAreSwallowed)
{
    facility.refuseCreate = true;
    EXPECT_NO_THROW(await(service.persistAccess(QStringLiteral("/p"))));
    // With no grant created, the preferences must not be written at all.
    EXPECT_EQ(prefs.writes, 0);
    // Creation has to work again, or the second call would stop before it reached the failing
    // preferences.
    facility.refuseCreate = false;
    prefs.failing = true;
    EXPECT_NO_THROW(await(service.persistAccess(QStringLiteral("/p"))));
}

TEST_F(FolderAccessGrantsTest, RestoreDropsStaleMembersOnce)
{
    prefs.values[kKey] = encodeGrantMap(map({{"/a", "bm:/a"}, {"/b", "bm:/b"}, {"/c", "bm:/c"}}));
    facility.gone << QStringLiteral("/b");
    await(service.restoreAll());
    EXPECT_EQ(stored(), map({{"/a", "bm:/a"}, {"/c", "bm:/c"}}));
    // One write covers the whole pass, however many members are dropped. Planting the map directly
    // in the fake's values does not count as a write.
    EXPECT_EQ(prefs.writes, 1);
    EXPECT_TRUE(log.contains(QStringLiteral("grant.start /a")));
    EXPECT_TRUE(log.contains(QStringLiteral("grant.start /c")));
    // Resolving follows the grant, not the stored name.
    prefs.values[kKey] = encodeGrantMap(map({{"/name", "bm:/target"}}));
    // The key says /name but the grant leads to /target, and access is started on the path that
    // resolving returned.
    await(service.restoreAll());
    EXPECT_TRUE(log.contains(QStringLiteral("grant.start /target")));
}

TEST_F(FolderAccessGrantsTest, RestoreLeavesAHealthyOrEmptyMapUntouched)
{
    await(service.restoreAll());
    EXPECT_FALSE(log.contains(QStringLiteral("grant.")));
    prefs.values[kKey] = QStringLiteral("not json");
    // Restoring leaves unreadable text in place, unlike persisting, which replaces it.
    await(service.restoreAll());
    EXPECT_EQ(prefs.writes, 0);
    prefs.values[kKey] = encodeGrantMap(map({{"/a", "bm:/a"}, {"/b", "bm:/b"}, {"/c", "bm:/c"}}));
    await(service.restoreAll());
    // All three grants resolve, so the map is unchanged and is not written back.
    EXPECT_EQ(prefs.writes, 0);
    // A facility that raises counts as a refusal: those members are dropped.
    facility.throwOnResolve = true;
    await(service.restoreAll());
    EXPECT_TRUE(stored().isEmpty());
}

namespace {
class LinuxGrants : public ::testing::Test {
protected:
    // Creates a real one-byte file, or a folder with any missing parents, and returns its full
    // path. Calling it again after a removal puts a new object under the same name.
    QString make(const QString& name, bool folder = false)
    {
        const QString path = m_dir.filePath(name);
        if (folder) {
            EXPECT_TRUE(QDir().mkpath(path));
        } else {
            writeFile(path, "x");
        }
        return path;
    }
    QTemporaryDir m_dir;
};
} // namespace

TEST_F(LinuxGrants, ResolvesItsOwnTargetOnly)
{
    const QString file = make(QStringLiteral("a.jpg"));
    const QString folder = make(QStringLiteral("album"), true);
    LinuxPersistentAccess facility;
    const QString fileGrant = await(facility.createGrant(file));
    const QString folderGrant = await(facility.createGrant(folder));
    EXPECT_EQ(await(facility.resolveGrant(fileGrant)), file);
    EXPECT_EQ(await(facility.resolveGrant(folderGrant)), folder);
    EXPECT_TRUE(await(facility.startAccessing(folder)));
    // New files inside a folder do not make its grant stale.
    make(QStringLiteral("album/new.jpg"));
    // Adding an entry changes the folder's modification time, so a grant that depended on that
    // time would fail here.
    EXPECT_EQ(await(facility.resolveGrant(folderGrant)), folder);

    // A grant can only be made for something that exists. Resolving text that names no path also
    // throws, where decodeGrantMap would quietly give an empty result.
    EXPECT_THROW(await(facility.createGrant(m_dir.filePath(QStringLiteral("missing")))), StateError);
    for (const char* junk : {"", "{}", "not json", "{\"path\":\"\"}"})
        EXPECT_THROW(await(facility.resolveGrant(QString::fromUtf8(junk))), StateError) << junk;
}

TEST_F(LinuxGrants, DeletedOrReplacedTargetNoLongerResolves)
{
    LinuxPersistentAccess facility;
    const QString deleted = make(QStringLiteral("deleted.jpg"));
    const QString deletedGrant = LinuxPersistentAccess::makeGrant(deleted);
    QFile::remove(deleted);
    EXPECT_THROW(LinuxPersistentAccess::resolve(deletedGrant), StateError);

    // Replaced in place, many times over so that a recycled inode number shows up too.
    for (int round = 0; round < 20; ++round) {
        const QString path = make(QStringLiteral("replaced.jpg"));
        const QString grant = LinuxPersistentAccess::makeGrant(path);
        QFile::remove(path);
        make(QStringLiteral("replaced.jpg"));
        // The new file has the same path and the same content as the old one, so neither is enough
        // to match a grant to its target.
        EXPECT_THROW(LinuxPersistentAccess::resolve(grant), StateError) << round;
        QFile::remove(path);
    }

    // A folder replaced by a file of the same name.
    const QString folder = make(QStringLiteral("was_folder"), true);
    const QString folderGrant = LinuxPersistentAccess::makeGrant(folder);
    // This removes only an empty folder, which is why nothing is put inside it first.
    QDir().rmdir(folder);
    make(QStringLiteral("was_folder"));
    EXPECT_THROW(LinuxPersistentAccess::resolve(folderGrant), StateError);
}

TEST_F(LinuxGrants, GrantsSurviveARestartThroughRealPreferences)
{
    const QString ini = m_dir.filePath(QStringLiteral("prefs.ini"));
    // The comma, quotes and non-ASCII letters have to pass through both the JSON text and the ini
    // file.
    const QString keep = make(QStringLiteral("写真, \"夏\""), true);
    const QString lose = make(QStringLiteral("lose"), true);
    LinuxPersistentAccess facility;
    {
        // The block ends the life of this first pair of objects before the second is made, so the
        // grants can reach the second only through the ini path.
        SettingsPreferences prefs(ini, nullptr);
        FolderAccessGrants service(&facility, &prefs);
        await(service.persistAccess(keep));
        await(service.persistAccess(lose));
    }
    QDir(lose).removeRecursively();
    SettingsPreferences prefs(ini, nullptr);
    // The temporary service lives until the end of the full expression, and so until await has
    // finished with it.
    await(FolderAccessGrants(&facility, &prefs).restoreAll());
    const GrantMap survivors = decodeGrantMap(await(prefs.value(kKey)).toString());
    ASSERT_EQ(survivors.size(), 1);
    EXPECT_EQ(survivors[0].first, keep);
}
