/*
 * Checks the cursor that walks a list of photos and keeps which of them are written, reacted to or
 * passed. A move returns a new cursor and leaves the old one as it was, so the tests chain moves
 * or assign the result. The frontier is the index of the first undecided photo, or the list length
 * when none is left, and it limits how far the cursor can advance.
 */
#include "features/quillo/domain/quillo_session_cursor.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {
UnprocessedPhoto photo(const QString& path)
{
    // No asset id is set, so the path also serves as the photo's key in the tests below.
    NewPhotoData data;
    data.localPath = path;
    return {data, QDateTime(QDate(2024, 1, 1), QTime(12, 0))};
}

const QString A = QStringLiteral("/p/a.jpg");
const QString B = QStringLiteral("/p/b.jpg");
const QString C = QStringLiteral("/p/c.jpg");
// Must stay below the three paths: objects at file level are initialised in the order of their
// definition.
const QList<UnprocessedPhoto> kABC = {photo(A), photo(B), photo(C)};
} // namespace

TEST(SessionCursor, PhotoKeyPrefersNonEmptyAsset)
{
    NewPhotoData both;
    both.assetId = QStringLiteral("asset-1");
    both.localPath = QStringLiteral("/x.jpg");
    EXPECT_EQ(quilloPhotoKey(both), QStringLiteral("asset-1"));
    both.assetId = QString();
    EXPECT_EQ(quilloPhotoKey(both), QStringLiteral("/x.jpg"));
    EXPECT_EQ(quilloPhotoKey(NewPhotoData{}), QString());
}

TEST(SessionCursor, ForwardStopsAtTheFrontier)
{
    auto cursor = QuilloSessionCursor::withState({B}, kABC, {}, {});
    EXPECT_EQ(cursor.index(), 0);
    EXPECT_FALSE(cursor.canAdvance());
    // At the frontier a step returns the same position and does not fail.
    EXPECT_EQ(cursor.advance().index(), 0);

    // With the first two photos decided the frontier moves from 0 to 2, so the cursor can cross
    // the second one without a new decision.
    cursor = cursor.markWritten(A).advance();
    EXPECT_EQ(cursor.index(), 1);
    EXPECT_EQ(cursor.frontier(), 2);
    cursor = cursor.advance();
    EXPECT_EQ(cursor.index(), 2);
    EXPECT_FALSE(cursor.canAdvance());
    EXPECT_EQ(cursor.currentPhoto()->photo.localPath, C);
}

TEST(SessionCursor, AllProcessedNeedsPhotos)
{
    // An empty list has nothing undecided, yet it must not count as finished.
    EXPECT_FALSE(QuilloSessionCursor::empty().allProcessed());
    const auto restored = QuilloSessionCursor::withState({A, B, C}, kABC, {}, {});
    EXPECT_TRUE(restored.allProcessed());
    EXPECT_EQ(restored.frontier(), 3);
}

TEST(SessionCursor, RetreatAtStartAndFromTheEnd)
{
    auto cursor = QuilloSessionCursor::initial(kABC);
    EXPECT_EQ(cursor.retreat().index(), 0);
    // Each photo is decided before the step because an undecided one would stop it. Three steps
    // end at index 3, past the last photo.
    cursor = cursor.markPassed(A).advance().markPassed(B).advance().markPassed(C).advance();
    EXPECT_TRUE(cursor.isAtEnd());
    EXPECT_FALSE(cursor.currentPhoto().has_value());
    EXPECT_EQ(cursor.retreat().index(), 2);
    EXPECT_EQ(QuilloSessionCursor::empty().retreat().index(), 0);
}

TEST(SessionCursor, ReactionOnPassedPhotoAndItsUndo)
{
    const auto passed = QuilloSessionCursor::initial(kABC).markPassed(A);
    const auto reacted = passed.markReacted(A);
    EXPECT_FALSE(reacted.isPassed(A));
    EXPECT_TRUE(reacted.isReacted(A));
    // The cursor remembers that the photo was passed before, which is how the undo knows where to
    // return.
    EXPECT_TRUE(reacted.isReactedFromPassed(A));
    EXPECT_EQ(reacted.index(), 0); // a reaction does not move on

    const auto undone = reacted.unmarkReacted(A);
    EXPECT_TRUE(undone.isPassed(A));
    EXPECT_FALSE(undone.isReacted(A));
    EXPECT_FALSE(undone.isReactedFromPassed(A));

    // Written in between: the undo leaves it written, not passed.
    const auto written = reacted.markWritten(A).unmarkReacted(A);
    EXPECT_FALSE(written.isPassed(A));
    EXPECT_TRUE(written.isWritten(A));

    // A reaction on a fresh photo undone makes it undecided again.
    const auto fresh = QuilloSessionCursor::initial(kABC).markReacted(B).unmarkReacted(B);
    EXPECT_FALSE(fresh.isProcessed(B));
}

TEST(SessionCursor, PassingAWrittenPhotoClearsWritten)
{
    // A pass replaces both earlier marks.
    const auto cursor = QuilloSessionCursor::initial(kABC).markWritten(A).markReacted(A).markPassed(A);
    EXPECT_TRUE(cursor.isPassed(A));
    EXPECT_FALSE(cursor.isWritten(A));
    EXPECT_FALSE(cursor.isReacted(A));
}

TEST(SessionCursor, MovesShareUntouchedSetsAndLeaveTheOldCursorAlone)
{
    const auto before = QuilloSessionCursor::withState({B}, kABC, {C}, {});
    const auto after = before.markWritten(A);
    // Same storage: the element addresses coincide.
    EXPECT_EQ(&*after.reactedKeys().constBegin(), &*before.reactedKeys().constBegin());
    EXPECT_EQ(&*after.passedKeys().constBegin(), &*before.passedKeys().constBegin());
    EXPECT_FALSE(before.isWritten(A));
    EXPECT_EQ(before.frontier(), 0);
    // Two photos were decided beforehand, so writing the first one moves the frontier from 0
    // straight to 3.
    EXPECT_EQ(after.frontier(), 3);
}
