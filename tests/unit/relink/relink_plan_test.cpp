/*
 * Checks which found file goes to which lost photo, and how the outcome is put into words. The
 * plan is built from values alone: the folder, the found files, the lost photos and the occupied
 * paths, so nothing has to exist on disk. Matching by path or by the old name directly in the
 * folder comes first and counts as certain; the capture or modification second together with the
 * size gives a probable match for what is left. The message tests then feed hand-made plans and
 * counts to the text functions.
 */
#include "core/relink/relink_messages.h"
#include "core/relink/relink_plan.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// This instant falls on a whole second. Adding 400 or 900 ms therefore stays within the same
// second, while adding one second leaves it, which is the line the time rows test.
const QDateTime kNoon = QDateTime::fromMSecsSinceEpoch(1718000000000);

// The modification time is fixed years away from kNoon, so a file cannot match by it unless a row
// sets it on purpose.
FoundFile file(const char* path, int w = 4000, int h = 3000, std::optional<QDateTime> time = std::nullopt)
{
    FoundFile f;
    f.path = QString::fromUtf8(path);
    f.width = w;
    f.height = h;
    f.photoTime = time;
    f.modifiedAt = QDateTime::fromMSecsSinceEpoch(1600000000000);
    return f;
}

// The helper takes the size before the time because rows vary the size more freely, but the struct
// wants the time first; keep the order in the braces. The kind stays at its default.
LostPhoto lost(qint64 id, const char* path, std::optional<qint64> w = 4000, std::optional<qint64> h = 3000,
    std::optional<QDateTime> takenAt = std::nullopt)
{
    return {id, QString::fromUtf8(path), takenAt, w, h};
}

// Passed photos carry no size, so name, path and time are all there is to compare.
LostPhoto passed(qint64 id, const char* path, std::optional<QDateTime> takenAt)
{
    return {id, QString::fromUtf8(path), takenAt, std::nullopt, std::nullopt, RelinkKind::passed};
}

// The old path and the kind are not listed here. The loop below looks them up in the row's lost
// photos by id.
struct Expected {
    qint64 photoId;
    const char* newPath;
    RelinkConfidence confidence;
};

} // namespace

// Where each lost photo (or photo passed for later) goes when the folder "/B"
// is chosen.
TEST(RelinkPlan, MatchesByPathBelowTheFolderThenByTimeAndSize)
{
    using enum RelinkConfidence;
    struct Case {
        const char* name;
        // List order can matter: the first row puts the poorer copy first to show that the longer
        // shared ending wins and not the earlier file.
        QList<FoundFile> files;
        QList<LostPhoto> lost;
        // Paths that other records already hold. If a photo's certain place is among them, the
        // photo stays unmatched and does not fall back to another file with the same time.
        QSet<QString> occupied;
        QList<Expected> matches;
        // Compared as an ordered list, so ids stand in the order of the lost photos.
        QList<qint64> unmatched;
    };
    // In the first row /A/2019/trip/x.jpg shares three closing segments with /B/2019/trip/x.jpg
    // but two with /B/trip/x.jpg. In the row where a photo and a passed one share a name, both
    // claim /B/x.jpg, so neither gets it as certain; the photo then wins it as probable by second
    // and size, while the passed one may not guess by time and stays unmatched.
    const Case cases[] = {
        {"three segments beat a two-segment copy listed first", {file("/B/trip/x.jpg"), file("/B/2019/trip/x.jpg")},
            {lost(1, "/A/2019/trip/x.jpg")}, {}, {{1, "/B/2019/trip/x.jpg", certain}}, {}},
        {"a rotated copy is the same size", {file("/B/2019/x.jpg", 3000, 4000)}, {lost(1, "/A/2019/x.jpg")}, {},
            {{1, "/B/2019/x.jpg", certain}}, {}},
        {"a different size never matches by path", {file("/B/2019/x.jpg", 640, 480)}, {lost(1, "/A/2019/x.jpg")}, {},
            {}, {1}},
        {"Windows separators split like slashes", {file("/B/2019/trip/x.jpg")},
            {lost(1, "C:\\Users\\a\\2019\\trip\\x.jpg")}, {}, {{1, "/B/2019/trip/x.jpg", certain}}, {}},
        {"segments compare with case", {file("/B/2019/Trip/x.jpg")}, {lost(1, "/A/2019/trip/x.jpg")}, {}, {}, {1}},
        {"a file of another name directly in the folder is never certain", {file("/B/y.jpg")},
            {lost(1, "/A/2019/x.jpg")}, {}, {}, {1}},
        {"... but matches probable by time and size", {file("/B/y.jpg", 4000, 3000, kNoon.addMSecs(400))},
            {lost(1, "/A/2019/x.jpg", 4000, 3000, kNoon)}, {}, {{1, "/B/y.jpg", probable}}, {}},
        {"the modification second is indexed too", {[] {
             // The file has no photo time at all. Its changed modification time is the only thing
             // that can equal the photo's second, and size agrees, so the match is probable.
             auto f = file("/B/y.jpg");
             f.modifiedAt = kNoon;
             return f;
         }()},
            {lost(1, "/A/x.jpg", 4000, 3000, kNoon)}, {}, {{1, "/B/y.jpg", probable}}, {}},
        {"two at the same second: the one of the same name",
            {file("/B/s/a.jpg", 4000, 3000, kNoon), file("/B/s/x.jpg", 4000, 3000, kNoon)},
            {lost(1, "/A/x.jpg", 4000, 3000, kNoon)}, {}, {{1, "/B/s/x.jpg", probable}}, {}},
        {"two at the same second, neither of the name: none",
            {file("/B/a.jpg", 4000, 3000, kNoon), file("/B/b.jpg", 4000, 3000, kNoon)},
            {lost(1, "/A/x.jpg", 4000, 3000, kNoon)}, {}, {}, {1}},
        {"two of the name in different folders: none",
            {file("/B/a/x.jpg", 4000, 3000, kNoon), file("/B/b/x.jpg", 4000, 3000, kNoon)},
            {lost(1, "/A/x.jpg", 4000, 3000, kNoon)}, {}, {}, {1}},
        {"the second photo after the same file gets nothing", {file("/B/2019/x.jpg")},
            {lost(1, "/A/2019/x.jpg"), lost(2, "/C/2019/x.jpg")}, {}, {{1, "/B/2019/x.jpg", certain}}, {2}},
        {"a photo without a size is unmatched", {file("/B/2019/x.jpg")},
            {lost(1, "/A/2019/x.jpg", std::nullopt, std::nullopt)}, {}, {}, {1}},
        {"an occupied certain place stops the guess by time",
            {file("/B/2019/x.jpg", 4000, 3000, kNoon), file("/B/y.jpg", 4000, 3000, kNoon)},
            {lost(1, "/A/2019/x.jpg", 4000, 3000, kNoon)}, {"/B/2019/x.jpg"}, {}, {1}},
        {"an occupied probable file is no match", {file("/B/y.jpg", 4000, 3000, kNoon)},
            {lost(1, "/A/x.jpg", 4000, 3000, kNoon)}, {"/B/y.jpg"}, {}, {1}},
        {"the old name directly in the folder, same size, is certain", {file("/B/x.jpg")}, {lost(1, "/A/2019/x.jpg")},
            {}, {{1, "/B/x.jpg", certain}}, {}},
        {"... with the same taken-at second", {file("/B/x.jpg", 4000, 3000, kNoon.addMSecs(900))},
            {lost(1, "/A/x.jpg", 4000, 3000, kNoon)}, {}, {{1, "/B/x.jpg", certain}}, {}},
        {"... not with another second", {file("/B/x.jpg", 4000, 3000, kNoon.addSecs(1))},
            {lost(1, "/A/x.jpg", 4000, 3000, kNoon)}, {}, {}, {1}},
        {"... not with another size", {file("/B/x.jpg", 640, 480)}, {lost(1, "/A/x.jpg")}, {}, {}, {1}},
        {"... not for a photo without a size", {file("/B/x.jpg")}, {lost(1, "/A/x.jpg", std::nullopt, std::nullopt)},
            {}, {}, {1}},
        {"two lost photos of that name that both agree: neither", {file("/B/x.jpg")},
            {lost(1, "/A/x.jpg"), lost(2, "/C/x.jpg")}, {}, {}, {1, 2}},
        {"two of that name, only one agrees in time: that one", {file("/B/x.jpg", 4000, 3000, kNoon)},
            {lost(1, "/A/x.jpg", 4000, 3000, kNoon.addDays(-400)), lost(2, "/C/x.jpg", 4000, 3000, kNoon)}, {},
            {{2, "/B/x.jpg", certain}}, {1}},
        {"a deeper place wins over the old name directly in the folder", {file("/B/x.jpg"), file("/B/2019/x.jpg")},
            {lost(1, "/A/2019/x.jpg")}, {}, {{1, "/B/2019/x.jpg", certain}}, {}},
        {"an occupied direct place stops the guess by time",
            {file("/B/x.jpg", 4000, 3000, kNoon), file("/B/y.jpg", 4000, 3000, kNoon)},
            {lost(1, "/A/x.jpg", 4000, 3000, kNoon)}, {"/B/x.jpg"}, {}, {1}},
        {"passed: the old name directly in the folder, any size", {file("/B/x.jpg", 640, 480, kNoon)},
            {passed(7, "/A/x.jpg", kNoon)}, {}, {{7, "/B/x.jpg", certain}}, {}},
        {"passed: without a taken-at, by name alone", {file("/B/x.jpg", 640, 480, kNoon)},
            {passed(7, "/A/x.jpg", std::nullopt)}, {}, {{7, "/B/x.jpg", certain}}, {}},
        {"passed: the end of the old path with the same second", {file("/B/2019/x.jpg", 640, 480, kNoon)},
            {passed(7, "/A/2019/x.jpg", kNoon)}, {}, {{7, "/B/2019/x.jpg", certain}}, {}},
        {"passed: another second is another picture", {file("/B/2019/x.jpg", 640, 480, kNoon.addSecs(5))},
            {passed(7, "/A/2019/x.jpg", kNoon)}, {}, {}, {7}},
        {"passed: never a guess by time", {file("/B/y.jpg", 640, 480, kNoon)}, {passed(7, "/A/x.jpg", kNoon)}, {}, {},
            {7}},
        {"passed and a photo of one name are ambiguous", {file("/B/x.jpg", 4000, 3000, kNoon)},
            {lost(1, "/A/x.jpg", 4000, 3000, kNoon), passed(7, "/C/x.jpg", kNoon)}, {}, {{1, "/B/x.jpg", probable}},
            {7}},
        {"a photo takes the file before a passed photo", {file("/B/2019/x.jpg", 4000, 3000, kNoon)},
            {lost(1, "/A/2019/x.jpg", 4000, 3000, kNoon), passed(7, "/C/2019/x.jpg", kNoon)}, {},
            {{1, "/B/2019/x.jpg", certain}}, {7}},
        {"files outside the folder give no path match", {file("/Other/2019/x.jpg")}, {lost(1, "/A/2019/x.jpg")}, {}, {},
            {1}},
    };
    for (const Case& c : cases) {
        const RelinkPlan plan = buildRelinkPlan(QStringLiteral("/B"), c.files, c.lost, c.occupied);
        QList<RelinkMatch> expected;
        for (const Expected& e : c.matches) {
            // An expected id has to occur among the row's lost photos, because the result of the
            // search is dereferenced directly.
            const auto& photo
                = *std::find_if(c.lost.begin(), c.lost.end(), [&](auto& p) { return p.photoId == e.photoId; });
            // Old path and kind come from the input, so the comparison also proves that the plan
            // passes both on unchanged.
            expected.append({e.photoId, photo.localPath, QString::fromUtf8(e.newPath), e.confidence, photo.kind});
        }
        // The lists are compared element by element, so the order of matches counts as well as
        // their contents.
        EXPECT_EQ(plan.matches, expected) << c.name;
        QList<qint64> unmatched;
        for (const LostPhoto& photo : plan.unmatched)
            unmatched.append(photo.photoId);
        EXPECT_EQ(unmatched, c.unmatched) << c.name;
    }
}

TEST(RelinkMessages, CountTheOutcome)
{
    // Only the id differs between these matches, and the kind is left at its default, so none of
    // them counts as passed until a test says so.
    const auto some = [](qint64 id) { return RelinkMatch{id, QString(), QString(), RelinkConfidence::certain}; };
    RelinkPlan plan;
    plan.unmatched = {lost(1, "/a.jpg"), lost(2, "/b.jpg")};
    // With no match at all the text names the lost photos themselves. Once there are matches, the
    // same 2 moves to a second line after the count of 3.
    EXPECT_EQ(relinkPreviewMessage(plan), QStringLiteral("見失っている2枚は、このフォルダでは見つかりませんでした。"));
    plan.matches = {some(3), some(4), some(5)};
    EXPECT_EQ(relinkPreviewMessage(plan), QStringLiteral("3枚をこの場所に繋ぎます。\n2枚は見つかりませんでした。"));
    plan.unmatched.clear();
    EXPECT_EQ(relinkPreviewMessage(plan), QStringLiteral("3枚をこの場所に繋ぎます。"));
    // The passed photo is one of the 3 and is not added to them: the first number stays 3 and the
    // extra sentence says that 1 of them was passed.
    plan.matches[1].kind = RelinkKind::passed;
    plan.unmatched = {passed(8, "/c.jpg", std::nullopt)};
    EXPECT_EQ(relinkPreviewMessage(plan),
        QStringLiteral("3枚をこの場所に繋ぎます。うち1枚は「また今度」にした写真です。\n1枚は見つかりませんでした。"));

    // The first value says whether the whole folder was searched and the second how many files
    // could not be read. A complete scan with nothing unreadable needs no note, so the text is
    // empty.
    EXPECT_EQ(relinkScanNoteMessage({true, 0}), QString());
    EXPECT_EQ(relinkScanNoteMessage({true, 4}), QStringLiteral("4枚は読めませんでした。"));
    EXPECT_EQ(relinkScanNoteMessage({false, 4}),
        QStringLiteral("写真が多いので、途中まで探しました。\n4枚は読めませんでした。"));

    // The values are the number linked, the skipped matches and, last, how many of the linked were
    // passed. The 7 already includes those 2, and the skipped one comes on top of it.
    EXPECT_EQ(relinkDoneText({7, {}}), QStringLiteral("7枚を繋ぎ直しました。"));
    EXPECT_EQ(relinkDoneText({7, {some(1)}}),
        QStringLiteral("7枚を繋ぎ直しました。1枚は別の綴りにもう繋がっているので、そのままにしました。"));
    EXPECT_EQ(relinkDoneText({7, {}, 2}), QStringLiteral("7枚を繋ぎ直しました。うち2枚は「また今度」にした写真です。"));
    EXPECT_EQ(relinkDoneText({7, {some(1)}, 2}),
        QStringLiteral("7枚を繋ぎ直しました。うち2枚は「また今度」にした写真です。"
                       "1枚は別の綴りにもう繋がっているので、そのままにしました。"));
    // Zero linked photos switch to another sentence, since reporting that 0 were joined again
    // would read like a success. The two skipped matches are still counted.
    EXPECT_EQ(relinkDoneText({0, {some(1), some(2)}}),
        QStringLiteral("繋ぎ直せる写真はありませんでした。2枚は別の綴りにもう繋がっています。"));
}
