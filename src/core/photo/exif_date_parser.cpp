/*
 * Finds the capture date and the orientation in EXIF data without reading past the given bytes. A
 * JPEG is walked segment by segment up to its Exif block, whose content is a TIFF block; a bare
 * TIFF block is taken directly. Inside it, tables of tagged entries (IFDs) are followed by offsets
 * counted from the start of the block, and every offset is checked before use. The two functions
 * that answer a byte count mirror the parsers' steps, so a change to one walk must be made in its
 * partner too.
 */
#include "core/photo/exif_date_parser.h"

#include <algorithm>
#include <cstdint>

namespace velmora {

namespace {

// Counted from 0, so the first IFD and two levels below it are read.
constexpr int kMaxIfdDepth = 2;
constexpr std::uint16_t kTagExifIfd = 0x8769;
constexpr std::uint16_t kTagDateTimeOriginal = 0x9003;
constexpr std::uint16_t kTagDateTime = 0x0132;
constexpr std::uint16_t kTagOrientation = 0x0112;
constexpr std::uint16_t kTypeAscii = 2;
constexpr std::uint16_t kTypeShort = 3;

// A TIFF block together with its byte order. The readers u16, u32 and at do no checks of their
// own: call fits for the range first. The view does not own the bytes.
class TiffView {
public:
    TiffView(const std::uint8_t* data, std::size_t size, bool little)
        : m_data(data)
        , m_size(size)
        , m_little(little)
    {
    }
    [[nodiscard]] std::size_t size() const { return m_size; }
    // Subtracting after the first test keeps the sum offset + length from ever being formed, so
    // huge values cannot wrap around and pass.
    [[nodiscard]] bool fits(std::uint64_t offset, std::uint64_t length) const
    {
        return offset <= m_size && length <= m_size - offset;
    }
    // The bytes 01 12 read as 0x0112 in big-endian order and as 0x1201 in little-endian order.
    [[nodiscard]] std::uint16_t u16(std::size_t at) const
    {
        return m_little ? std::uint16_t(m_data[at] | m_data[at + 1] << 8)
                        : std::uint16_t(m_data[at] << 8 | m_data[at + 1]);
    }
    [[nodiscard]] std::uint32_t u32(std::size_t at) const
    {
        // Widened to unsigned 32 bits before shifting, since a byte shifted by 24 as a plain int
        // could run into the sign bit.
        const std::uint32_t b0 = m_data[at], b1 = m_data[at + 1], b2 = m_data[at + 2], b3 = m_data[at + 3];
        return m_little ? (b3 << 24 | b2 << 16 | b1 << 8 | b0) : (b0 << 24 | b1 << 16 | b2 << 8 | b3);
    }
    [[nodiscard]] const std::uint8_t* at(std::size_t offset) const { return m_data + offset; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    bool m_little;
};

bool isDigit(std::uint8_t c)
{
    return c >= '0' && c <= '9';
}

// Digits at [from, from + count); -1 when any is not a digit.
int digits(const std::uint8_t* text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        if (!isDigit(text[i]))
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Reads the fixed layout "2023:07:14 09:30:00", 19 characters with the fields at 0, 5, 8, 11, 14
// and 17. The separators are not looked at, so other characters there are accepted.
std::optional<ExifDateFields> parseDateText(const TiffView& tiff, std::uint64_t offset)
{
    if (!tiff.fits(offset, 19))
        return std::nullopt;
    const std::uint8_t* text = tiff.at(std::size_t(offset));
    ExifDateFields date;
    date.year = digits(text, 0, 4);
    date.month = digits(text, 5, 2);
    date.day = digits(text, 8, 2);
    // A field that is not a number arrives as -1 and fails here too. Day 31 passes for any month.
    if (date.year < 0 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31)
        return std::nullopt;
    // Cameras that leave the time blank write spaces: such a field reads as 0.
    date.hour = std::max(digits(text, 11, 2), 0);
    date.minute = std::max(digits(text, 14, 2), 0);
    date.second = std::max(digits(text, 17, 2), 0);
    if (date.hour > 23 || date.minute > 59 || date.second > 59)
        return std::nullopt;
    return date;
}

// Real files follow one or two Exif pointers. Depth alone does not bound the
// work: every entry of an IFD may point back at it, so the walk would grow
// with the cube of the entry count.
constexpr int kMaxIfdPointersFollowed = 32;

// One instance is shared by the whole recursion, so the pointer budget covers the walk as a whole
// and not each table.
struct DateSearch {
    std::optional<ExifDateFields> original;
    std::optional<ExifDateFields> plain;
    int pointersLeft = kMaxIfdPointersFollowed;
};

// An IFD is a 2-byte entry count followed by 12-byte entries: tag at 0, type at 2, value count at
// 4, value or offset at 8.
void walkIfd(const TiffView& tiff, std::uint64_t offset, int depth, DateSearch& found)
{
    if (depth > kMaxIfdDepth || !tiff.fits(offset, 2))
        return;
    const std::uint16_t count = tiff.u16(std::size_t(offset));
    for (std::uint32_t i = 0; i < count; ++i) {
        // Computed in 64 bits, as a 32-bit offset near its maximum would wrap. With the table at
        // 8, entry 1 starts at 8 + 2 + 12 = 22.
        const std::uint64_t entry = offset + 2 + std::uint64_t(i) * 12;
        // A table cut off by the end of the data ends the walk here; dates already found are kept.
        if (!tiff.fits(entry, 12))
            return;
        const std::size_t e = std::size_t(entry);
        const std::uint16_t tag = tiff.u16(e);
        const std::uint16_t type = tiff.u16(e + 2);
        const std::uint32_t valueCount = tiff.u32(e + 4);
        if (tag == kTagExifIfd) {
            // With the budget spent, further pointers are skipped but the dates in the remaining
            // entries are still read.
            if (found.pointersLeft-- <= 0)
                continue;
            walkIfd(tiff, tiff.u32(e + 8), depth + 1, found);
        } else if ((tag == kTagDateTimeOriginal || tag == kTagDateTime) && type == kTypeAscii) {
            // A value of at most four bytes sits in the entry itself; a longer one leaves its
            // offset there.
            const std::uint64_t textAt = valueCount <= 4 ? entry + 8 : tiff.u32(e + 8);
            // An unreadable date does not erase one found earlier, while a later readable one with
            // the same tag replaces it.
            if (auto date = parseDateText(tiff, textAt))
                (tag == kTagDateTimeOriginal ? found.original : found.plain) = date;
        }
    }
}

// Eight bytes are required because callers read the first IFD's offset at byte 4 without another
// check.
std::optional<TiffView> tiffHeader(const std::uint8_t* data, std::size_t size)
{
    if (size < 8)
        return std::nullopt;
    if (data[0] == 'I' && data[1] == 'I')
        return TiffView(data, size, true);
    if (data[0] == 'M' && data[1] == 'M')
        return TiffView(data, size, false);
    return std::nullopt;
}

std::optional<ExifDateFields> parseTiff(const std::uint8_t* data, std::size_t size)
{
    const auto tiff = tiffHeader(data, size);
    if (!tiff)
        return std::nullopt;
    DateSearch found;
    walkIfd(*tiff, tiff->u32(4), 0, found);
    // Chosen after the full walk, because the preferred date usually sits in a sub-table and may
    // turn up after the plain one.
    return found.original ? found.original : found.plain;
}

} // namespace

std::optional<ExifDateFields> parseExifDate(const std::uint8_t* data, std::size_t size)
{
    if (!data || size < 4)
        return std::nullopt;
    if ((data[0] == 'I' && data[1] == 'I') || (data[0] == 'M' && data[1] == 'M'))
        return parseTiff(data, size);
    if (data[0] != 0xFF || data[1] != 0xD8)
        return std::nullopt;
    std::size_t offset = 2;
    while (offset + 4 <= size && data[offset] == 0xFF) {
        const std::uint8_t marker = data[offset + 1];
        // Start of scan or end of image: no metadata segments are looked for after these.
        if (marker == 0xDA || marker == 0xD9)
            break;
        const std::size_t length = std::size_t(data[offset + 2]) << 8 | data[offset + 3];
        if (length < 2)
            break;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // ends at 20.
        const std::size_t end = offset + 2 + length;
        // Other data, such as XMP, can use the same marker, so the name is checked and a segment
        // without it is skipped. The marker, length, name and two closing bytes take 10 bytes,
        // after which the TIFF block starts.
        if (marker == 0xE1 && offset + 10 <= size && data[offset + 4] == 'E' && data[offset + 5] == 'x'
            && data[offset + 6] == 'i' && data[offset + 7] == 'f' && data[offset + 8] == 0) {
            // A segment too short for its own "Exif" header holds no TIFF block.
            if (end > size || end < offset + 10)
                return std::nullopt;
            return parseTiff(data + offset + 10, end - (offset + 10));
        }
        offset = end;
    }
    return std::nullopt;
}

// A result above size may be just the next step: with that many bytes, another call can ask for
// more.
std::size_t exifBytesNeeded(const std::uint8_t* data, std::size_t size)
{
    if (!data || size < 4)
        return 4;
    if ((data[0] == 'I' && data[1] == 'I') || (data[0] == 'M' && data[1] == 'M'))
        return SIZE_MAX; // IFD offsets may point anywhere
    if (data[0] != 0xFF || data[1] != 0xD8)
        return size;
    std::size_t offset = 2;
    while (true) {
        // A skipped segment may end beyond the bytes at hand. With 16384 bytes and a segment
        // ending at 20000, the answer is 20004, enough for the next marker and length.
        if (offset + 4 > size)
            return offset + 4;
        if (data[offset] != 0xFF)
            return size;
        const std::uint8_t marker = data[offset + 1];
        if (marker == 0xDA || marker == 0xD9)
            return size;
        const std::size_t length = std::size_t(data[offset + 2]) << 8 | data[offset + 3];
        if (length < 2)
            return size;
        const std::size_t end = offset + 2 + length;
        if (marker == 0xE1) {
            if (offset + 10 > size)
                return offset + 10;
            // The Exif segment is needed to its end, as offsets inside it may point to any part of
            // it.
            if (data[offset + 4] == 'E' && data[offset + 5] == 'x' && data[offset + 6] == 'i' && data[offset + 7] == 'f'
                && data[offset + 8] == 0)
                return end > size ? end : size;
        }
        offset = end;
    }
}

// Answers size when the bytes at hand decide the result, including when they are no TIFF block,
// and SIZE_MAX when the table is not fully inside them.
std::size_t tiffOrientationBytesNeeded(const std::uint8_t* data, std::size_t size)
{
    const auto tiff = tiffHeader(data, size);
    if (!tiff)
        return size < 8 ? SIZE_MAX : size;
    const std::uint64_t ifd = tiff->u32(4);
    if (!tiff->fits(ifd, 2))
        return SIZE_MAX;
    // A table at 8 with 12 entries ends at 8 + 2 + 144 = 154.
    const std::uint64_t end = ifd + 2 + std::uint64_t(tiff->u16(std::size_t(ifd))) * 12;
    return end > size ? SIZE_MAX : size;
}

int parseTiffOrientation(const std::uint8_t* data, std::size_t size)
{
    const auto tiff = tiffHeader(data, size);
    if (!tiff)
        return 0;
    const std::uint64_t ifd = tiff->u32(4);
    if (!tiff->fits(ifd, 2))
        return 0;
    const std::uint16_t count = tiff->u16(std::size_t(ifd));
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint64_t entry = ifd + 2 + std::uint64_t(i) * 12;
        if (!tiff->fits(entry, 12))
            return 0;
        const std::size_t e = std::size_t(entry);
        // A single short is stored in the first two of the four value bytes in either byte order.
        // The first such entry decides, and a value outside 1 to 8 reads as 0.
        if (tiff->u16(e) == kTagOrientation && tiff->u16(e + 2) == kTypeShort) {
            const int value = tiff->u16(e + 8);
            return value >= 1 && value <= 8 ? value : 0;
        }
    }
    return 0;
}

} // namespace velmora
