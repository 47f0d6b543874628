/*
 * Checks the width-to-height ratio a photo is laid out with, taken from given sizes, from the
 * image file, or from a 4 : 3 fallback. One helper pushes the inputs through the setters,
 * refreshes, sits out a pending file read and returns the settled ratio. The table tests also
 * check whether a read was started, which separates answers given at once from those that need the
 * file.
 */
#include "features/add_meaning/presentation/add_meaning_photo_ratio.h"
#include "support/temp_files.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

constexpr qreal kFourThree = 4.0 / 3.0;

struct Input {
    bool append = false;
    QString assetId;
    QString localPath;
    int width = 0;
    int height = 0;
    int rotation = 0;
};

// The ratio once the inputs have settled and any file read has answered.
qreal ratioOf(const Input& in, bool* wasReading = nullptr)
{
    AddMeaningPhotoRatio aspect;
    aspect.setAppend(in.append);
    aspect.setAssetId(in.assetId);
    aspect.setLocalPath(in.localPath);
    aspect.setPhotoWidth(in.width);
    aspect.setPhotoHeight(in.height);
    aspect.setRotation(in.rotation);
    aspect.refresh();
    if (wasReading)
        *wasReading = aspect.reading();
    if (aspect.reading()) {
        EXPECT_DOUBLE_EQ(aspect.aspectRatio(), kFourThree); // laid out 4 : 3 until the worker answers
        // A read that does not answer within 5 seconds fails the expectation instead of hanging
        // the run.
        QSignalSpy done(&aspect, &AddMeaningPhotoRatio::readingChanged);
        EXPECT_TRUE(done.wait(5000));
    }
    return aspect.aspectRatio();
}

TEST(AddMeaningPhotoRatio, RatioFromSizesRotationAndFallbacks)
{
    const QString missing = QStringLiteral("/no/such/dir/photo.jpg");
    struct Case {
        const char* name;
        Input in;
        qreal expected;
    };
    // Rotation counts with append alone: 3000 x 2000 at 90 degrees stays 1.5 without it and
    // becomes 2000 / 3000 with it. The limits cut 5000 / 1000 = 5 to 1.9 and lift 1000 / 5000 =
    // 0.2 to 0.45.
    const std::vector<Case> cases = {
        {"new photo", {false, {}, missing, 4000, 3000, 0}, 4000.0 / 3000},
        {"new photo without size", {false, {}, missing, 0, 3000, 0}, kFourThree},
        {"new photo ignores rotation", {false, {}, missing, 3000, 2000, 90}, 1.5},
        {"very wide is clamped", {false, {}, missing, 5000, 1000, 0}, 1.9},
        {"very tall is clamped", {false, {}, missing, 1000, 5000, 0}, 0.45},
        {"stored size", {true, {}, missing, 3000, 2000, 0}, 1.5},
        {"stored size turned a quarter", {true, {}, missing, 3000, 2000, 90}, 2000.0 / 3000},
        {"stored size turned half", {true, {}, missing, 3000, 2000, 180}, 1.5},
        {"no stored size and a missing file", {true, {}, missing, 0, 0, 0}, kFourThree},
        {"no source at all", {true, {}, {}, 3000, 1000, 0}, kFourThree},
        {"library photo without size", {true, QStringLiteral("asset-1"), {}, 0, 0, 0}, kFourThree},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so an unwritten flag fails the check.
        bool reading = true;
        EXPECT_NEAR(ratioOf(c.in, &reading), c.expected, 1e-9) << c.name;
        EXPECT_FALSE(reading) << c.name;
    }
}

TEST(AddMeaningPhotoRatio, StoredPhotoWithoutSizeReadsItsFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.png"));
    ASSERT_TRUE(QImage(150, 100, QImage::Format_RGB32).save(path));
    const QString broken = velmora::testing::writeFile(dir.filePath(QStringLiteral("broken.jpg")), "not an image");
    struct Case {
        const char* name;
        Input in;
        qreal expected;
    };
    // Zero sizes send these to the file: 150 x 100 gives 1.5, and the 270 degree turn swaps the
    // sides to 100 / 150.
    const std::vector<Case> cases = {
        {"file size", {true, {}, path, 0, 0, 0}, 1.5},
        {"file size turned a quarter", {true, {}, path, 0, 0, 270}, 100.0 / 150},
        {"unreadable file", {true, {}, broken, 0, 0, 0}, kFourThree},
    };
    for (const Case& c : cases) {
        bool reading = false;
        EXPECT_NEAR(ratioOf(c.in, &reading), c.expected, 1e-9) << c.name;
        EXPECT_TRUE(reading) << c.name;
    }
}

TEST(AddMeaningPhotoRatio, ClampRatio)
{
    // NaN compares false with both limits, so it gets the fallback ratio instead of a bound.
    EXPECT_DOUBLE_EQ(AddMeaningPhotoRatio::clampRatio(std::nan("")), kFourThree);
    EXPECT_DOUBLE_EQ(AddMeaningPhotoRatio::clampRatio(0.1), 0.45);
    EXPECT_DOUBLE_EQ(AddMeaningPhotoRatio::clampRatio(1.2), 1.2);
}

} // namespace
