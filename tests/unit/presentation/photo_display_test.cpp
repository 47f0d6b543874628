/*
 * Follows a photo from its source to the box it is drawn in. Pure functions work out decode sizes,
 * frame layout and the missing-photo view, and AppPhotoImageModel combines such rules with a
 * state. The model resolves its source asynchronously and offers an image URL, then depends on the
 * view calling imageLoaded() or imageFailed() to learn how it went. That is why its tests wait
 * with QTRY_COMPARE or qWait before checking. The shelf's scroll and surface helpers are tested at
 * the end.
 */
#include "core/photo/photo_image_provider.h"
#include "core/presentation/app_photo_image_model.h"
#include "core/presentation/app_photo_source.h"
#include "core/presentation/photo_geometry.h"
#include "core/presentation/shelf_geometry.h"
#include "core/utils/app_error.h"
#include "support/temp_files.h"

#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;

TEST(DecodeSizes, CoverAndContain)
{
    // Ratio is width over height. Cover grows one side until the box is filled, so ratio 2 needs
    // 200 x 100; contain shrinks one side until the photo fits, giving 100 x 50.
    EXPECT_EQ(coverDecodeLogicalSize({100, 100}, 2.0), QSizeF(200, 100));
    EXPECT_EQ(coverDecodeLogicalSize({100, 100}, 0.5), QSizeF(100, 200));
    EXPECT_EQ(containDecodeLogicalSize({100, 100}, 2.0), QSizeF(100, 50));
    EXPECT_EQ(containDecodeLogicalSize({100, 100}, 0.5), QSizeF(50, 100));
    // Each row spoils one input: the ratio is unknown, zero or negative, or one side of the box is
    // not positive. The result is then empty rather than a size of zero.
    for (const auto& [box, ratio] : QList<std::pair<QSizeF, std::optional<qreal>>>{
             {{100, 100}, std::nullopt}, {{100, 100}, 0.0}, {{100, 100}, -1.0}, {{0, 100}, 1.0}, {{100, -5}, 1.0}}) {
        EXPECT_FALSE(coverDecodeLogicalSize(box, ratio));
        EXPECT_FALSE(containDecodeLogicalSize(box, ratio));
    }
}

// Logical size times device pixel ratio, with the sides swapped at 90 and 270 degrees but not at
// 180. Each side is kept within 1 to 4096: 5000 x 2 is cut to 4096, and 0.1 x 2 is raised to 1 so
// that no side vanishes.
TEST(DecodeSizes, PixelBoxSwapsForQuarterTurnsAndIsClamped)
{
    EXPECT_EQ(decodePixelSize({300, 200}, 2, 0), QSize(600, 400));
    EXPECT_EQ(decodePixelSize({300, 200}, 2, 90), QSize(400, 600));
    EXPECT_EQ(decodePixelSize({300, 200}, 2, 180), QSize(600, 400));
    EXPECT_EQ(decodePixelSize({300, 200}, 0, 270), QSize(200, 300)); // no ratio known: 1
    EXPECT_EQ(decodePixelSize({5000, 0.1}, 2, 0), QSize(4096, 1));
    // 100.4 x 2 = 200.8 becomes 201, not the truncated 200.
    EXPECT_EQ(requestPixelSize({5000, 100.4}, 2), QSize(4096, 201));
}

TEST(AppPhotoSource, AspectRatioAndSources)
{
    AppPhotoSource s;
    s.width = 4000;
    s.height = 3000;
    s.rotation = 90;
    // A quarter turn swaps the stored sides, so 4000 x 3000 is shown as 3000 / 4000 = 0.75.
    EXPECT_DOUBLE_EQ(*s.aspectRatio(), 0.75);
    EXPECT_TRUE(s.transposesSize());
    s.rotation = 180;
    EXPECT_DOUBLE_EQ(*s.aspectRatio(), 4.0 / 3.0);
    // A zero side leaves the ratio unset instead of dividing by it.
    s.height = 0;
    EXPECT_FALSE(s.aspectRatio());
    EXPECT_FALSE(s.hasAnySource());
    s.assetId = QString();
    EXPECT_FALSE(s.hasAnySource());
    s.assetId = QStringLiteral("ABC/L0/001");
    EXPECT_TRUE(s.hasAnySource());
    // Having a source does not mean having a file: the id counts as a source, yet resolves to
    // nothing here.
    EXPECT_FALSE(s.resolveFullFile()); // no library on the desktop
}

TEST(PhotoDisplayFrame, BoxRules)
{
    // By default the ratio is held between 0.45 and 1.9, so 3 becomes 1.9. Box and photo both use
    // the held ratio and therefore coincide.
    PhotoFrameInput onlyWidth;
    onlyWidth.aspectRatio = 3;
    onlyWidth.width = 300;
    const auto a = photoFrameLayout(onlyWidth);
    EXPECT_DOUBLE_EQ(a.ratio, 1.9);
    EXPECT_NEAR(a.box.height(), 300 / 1.9, 1e-9);
    EXPECT_EQ(a.photo, a.box);

    PhotoFrameInput onlyHeight;
    onlyHeight.aspectRatio = 0.2; // raised to 0.45
    onlyHeight.height = 200;
    EXPECT_EQ(photoFrameLayout(onlyHeight).box, QSizeF(90, 200));

    PhotoFrameInput tall;
    tall.aspectRatio = 0.5;
    tall.width = 400; // 800 high, clamped to 240
    // The height cap changes the box but not the photo's ratio: 240 x 0.5 = 120 wide, with the
    // rest of the 400 left empty.
    const auto b = photoFrameLayout(tall);
    EXPECT_EQ(b.box, QSizeF(400, 240));
    EXPECT_EQ(b.photo, QSizeF(120, 240)); // letterboxed

    PhotoFrameInput both;
    both.aspectRatio = 1.5;
    both.width = 300;
    both.height = 300;
    EXPECT_EQ(photoFrameLayout(both).photo, QSizeF(300, 200));

    PhotoFrameInput unbounded;
    // With no size at all the width falls back to 250; the matching height of 250 is then capped
    // at 240. A known height of 100 takes over instead and sets the width through the ratio.
    unbounded.aspectRatio = 1;
    EXPECT_EQ(photoFrameLayout(unbounded).box, QSizeF(250, 240));
    unbounded.availableHeight = 100;
    EXPECT_EQ(photoFrameLayout(unbounded).box, QSizeF(100, 100));

    PhotoFrameInput session; // no upper ratio bound, minimum 0
    session.aspectRatio = 4;
    session.minAspectRatio = 0;
    // Without an upper bound the ratio stays 4 and the full 800 width is used. The default cap of
    // 1.9 would have given 760 x 400.
    session.maxAspectRatio = std::nullopt;
    session.availableWidth = 800;
    session.availableHeight = 400;
    EXPECT_EQ(photoFrameLayout(session).photo, QSizeF(800, 200));

    EXPECT_DOUBLE_EQ(clampedFade(0.9), 0.45);
    EXPECT_DOUBLE_EQ(clampedFade(-1), 0);
}

TEST(MissingPhotoView, LayoutThresholds)
{
    struct Case {
        qreal w, h, scale;
        bool roomy, titled;
    };
    // A title needs 140 x 96. The roomy layout needs a height of 136, or only 120 once the width
    // reaches 264, so 263 x 120 just fails. Height limits grow with the text scale: 96 x 1.3 =
    // 124.8 lets 125 pass and 124 fail, and 120 x 1.3 = 156.
    const QList<Case> cases = {
        {100, 100, 1, false, false},
        {150, 100, 1, false, true},
        {140, 96, 1, false, true},
        {139, 200, 1, false, false},
        {200, 136, 1, true, true},
        {200, 135, 1, false, true},
        {264, 120, 1, true, true},
        {263, 120, 1, false, true},
        {264, 125, 1.3, false, true},
        {264, 124, 1.3, false, false},
        {350, 156, 1.3, true, true},
    };
    for (const auto& c : cases) {
        const auto l = missingPhotoLayout(c.w, c.h, c.scale);
        EXPECT_EQ(l.roomy, c.roomy) << c.w << "x" << c.h << "@" << c.scale;
        EXPECT_EQ(l.titled, c.titled) << c.w << "x" << c.h << "@" << c.scale;
    }
}

// Each cause explains itself; with limited photo access the one message about
// that access replaces them all.
TEST(MissingPhotoView, EachCauseHasItsOwnExplanation)
{
    using C = MissingPhotoCause;
    const C causes[] = {C::folderMoved, C::notFound, C::notLoaded, C::unreadable};
    // A set drops duplicates, so its size equals the number of causes only if no two share an
    // explanation.
    QSet<QString> details;
    for (const C cause : causes) {
        EXPECT_FALSE(missingPhotoTitle(cause, false).isEmpty());
        details.insert(missingPhotoDetail(cause, false));
        // The second argument means limited access. Comparing with one fixed cause shows that the
        // cause no longer matters then.
        EXPECT_EQ(missingPhotoTitle(cause, true), missingPhotoTitle(C::notFound, true));
        EXPECT_EQ(missingPhotoDetail(cause, true), missingPhotoDetail(C::notFound, true));
    }
    EXPECT_EQ(details.size(), int(std::size(causes)));
    EXPECT_FALSE(details.contains(QString()));
    EXPECT_FALSE(details.contains(missingPhotoDetail(C::notFound, true)));
    // Gone and unreadable are told apart.
    EXPECT_EQ(missingPhotoTitle(C::folderMoved, false), missingPhotoTitle(C::notFound, false));
    EXPECT_EQ(missingPhotoTitle(C::notLoaded, false), missingPhotoTitle(C::unreadable, false));
    EXPECT_NE(missingPhotoTitle(C::notFound, false), missingPhotoTitle(C::unreadable, false));
    EXPECT_NE(missingPhotoTitle(C::notFound, true), missingPhotoTitle(C::notFound, false));
}

TEST(AppPhotoImageModel, MissingStatesAndTheirReports)
{
    AppPhotoImageModel m;
    QSignalSpy reports(&m, &AppPhotoImageModel::missingChanged);
    // An id with no local path cannot be resolved here, so it ends as missing.
    m.setAssetId(QStringLiteral("library-only"));
    QTRY_COMPARE(m.state(), QStringLiteral("missing"));
    EXPECT_EQ(m.missingCause(), QStringLiteral("folderMoved"));
    QTRY_COMPARE(reports.count(), 1);
    EXPECT_TRUE(reports.at(0).at(0).toBool());

    QTemporaryDir dir;
    // The file exists but holds no image. Existence is enough to leave the missing state and get a
    // URL; that the bytes are unusable only emerges through imageFailed().
    const QString file = velmora::testing::writeFile(dir.filePath(QStringLiteral("a.jpg")), "not really a jpeg");
    m.setLocalPath(file);
    QTRY_COMPARE(m.state(), QStringLiteral("resolving"));
    EXPECT_EQ(m.imageUrl(), photoImageUrl(file));
    m.imageFailed();
    EXPECT_EQ(m.missingCause(), QStringLiteral("unreadable"));
    // Gives a queued report time to arrive, since checking at once could miss a second one.
    QTest::qWait(20);
    EXPECT_EQ(reports.count(), 1); // still missing: not reported again
    m.imageLoaded();
    QTRY_COMPARE(reports.count(), 2);
    EXPECT_FALSE(reports.at(1).at(0).toBool());
}

// A HEIC is drawn from its small embedded picture until its decode is in;
// a JPEG decodes scaled about as fast, so it asks for none.
TEST(AppPhotoImageModel, HeicShowsItsPreviewUntilTheImageIsIn)
{
    QTemporaryDir dir;
    // The type is taken from the file name, as the contents are the same dummy bytes for both
    // files; the capitals show that case does not matter.
    const QString heic = velmora::testing::writeFile(dir.filePath(QStringLiteral("a.HEIC")), "bytes");
    const QString jpeg = velmora::testing::writeFile(dir.filePath(QStringLiteral("b.jpg")), "bytes");
    AppPhotoImageModel m;
    m.setLocalPath(heic);
    QTRY_COMPARE(m.imageUrl(), photoImageUrl(heic));
    EXPECT_EQ(m.previewUrl(), PhotoImageProvider::previewUrlFor(heic));
    EXPECT_NE(m.previewUrl(), m.imageUrl());
    m.imageLoaded();
    EXPECT_TRUE(m.previewUrl().isEmpty()); // the image is in: the preview is let go

    m.setLocalPath(jpeg);
    QTRY_COMPARE(m.imageUrl(), photoImageUrl(jpeg));
    EXPECT_TRUE(m.previewUrl().isEmpty());
}

TEST(AppPhotoImageModel, DecodeBoxFollowsSizesRatioAndRotation)
{
    AppPhotoImageModel m;
    EXPECT_FALSE(m.sourceSize().isValid()); // full size without sizes
    m.setDisplaySize({300, 200});
    m.setDevicePixelRatio(2);
    EXPECT_EQ(m.sourceSize(), QSize(600, 400));
    // 100 x 50 at ratio 2 is 200 x 100, and the 270 degree turn swaps it to 100 x 200. The display
    // size would have given 400 x 600.
    m.setDecodeSize({100, 50}); // decode size wins over display size
    m.setRotation(270);
    EXPECT_EQ(m.sourceSize(), QSize(100, 200));
    EXPECT_EQ(m.quarterTurns(), 3);
}

// A box that is given but not laid out yet asks for nothing: asking then
// would decode the whole picture, only to decode it again at its size.
TEST(AppPhotoImageModel, WaitsForItsBoxBeforeAskingForTheImage)
{
    QTemporaryDir dir;
    const QString file = velmora::testing::writeFile(dir.filePath(QStringLiteral("a.jpg")), "bytes");
    AppPhotoImageModel sized;
    QSignalSpy changes(&sized, &AppPhotoImageModel::stateChanged);
    // Setting a zero size differs from setting none: it announces that a box is coming, so the
    // model holds the URL back.
    sized.setDisplaySize({0, 0});
    sized.setLocalPath(file);
    QTest::qWait(20); // resolved: the file is there
    EXPECT_EQ(sized.state(), QStringLiteral("resolving"));
    EXPECT_TRUE(sized.imageUrl().isEmpty());
    // The state is "resolving" before and after the URL appears, so the signal has to fire for the
    // URL alone. The baseline leaves out the earlier changes.
    const qsizetype before = changes.count();
    sized.setDisplaySize({300, 0}); // still no area
    EXPECT_TRUE(sized.imageUrl().isEmpty());
    sized.setDisplaySize({300, 200});
    EXPECT_EQ(sized.imageUrl(), photoImageUrl(file));
    EXPECT_EQ(sized.sourceSize(), QSize(300, 200));
    EXPECT_GT(changes.count(), before); // the view hears of the URL

    AppPhotoImageModel whole; // no size given at all: the whole picture at once
    whole.setLocalPath(file);
    QTRY_COMPARE(whole.imageUrl(), photoImageUrl(file));
}

TEST(ShelfGeometry, CurrentYearBottomRoomAndSurfaces)
{
    const QList<qreal> tops = {0, 400, 900};
    // Picks the last section whose top is at or above the offset; a top exactly at the offset
    // already counts, as 400 shows.
    EXPECT_EQ(ShelfGeometry::currentSectionIndex(tops, 1), 0);
    EXPECT_EQ(ShelfGeometry::currentSectionIndex(tops, 400), 1);
    EXPECT_EQ(ShelfGeometry::currentSectionIndex(tops, 399), 0);
    EXPECT_EQ(ShelfGeometry::currentSectionIndex({50.0, 100.0}, 10), 0); // none qualifies: the first
    // The room fills what the view has left, 700 - 300 - 16 = 384, but never drops below the first
    // argument: 300 - 500 - 16 is negative, so 24 remains.
    EXPECT_DOUBLE_EQ(ShelfGeometry::bottomRoom(24, 700, 300, 16), 384);
    EXPECT_DOUBLE_EQ(ShelfGeometry::bottomRoom(24, 300, 500, 16), 24);
    // Differences under about half a pixel are ignored.
    EXPECT_FALSE(ShelfGeometry::roomChanged(100, 100.4));
    EXPECT_TRUE(ShelfGeometry::roomChanged(100, 100.6));

    // This kind has no texture, and asking for one is an error rather than an empty result.
    EXPECT_THROW((void)bookSurfaceTexture(BookSurfaceKind::emptySpine), StateError);
    EXPECT_EQ(ShelfGeometry::textureFor(QStringLiteral("shelf")),
        QStringLiteral("qrc:/Velmora/assets/textures/wood_shelf.webp"));
    // Each channel is multiplied by 1 - 0.16: 200 x 0.84 = 168.
    EXPECT_EQ(ShelfGeometry::darken(QColor(200, 100, 50), 0.16), QColor(168, 84, 42));
}
