#include "core/photo/area_downscale.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {
// Interleaved bytes of the image in RGB or RGBA order, as libheif hands them.
QByteArray bytesOf(const QImage& image, bool alpha)
{
    const QImage converted = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QByteArray bytes;
    for (int y = 0; y < converted.height(); ++y)
        bytes.append(
            reinterpret_cast<const char*>(converted.constScanLine(y)), qsizetype(converted.width()) * (alpha ? 4 : 3));
    return bytes;
}

int worstDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return worst;
}
} // namespace

// Scaled down from the plane row by row, the picture matches Qt's smooth
// scale (also an area average) to a few levels, at whole and odd ratios.
TEST(AreaDownscale, MatchesTheSmoothScale)
{
    QImage source(403, 301, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
    const QByteArray rgb = bytesOf(source, false);
    for (const QSize target : {QSize(403, 301), QSize(201, 150), QSize(100, 75), QSize(37, 29), QSize(1, 1)}) {
        const QImage ours = areaDownscaled(
            {reinterpret_cast<const uchar*>(rgb.constData()), source.size(), qsizetype(source.width()) * 3, 3}, target);
        ASSERT_EQ(ours.size(), target);
        EXPECT_EQ(ours.format(), QImage::Format_RGB32);
        const QImage qt = source.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LE(worstDifference(ours, qt), 3) << target.width() << "x" << target.height();
    }
    // A flat colour stays exactly that colour.
    QImage flat(640, 480, QImage::Format_RGB32);
    flat.fill(qRgb(200, 100, 50));
    const QByteArray flatBytes = bytesOf(flat, false);
    const QImage scaled = areaDownscaled(
        {reinterpret_cast<const uchar*>(flatBytes.constData()), flat.size(), qsizetype(640) * 3, 3}, QSize(213, 161));
    ASSERT_EQ(scaled.size(), QSize(213, 161));
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            ASSERT_EQ(scaled.pixel(x, y), qRgb(200, 100, 50)) << x << "," << y;
}

// With alpha, a clear pixel lends no colour to its neighbours.
TEST(AreaDownscale, AlphaIsAveragedPremultiplied)
{
    QImage source(4, 2, QImage::Format_ARGB32);
    source.fill(qRgba(0, 0, 0, 0));
    source.setPixel(0, 0, qRgba(255, 0, 0, 255));
    source.setPixel(1, 0, qRgba(255, 0, 0, 255));
    source.setPixel(0, 1, qRgba(255, 0, 0, 255));
    source.setPixel(1, 1, qRgba(255, 0, 0, 255));
    source.setPixel(2, 0, qRgba(0, 255, 0, 0)); // clear, but green underneath
    const QByteArray rgba = bytesOf(source, true);
    const QImage ours
        = areaDownscaled({reinterpret_cast<const uchar*>(rgba.constData()), source.size(), 16, 4}, QSize(2, 1));
    ASSERT_EQ(ours.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(ours.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(ours.pixel(1, 0)), 0);
    EXPECT_TRUE(areaDownscaled({reinterpret_cast<const uchar*>(rgba.constData()), source.size(), 16, 4}, QSize(8, 2))
                    .isNull()); // never enlarged
}
