/*
 * Loads a month of passed photos into a session from passes stored in a fixture database and image
 * files in a temporary folder. A pass whose file is gone drops out; if none is left, the empty
 * reason tells that case from a month with no passes. The stored taken time orders the photos, and
 * the file's own time steps in where none was stored.
 */
#include "core/database/daos/passed_photos_dao.h"
#include "core/files/photo_source_key.h"
#include "core/navigation/quillo_route_args.h"
#include "features/quillo/data/passed_session_loader.h"
#include "features/quillo/data/quillo_store_calls.h"
#include "support/database_fixture.h"
#include "support/photo_files.h"

#include <QTemporaryDir>

using namespace velmora;
using namespace velmora::testing;

namespace {

class PassedSessionTest : public DatabaseTest {
protected:
    static QuilloRouteArgs march2024() { return {QuilloMode::Passed, std::nullopt, 2024, 3}; }
    static QDateTime inMarch(int day) { return QDateTime(QDate(2024, 3, day), QTime(9, 0), Qt::LocalTime); }
    void pass(const QString& path, const QDateTime& takenAt)
    {
        await(m_db->passedPhotosDao().passPhoto(LocalPathSourceKey{path}, takenAt));
    }
    QTemporaryDir m_files;
};

TEST_F(PassedSessionTest, EmptyReasonsTellMissingFilesFromNothing)
{
    QuilloSessionState none = await(loadDesktopPassedSession(march2024(), *m_db));
    EXPECT_EQ(none.status, QuilloSessionStatus::Empty);
    // Nothing was passed yet, so no file can be missing.
    EXPECT_EQ(none.emptyReason, QuilloEmptyReason::NoAvailablePhotos);

    pass(m_files.filePath(QStringLiteral("gone1.jpg")), inMarch(2));
    pass(m_files.filePath(QStringLiteral("gone2.jpg")), inMarch(3));
    // A library photo has no path to look for; it does not change the reason either.
    await(m_db->passedPhotosDao().passPhoto(AssetSourceKey{QStringLiteral("lib-1")}, inMarch(4)));
    QuilloSessionState missing = await(loadDesktopPassedSession(march2024(), *m_db));
    EXPECT_EQ(missing.status, QuilloSessionStatus::Empty);
    EXPECT_EQ(missing.emptyReason, QuilloEmptyReason::MissingFiles);
    EXPECT_TRUE(missing.photos.isEmpty());
}

TEST_F(PassedSessionTest, ExistingFilesComeBackInSessionOrder)
{
    // Both files get the same file time, so it cannot decide the order below.
    const QDateTime modified = inMarch(20);
    const QString late = m_files.filePath(QStringLiteral("late.png"));
    const QString early = m_files.filePath(QStringLiteral("early.png"));
    const QString gone = m_files.filePath(QStringLiteral("gone.png"));
    writeTestImage(late, 30, 20, "PNG", modified);
    writeTestImage(early, 12, 10, "PNG", modified);
    pass(late, inMarch(10));
    pass(early, inMarch(5));
    // Day 6 lies between the two others, and late was passed before early: the gap closes and
    // passing order does not count.
    pass(gone, inMarch(6));
    const QuilloSessionState state = await(loadDesktopPassedSession(march2024(), *m_db));
    ASSERT_EQ(state.status, QuilloSessionStatus::Ready);
    EXPECT_FALSE(state.emptyReason.has_value());
    ASSERT_EQ(state.photos.size(), 2);
    EXPECT_EQ(state.photos[0].photo.localPath, early);
    EXPECT_EQ(state.photos[0].takenAt, inMarch(5));
    EXPECT_EQ(state.photos[0].photo.title, QStringLiteral("early.png"));
    // The pass carried no size, so 12 was read from the image file.
    EXPECT_EQ(state.photos[0].photo.width, 12);
    EXPECT_EQ(state.photos[1].photo.localPath, late);
    EXPECT_FALSE(state.photos[1].photo.assetId.has_value());
}

TEST_F(PassedSessionTest, WithoutAStoredTimeTheFileTimeOrders)
{
    const QDate today = QDate::currentDate();
    // The first of the current month keeps the file time in the month asked for below and not
    // after today.
    const QDateTime modified(QDate(today.year(), today.month(), 1), QTime(8, 0), Qt::LocalTime);
    const QString path = m_files.filePath(QStringLiteral("undated.png"));
    writeTestImage(path, 5, 5, "PNG", modified);
    await(m_db->passedPhotosDao().passPhoto(LocalPathSourceKey{path}, std::nullopt));
    const QuilloSessionState state
        = await(loadDesktopPassedSession({QuilloMode::Passed, std::nullopt, today.year(), today.month()}, *m_db));
    ASSERT_EQ(state.photos.size(), 1);
    EXPECT_EQ(state.photos[0].takenAt, modified);
}

TEST_F(PassedSessionTest, LastFolderRoundTrips)
{
    EXPECT_EQ(await(fetchLastFolderPath(*m_db)), std::nullopt);
    await(saveLastFolderPath(*m_db, QStringLiteral("/home/u/写真")));
    // The second save has to replace the first: one folder is read back, not a list.
    await(saveLastFolderPath(*m_db, QStringLiteral("/home/u/写真 2")));
    EXPECT_EQ(await(fetchLastFolderPath(*m_db)), QStringLiteral("/home/u/写真 2"));
}

} // namespace
