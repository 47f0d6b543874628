/*
 * Tells the pixel size of an image from its leading bytes, choosing the format by signature and
 * not by file name. One 32-byte read is enough for PNG, GIF, BMP and WebP, whose readers work on
 * that buffer and get the number of bytes really read. JPEG has no fixed place for its size, so
 * readJpeg walks the segments with reads of its own and picks up the Exif orientation on the way.
 * What is unknown, cut short or zero-sized gives a default ImageHeaderInfo.
 */
#include "core/photo/image_header_parser.h"

#include "core/photo/exif_date_parser.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace velmora {

namespace {

std::uint32_t be16(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) << 8 | p[1];
}
std::uint32_t be32(const std::uint8_t* p)
{
    return be16(p) << 16 | be16(p + 2);
}
std::uint32_t le16(const std::uint8_t* p)
{
    return std::uint32_t(p[1]) << 8 | p[0];
}
std::uint32_t le24(const std::uint8_t* p)
{
    return std::uint32_t(p[2]) << 16 | le16(p);
}
std::uint32_t le32(const std::uint8_t* p)
{
    return std::uint32_t(p[3]) << 24 | le24(p);
}

ImageHeaderInfo sized(std::uint32_t width, std::uint32_t height, bool quarterTurn = false)
{
    if (width == 0 || height == 0)
        return {};
    return {width, height, quarterTurn, true};
}

// C4, C8 and CC lie in the same range but do not start a frame: they are Huffman tables, a
// reserved marker and arithmetic coding conditions.
bool isStartOfFrame(std::uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

ImageHeaderInfo readJpeg(ByteSource& source)
{
    const std::uint64_t end = source.size();
    // Behind the two-byte start marker that readImageHeader has already matched.
    std::uint64_t offset = 2;
    int orientation = 0;
    bool sawExif = false;
    std::array<std::uint8_t, 10> head{};
    // Real files reach their frame header within a few dozen markers; a
    // crafted one of fill bytes or empty segments would be walked read by read.
    constexpr int kMaxSteps = 4096;
    for (int step = 0; step < kMaxSteps && offset + 4 <= end; ++step) {
        if (source.readAt(offset, head.data(), 4) != 4)
            return {};
        if (head[0] != 0xFF) {
            // Stray bytes between segments (a broken maker note): on to the
            // next marker, as libjpeg does, looking a block ahead at most.
            std::array<std::uint8_t, 4096> block{};
            const std::size_t got = source.readAt(offset, block.data(), block.size());
            const auto* next = static_cast<const std::uint8_t*>(std::memchr(block.data(), 0xFF, got));
            if (!next)
                return {};
            offset += std::uint64_t(next - block.data());
            continue;
        }
        std::uint8_t marker = head[1];
        if (marker == 0xFF) { // fill byte
            // One byte only, since the second FF may itself begin the marker: FF FF C0 is read
            // again as FF C0.
            offset += 1;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no payload
            offset += 2;
            continue;
        }
        // The end of the image or the start of its scan data, reached before a frame header,
        // leaves no size to report.
        if (marker == 0xD9 || marker == 0xDA)
            return {};
        const std::uint32_t length = be16(head.data() + 2);
        if (length < 2)
            return {};
        if (isStartOfFrame(marker)) {
            // Marker, length and one precision byte take five bytes, then come height and width,
            // in that order.
            if (source.readAt(offset, head.data(), 9) != 9)
                return {};
            const std::uint32_t height = be16(head.data() + 5);
            const std::uint32_t width = be16(head.data() + 7);
            // Orientations 5 to 8 include a quarter turn. The size is returned as stored, with the
            // turn as a flag beside it.
            return sized(width, height, orientation >= 5);
        }
        if (marker == 0xE1 && !sawExif && length >= 8) {
            // IFD0 sits at the start of the block: read a little, and all only when it lies further in.
            std::uint8_t start[1024];
            const std::size_t segmentSize = length - 2;
            std::size_t got = source.readAt(offset + 4, start, std::min(segmentSize, sizeof start));
            if (got >= 6 && start[0] == 'E' && start[1] == 'x' && start[2] == 'i' && start[3] == 'f' && start[4] == 0) {
                sawExif = true;
                // The bytes in hand will do when the directory fits in them or when they are the
                // whole segment; otherwise the segment is read in full. The 6 skips the Exif
                // prefix.
                if (tiffOrientationBytesNeeded(start + 6, got - 6) <= got - 6 || got == segmentSize) {
                    orientation = parseTiffOrientation(start + 6, got - 6);
                } else {
                    std::vector<std::uint8_t> segment(segmentSize);
                    got = source.readAt(offset + 4, segment.data(), segment.size());
                    orientation = got >= 6 ? parseTiffOrientation(segment.data() + 6, got - 6) : 0;
                }
            }
        }
        // length counts its own two bytes but not the marker: a length of 16 moves on by 18.
        offset += 2 + length;
    }
    return {};
}

ImageHeaderInfo readPng(const std::uint8_t* h, std::size_t n)
{
    if (n < 24 || be32(h + 12) != 0x49484452u) // IHDR
        return {};
    const std::uint32_t width = be32(h + 16), height = be32(h + 20);
    if (width > 0x7FFFFFFFu || height > 0x7FFFFFFFu)
        return {};
    return sized(width, height);
}

ImageHeaderInfo readGif(const std::uint8_t* h, std::size_t n)
{
    if (n < 10)
        return {};
    return sized(le16(h + 6), le16(h + 8));
}

ImageHeaderInfo readBmp(const std::uint8_t* h, std::size_t n)
{
    if (n < 18)
        return {};
    const std::uint32_t dibSize = le32(h + 14);
    // The old 12-byte header stores width and height as 16-bit values; the later ones use signed
    // 32-bit values.
    if (dibSize == 12) {
        if (n < 26)
            return {};
        return sized(le16(h + 18), le16(h + 20));
    }
    if (dibSize < 40 || n < 26)
        return {};
    const std::int32_t width = std::int32_t(le32(h + 18));
    const std::int32_t height = std::int32_t(le32(h + 22));
    // A negative height marks rows stored from the top down, so -600 means 600. INT32_MIN is
    // refused because negating it overflows.
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return {};
    return sized(std::uint32_t(width), std::uint32_t(height < 0 ? -height : height));
}

ImageHeaderInfo readWebp(const std::uint8_t* h, std::size_t n)
{
    if (n < 30)
        return {};
    const std::uint32_t chunk = be32(h + 12);
    if (chunk == 0x56503820u) { // "VP8 "
        if (h[23] != 0x9D || h[24] != 0x01 || h[25] != 0x2A)
            return {};
        // The upper two bits of each field are a scaling hint, not part of the size.
        return sized(le16(h + 26) & 0x3FFF, le16(h + 28) & 0x3FFF);
    }
    if (chunk == 0x5650384Cu) { // "VP8L"
        if (h[20] != 0x2F)
            return {};
        const std::uint32_t bits = le32(h + 21);
        // Both sides are stored less one in 14 bits each, so 799 means 800.
        return sized((bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
    }
    if (chunk == 0x56503858u) // "VP8X"
        return sized(le24(h + 24) + 1, le24(h + 27) + 1);
    return {};
}

} // namespace

ImageHeaderInfo readImageHeader(ByteSource& source)
{
    std::array<std::uint8_t, 32> h{};
    const std::size_t n = source.readAt(0, h.data(), h.size());
    if (n >= 4 && h[0] == 0xFF && h[1] == 0xD8)
        return readJpeg(source);
    if (n >= 8 && be32(h.data()) == 0x89504E47u && be32(h.data() + 4) == 0x0D0A1A0Au)
        return readPng(h.data(), n);
    if (n >= 6 && h[0] == 'G' && h[1] == 'I' && h[2] == 'F' && h[3] == '8' && (h[4] == '7' || h[4] == '9')
        && h[5] == 'a')
        return readGif(h.data(), n);
    if (n >= 2 && h[0] == 'B' && h[1] == 'M')
        return readBmp(h.data(), n);
    if (n >= 12 && be32(h.data()) == 0x52494646u && be32(h.data() + 8) == 0x57454250u) // RIFF....WEBP
        return readWebp(h.data(), n);
    return {};
}

} // namespace velmora
