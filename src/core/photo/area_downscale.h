#pragma once

#include <QImage>
#include <QSize>

namespace velmora {

// Interleaved 8-bit pixels someone else owns (a libheif plane): 3 bytes a
// pixel (RGB) or 4 (RGBA, not premultiplied).
struct PixelRows {
    const uchar* data = nullptr;
    QSize size;
    qsizetype stride = 0;
    int channels = 3;
};

// The pixels scaled down to target by area averaging (each output pixel the
// mean of the source area it covers), read row by row: no full-size copy is
// made, unlike QImage::scaled, which first converts the whole picture to 32
// bits a pixel. RGB32, or ARGB32_Premultiplied with alpha; null when target
// is empty or larger than the source.
[[nodiscard]] QImage areaDownscaled(const PixelRows& source, QSize target);

} // namespace velmora
