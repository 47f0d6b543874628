#include "core/photo/area_downscale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {

namespace {

// How much of each source index [0, from) falls in each target cell of [0, to).
struct Span {
    int first = 0;
    std::vector<float> weights; // for first, first + 1, ...; they sum to 1
};

std::vector<Span> spansFor(int from, int to)
{
    std::vector<Span> spans(static_cast<std::size_t>(to));
    const double scale = double(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * scale;
        const double end = std::min<double>(from, (i + 1) * scale);
        Span& span = spans[std::size_t(i)];
        span.first = int(std::floor(begin));
        for (int s = span.first; s < from && s < end; ++s) {
            const double covered = std::min<double>(end, s + 1) - std::max<double>(begin, s);
            span.weights.push_back(float(covered / scale));
        }
    }
    return spans;
}

} // namespace

QImage areaDownscaled(const PixelRows& source, QSize target)
{
    const QSize size = source.size;
    if (!source.data || target.isEmpty() || size.isEmpty() || target.width() > size.width()
        || target.height() > size.height() || (source.channels != 3 && source.channels != 4))
        return {};
    const bool alpha = source.channels == 4;
    QImage out(target, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (out.isNull())
        return {};
    const std::vector<Span> columns = spansFor(size.width(), target.width());
    const std::vector<Span> rows = spansFor(size.height(), target.height());
    // One source row resampled across, then summed into the output rows it covers.
    std::vector<float> across(std::size_t(target.width()) * 4);
    std::vector<float> sum(std::size_t(target.width()) * 4, 0.0f);
    int outRow = 0;
    for (int y = 0; y < size.height() && outRow < target.height(); ++y) {
        const uchar* line = source.data + qsizetype(y) * source.stride;
        for (int x = 0; x < target.width(); ++x) {
            const Span& span = columns[std::size_t(x)];
            float r = 0, g = 0, b = 0, a = 0;
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const uchar* p = line + qsizetype(span.first + int(k)) * source.channels;
                const float w = span.weights[k];
                // Premultiplied while averaging, so clear pixels lend no colour.
                const float weight = alpha ? w * float(p[3]) / 255.0f : w;
                r += weight * float(p[0]);
                g += weight * float(p[1]);
                b += weight * float(p[2]);
                a += alpha ? w * float(p[3]) : w * 255.0f;
            }
            float* cell = &across[std::size_t(x) * 4];
            cell[0] = r;
            cell[1] = g;
            cell[2] = b;
            cell[3] = a;
        }
        // This source row lies in output row outRow, and may reach into the next.
        while (outRow < target.height()) {
            const Span& span = rows[std::size_t(outRow)];
            const int k = y - span.first;
            if (k < 0 || k >= int(span.weights.size()))
                break;
            const float w = span.weights[std::size_t(k)];
            for (std::size_t i = 0; i < sum.size(); ++i)
                sum[i] += w * across[i];
            if (k + 1 < int(span.weights.size()))
                break; // more source rows to come for this output row
            auto* dst = reinterpret_cast<QRgb*>(out.scanLine(outRow));
            const auto channel = [](float v) { return int(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
            for (int x = 0; x < target.width(); ++x) {
                const float* cell = &sum[std::size_t(x) * 4];
                dst[x] = qRgba(channel(cell[0]), channel(cell[1]), channel(cell[2]), alpha ? channel(cell[3]) : 255);
            }
            std::fill(sum.begin(), sum.end(), 0.0f);
            ++outRow;
            // A source row on the border of two output rows counts in both.
            if (outRow < target.height() && rows[std::size_t(outRow)].first == y)
                continue;
            break;
        }
    }
    return out;
}

} // namespace velmora
