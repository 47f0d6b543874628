/*
 * Finds a HEIF picture's size, the pixels its decoding takes and its Exif date from the box
 * structure, without decoding the image. The read functions locate the top-level meta box, load it
 * whole and pass it to the parse functions, which split it into nested boxes and look up the
 * primary or Exif item in its tables. Only the grid descriptor and the Exif bytes may be fetched
 * from elsewhere in the file. Input that does not fit its box gives none, zero or a default size
 * instead of an exception.
 */
#include "core/photo/heif_box_parser.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace velmora {

namespace {

// Limits sizes given in the 64-bit form; the others are held only to the bytes available.
constexpr std::uint64_t kLargestBox = 2147483647;
// Real meta boxes are a few KiB; a claim beyond this is not worth the memory.
constexpr std::uint64_t kLargestMetaRead = 16u << 20;

// The caller must have checked that four bytes are there. Each byte is widened before the shift,
// so a top byte of 0x80 or more does not land in a sign bit.
std::uint32_t be32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::uint16_t be16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] << 8 | p[1]);
}

// The array length of 5 admits just four letters and the terminator. The value has the byte order
// of be32, so "ftyp" is 0x66747970 and compares directly with a type read from the file.
constexpr std::uint32_t fourcc(const char (&t)[5])
{
    return std::uint32_t(std::uint8_t(t[0])) << 24 | std::uint32_t(std::uint8_t(t[1])) << 16
        | std::uint32_t(std::uint8_t(t[2])) << 8 | std::uint8_t(t[3]);
}

// size counts the whole box, header included, so the content is size - headerLength bytes long.
struct BoxHeader {
    std::uint32_t type = 0;
    std::uint64_t size = 0;
    std::uint64_t headerLength = 0;
};

// p points at the box; available counts the bytes the box may use.
std::optional<BoxHeader> parseHeader(const std::uint8_t* p, std::uint64_t present, std::uint64_t available)
{
    // present is what has been loaded at p, available what the enclosing range still holds. While
    // probing a file at most 16 bytes are present though megabytes may be available.
    if (present < 8 || available < 8)
        return std::nullopt;
    BoxHeader box;
    const std::uint32_t size32 = be32(p);
    box.type = be32(p + 4);
    // A 32-bit size of 1 announces a 64-bit size after the type; 0 means the box runs to the end
    // of the enclosing range.
    if (size32 == 1) {
        if (present < 16 || available < 16)
            return std::nullopt;
        const std::uint64_t size64 = std::uint64_t(be32(p + 8)) << 32 | be32(p + 12);
        if (size64 > kLargestBox)
            return std::nullopt;
        box.size = size64;
        box.headerLength = 16;
    } else {
        box.size = size32 == 0 ? available : size32;
        box.headerLength = 8;
    }
    // A size below the header length, such as 4, would put the content's end before its start and
    // could keep a walk from advancing. With this check the callers can add size to their offset
    // without leaving the range.
    if (box.size < box.headerLength || box.size > available)
        return std::nullopt;
    return box;
}

// Both positions are offsets from the start of the buffer, not from the parent box, and
// contentStart is at most end.
struct Box {
    std::uint32_t type = 0;
    std::size_t contentStart = 0;
    std::size_t end = 0;
};

// Borrows the bytes, which must outlive the view; the boxes it hands out are plain offsets into
// them.
class MetaView {
public:
    MetaView(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    // Splits a range into the boxes lying side by side in it, one level deep. The caller keeps end
    // within the buffer. The first malformed header ends the walk, but the boxes before it are
    // still returned.
    [[nodiscard]] std::vector<Box> children(std::size_t start, std::size_t end) const
    {
        std::vector<Box> boxes;
        std::size_t offset = start;
        // start may lie past end, so the comparison comes before the unsigned subtraction. Fewer
        // than 8 bytes cannot hold a header and are ignored.
        while (offset < end && end - offset >= 8) {
            const auto header = parseHeader(m_data + offset, end - offset, end - offset);
            if (!header)
                break;
            boxes.push_back(
                {header->type, std::size_t(offset + header->headerLength), std::size_t(offset + header->size)});
            offset += std::size_t(header->size);
        }
        return boxes;
    }

    // Compares by subtraction because at + length could wrap around. A zero length at the very end
    // of the box still fits.
    [[nodiscard]] bool has(const Box& box, std::size_t at, std::size_t length) const
    {
        return at >= box.contentStart && at <= box.end && length <= box.end - at;
    }
    [[nodiscard]] const std::uint8_t* at(std::size_t offset) const { return m_data + offset; }
    [[nodiscard]] std::size_t size() const { return m_size; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};

// Gives the first box of the type. The pointer leads into the vector, so the vector must stay
// alive and unchanged while it is used.
const Box* find(const std::vector<Box>& boxes, std::uint32_t type)
{
    for (const Box& box : boxes) {
        if (box.type == type)
            return &box;
    }
    return nullptr;
}

std::optional<std::uint32_t> primaryItem(const MetaView& meta, const Box& pitm)
{
    if (!meta.has(pitm, pitm.contentStart, 1))
        return std::nullopt;
    // The content starts with a version byte and three flag bytes. Version 0 stores a 16-bit id
    // after them, other versions a 32-bit one.
    const bool shortId = *meta.at(pitm.contentStart) == 0;
    const std::size_t at = pitm.contentStart + 4;
    if (shortId)
        return meta.has(pitm, at, 2) ? std::optional<std::uint32_t>(be16(meta.at(at))) : std::nullopt;
    return meta.has(pitm, at, 4) ? std::optional<std::uint32_t>(be32(meta.at(at))) : std::nullopt;
}

// Property numbers associated with the item, or none when the table does not fit.
std::optional<std::vector<std::uint32_t>> associations(const MetaView& meta, const Box& ipma, std::uint32_t item)
{
    const std::size_t start = ipma.contentStart;
    if (!meta.has(ipma, start, 8))
        return std::nullopt;
    const std::uint8_t version = *meta.at(start);
    // The lowest flag bit makes each property number two bytes wide instead of one.
    const bool wide = (*meta.at(start + 3) & 1) != 0;
    const std::uint32_t entries = be32(meta.at(start + 4));
    std::size_t pos = start + 8;
    // The entry count is only a claim of the file. Each round needs bytes inside the box, so an
    // inflated count ends in a failed check rather than a long loop.
    for (std::uint32_t e = 0; e < entries; ++e) {
        const std::size_t idLength = version == 0 ? 2 : 4;
        if (!meta.has(ipma, pos, idLength + 1))
            return std::nullopt;
        const std::uint32_t id = version == 0 ? be16(meta.at(pos)) : be32(meta.at(pos));
        pos += idLength;
        const std::uint8_t count = *meta.at(pos);
        pos += 1;
        const std::size_t each = wide ? 2 : 1;
        // The whole list is checked at once, which lets the loop below read without further
        // checks. In version 0 with narrow numbers, an entry with three properties takes 2 + 1 + 3
        // = 6 bytes.
        if (!meta.has(ipma, pos, each * count))
            return std::nullopt;
        std::vector<std::uint32_t> list;
        if (id == item)
            list.reserve(count);
        for (std::uint8_t a = 0; a < count; ++a) {
            // The top bit marks a property as essential and is not part of its number: 0x83 is
            // property 3. Other items' entries are stepped over, since their length depends on
            // their count.
            if (id == item)
                list.push_back(wide ? (be16(meta.at(pos)) & 0x7FFFu) : (*meta.at(pos) & 0x7Fu));
            pos += each;
        }
        if (id == item)
            return list;
    }
    return std::nullopt;
}

std::optional<HeifSize> ispeOf(const MetaView& meta, const Box& ispe)
{
    // Skips version and flags; width comes first, then height.
    const std::size_t at = ispe.contentStart + 4;
    if (!meta.has(ispe, at, 8))
        return std::nullopt;
    return HeifSize{be32(meta.at(at)), be32(meta.at(at + 4))};
}

bool isTiffMagic(const std::uint8_t* p)
{
    return (p[0] == 'I' && p[1] == 'I' && p[2] == 42 && p[3] == 0)
        || (p[0] == 'M' && p[1] == 'M' && p[2] == 0 && p[3] == 42);
}

// Big-endian fields one after another inside one box; a read past its end
// fails this and every later read.
class FieldReader {
public:
    // at must not exceed end, because the remaining length is an unsigned difference.
    FieldReader(const MetaView& meta, std::size_t at, std::size_t end)
        : m_meta(meta)
        , m_at(at)
        , m_end(end)
    {
    }
    // Widths of 0, 1, 2, 4 and 8 bytes; 0 reads as 0.
    std::uint64_t take(unsigned width)
    {
        // A failed read gives 0 and leaves the position alone, so callers can take several fields
        // in a row and ask ok() once before using them.
        if (!m_ok || width > m_end - m_at) {
            m_ok = false;
            return 0;
        }
        std::uint64_t value = 0;
        for (unsigned i = 0; i < width; ++i)
            value = value << 8 | *m_meta.at(m_at + i);
        m_at += width;
        return value;
    }
    // Takes 64 bits so that a product of count and entry size arrives uncut and is compared with
    // what is left.
    void skip(std::uint64_t length)
    {
        if (!m_ok || length > m_end - m_at)
            m_ok = false;
        else
            m_at += std::size_t(length);
    }
    [[nodiscard]] bool ok() const { return m_ok; }

private:
    const MetaView& m_meta;
    std::size_t m_at;
    std::size_t m_end;
    bool m_ok = true;
};

// One item entry of iinf (infe version 2 or 3).
struct ItemEntry {
    std::uint32_t id = 0;
    std::uint32_t protection = 0;
    std::uint32_t type = 0;
};

// The first item entry that `wanted` accepts, or none.
template <class Wanted> std::optional<ItemEntry> findItemEntry(const MetaView& meta, const Box& iinf, Wanted wanted)
{
    if (!meta.has(iinf, iinf.contentStart, 4))
        return std::nullopt;
    // Only the width of the entry count matters here. The count itself is not read; the walk goes
    // by the boxes really found.
    const std::size_t countLength = *meta.at(iinf.contentStart) == 0 ? 2 : 4;
    const std::size_t first = iinf.contentStart + 4 + countLength;
    if (first > iinf.end)
        return std::nullopt;
    for (const Box& infe : meta.children(first, iinf.end)) {
        if (infe.type != fourcc("infe"))
            continue;
        // Each entry has its own reader, so a truncated one fails alone and the search goes on
        // with the next.
        FieldReader fields(meta, infe.contentStart, infe.end);
        const auto version = fields.take(1);
        fields.skip(3);
        if (version != 2 && version != 3)
            continue;
        ItemEntry entry;
        entry.id = std::uint32_t(fields.take(version == 2 ? 2 : 4));
        entry.protection = std::uint32_t(fields.take(2));
        entry.type = std::uint32_t(fields.take(4));
        if (fields.ok() && wanted(entry))
            return entry;
    }
    return std::nullopt;
}

// The id of the first item entry of the type; protected items are passed over.
std::optional<std::uint32_t> firstItemOfType(const MetaView& meta, const Box& iinf, std::uint32_t type)
{
    // Exif data of a protected item could not be read as it stands, so such an entry does not end
    // the search.
    const auto entry
        = findItemEntry(meta, iinf, [type](const ItemEntry& e) { return e.protection == 0 && e.type == type; });
    return entry ? std::optional<std::uint32_t>(entry->id) : std::nullopt;
}

// An item stored in more pieces than this is not an Exif block.
constexpr std::size_t kMaxExifExtents = 64;

// method says what the extents' offsets count from: 0 is the file, 1 the content of the idat box.
// Other values are passed on for the caller to turn down.
struct PlacedItem {
    unsigned method = 0;
    std::vector<HeifExtent> extents;
};

bool isFieldWidth(unsigned width)
{
    return width == 0 || width == 4 || width == 8;
}

// The item's entry in iloc (versions 0 to 2), extents made absolute by the base offset.
std::optional<PlacedItem> itemLocation(const MetaView& meta, const Box& iloc, std::uint32_t item)
{
    FieldReader fields(meta, iloc.contentStart, iloc.end);
    const auto version = fields.take(1);
    fields.skip(3);
    if (!fields.ok() || version > 2)
        return std::nullopt;
    const auto sizes = unsigned(fields.take(2));
    // Three widths sit in four-bit groups from the top down: 0x4440 means 4-byte offsets, lengths
    // and base offsets, and no extent index.
    const unsigned offsetSize = sizes >> 12, lengthSize = sizes >> 8 & 15, baseSize = sizes >> 4 & 15;
    // Version 0 has no extent index, so its lowest four bits are ignored.
    const unsigned indexSize = version == 0 ? 0 : sizes & 15;
    if (!isFieldWidth(offsetSize) || !isFieldWidth(lengthSize) || !isFieldWidth(baseSize) || !isFieldWidth(indexSize))
        return std::nullopt;
    const std::uint64_t perExtent = indexSize + offsetSize + lengthSize;
    const auto count = fields.take(version < 2 ? 2 : 4);
    // Stops as soon as the box runs out, whatever count claims.
    for (std::uint64_t i = 0; i < count && fields.ok(); ++i) {
        const auto id = fields.take(version < 2 ? 2 : 4);
        const unsigned method = version == 0 ? 0 : unsigned(fields.take(2) & 15);
        const auto dataReference = fields.take(2);
        const auto base = fields.take(baseSize);
        const auto extentCount = fields.take(2);
        if (id != item) {
            // At most 24 bytes an extent times 65535 extents, so the product cannot overflow.
            fields.skip(perExtent * extentCount);
            continue;
        }
        // Data in another file (a data reference other than this one) is not read.
        if (!fields.ok() || dataReference != 0 || extentCount == 0 || extentCount > kMaxExifExtents)
            return std::nullopt;
        PlacedItem placed;
        placed.method = method;
        for (std::uint64_t e = 0; e < extentCount; ++e) {
            // The index is read only to move past it.
            fields.take(indexSize);
            const auto offset = fields.take(offsetSize);
            const auto length = fields.take(lengthSize);
            // Tested before adding, since a wrapped sum would point at an unrelated place in the
            // file.
            if (offset > UINT64_MAX - base)
                return std::nullopt;
            placed.extents.push_back({base + offset, length});
        }
        // Extents read after the end of the box are zeros, so the list counts only if no read
        // failed.
        if (!fields.ok())
            return std::nullopt;
        return placed;
    }
    return std::nullopt;
}

// The type of the item (infe version 2 or 3), or none.
std::optional<std::uint32_t> itemTypeOf(const MetaView& meta, const Box& iinf, std::uint32_t item)
{
    const auto entry = findItemEntry(meta, iinf, [item](const ItemEntry& e) { return e.id == item; });
    return entry ? std::optional<std::uint32_t>(entry->type) : std::nullopt;
}

// The items the item refers to by references of the type (iref versions 0 and 1).
std::vector<std::uint32_t> referencesOf(const MetaView& meta, const Box& iref, std::uint32_t item, std::uint32_t type)
{
    // Ids keep their stored order and duplicates stay, since the caller multiplies by their
    // number. A list cut short gives the ids read up to there.
    std::vector<std::uint32_t> found;
    if (!meta.has(iref, iref.contentStart, 4))
        return found;
    const unsigned idWidth = *meta.at(iref.contentStart) == 0 ? 2 : 4;
    for (const Box& reference : meta.children(iref.contentStart + 4, iref.end)) {
        if (reference.type != type)
            continue;
        FieldReader fields(meta, reference.contentStart, reference.end);
        const auto from = fields.take(idWidth);
        const auto count = fields.take(2);
        if (!fields.ok() || from != item)
            continue;
        for (std::uint64_t i = 0; i < count; ++i) {
            const auto to = fields.take(idWidth);
            if (!fields.ok())
                break;
            found.push_back(std::uint32_t(to));
        }
    }
    return found;
}

std::uint64_t saturatedProduct(std::uint64_t a, std::uint64_t b)
{
    // An overflow gives the largest value, so an absurd product still wins the caller's std::max
    // instead of wrapping to a small number.
    std::uint64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? UINT64_MAX : product;
}

// The bytes of the top-level meta box, header included.
std::optional<std::vector<std::uint8_t>> readMetaBox(ByteSource& source)
{
    const auto range = locateHeifMetaBox(source);
    // The size is checked before the buffer is allocated, as it comes from the file. A short read
    // below counts as a failure, so the parsers get the complete box or nothing.
    if (!range || range->size > kLargestMetaRead)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(std::size_t(range->size));
    if (source.readAt(range->offset, bytes.data(), bytes.size()) != bytes.size())
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<HeifBoxRange> locateHeifMetaBox(ByteSource& source)
{
    const std::uint64_t fileSize = source.size();
    std::uint64_t offset = 0;
    std::array<std::uint8_t, 16> probe{};
    // The meta box follows the brand box in real files; a crafted one of tiny
    // boxes would be probed read by read.
    constexpr int kMaxBoxes = 1024;
    for (int probed = 0; probed < kMaxBoxes && offset < fileSize; ++probed) {
        // 16 bytes hold even the long form of a header. Near the end of the file fewer come back,
        // and parseHeader is told how many.
        const std::size_t got = source.readAt(offset, probe.data(), probe.size());
        const auto header = parseHeader(probe.data(), got, fileSize - offset);
        // The image data (mdat) is stepped over by its size, never read:
        // phones put meta after it too.
        if (!header)
            return std::nullopt;
        if (header->type == fourcc("meta"))
            return HeifBoxRange{offset, header->size};
        // parseHeader let through only sizes from 8 up to the bytes left, so the offset moves
        // forward and does not pass the end of the file.
        offset += header->size;
    }
    return std::nullopt;
}

// Prefers the size tied to the primary item: pitm names the item, ipma lists its property numbers
// and ipco holds the properties. If that chain breaks anywhere after ipco, the largest size found
// in ipco is used.
HeifSize parseHeifMetaSize(const std::uint8_t* data, std::size_t size)
{
    if (!data)
        return {};
    const MetaView meta(data, size);
    const auto top = meta.children(0, size);
    const Box* metaBox = find(top, fourcc("meta"));
    // meta begins with four bytes of version and flags, which come before its child boxes.
    if (!metaBox || metaBox->end - metaBox->contentStart < 4)
        return {};
    const auto metaChildren = meta.children(metaBox->contentStart + 4, metaBox->end);
    const Box* iprp = find(metaChildren, fourcc("iprp"));
    if (!iprp)
        return {};
    const auto iprpChildren = meta.children(iprp->contentStart, iprp->end);
    const Box* ipco = find(iprpChildren, fourcc("ipco"));
    if (!ipco)
        return {};
    const auto properties = meta.children(ipco->contentStart, ipco->end);

    const Box* pitm = find(metaChildren, fourcc("pitm"));
    const Box* ipma = find(iprpChildren, fourcc("ipma"));
    if (pitm && ipma) {
        const auto item = primaryItem(meta, *pitm);
        const auto list = item ? associations(meta, *ipma, *item) : std::nullopt;
        if (list) {
            std::optional<HeifSize> found;
            bool transposed = false;
            for (const std::uint32_t number : *list) {
                // Numbers count from 1 and 0 means no property, hence the number - 1 below.
                if (number == 0 || number > properties.size())
                    continue;
                const Box& property = properties[number - 1];
                if (property.type == fourcc("ispe")) {
                    if (auto size = ispeOf(meta, property))
                        found = size;
                } else if (property.type == fourcc("irot") && meta.has(property, property.contentStart, 1)) {
                    // The rotation is in quarter turns, and an odd number swaps the sides: 4032 x
                    // 3024 turned once or three times shows as 3024 x 4032, turned twice it stays
                    // the same.
                    transposed = (*meta.at(property.contentStart) & 1) != 0;
                }
            }
            if (found)
                return transposed ? HeifSize{found->height, found->width} : *found;
        }
    }

    // No usable association: the largest picture described is the best guess.
    HeifSize largest;
    std::uint64_t largestArea = 0;
    bool any = false;
    for (const Box& property : properties) {
        if (property.type != fourcc("ispe"))
            continue;
        const auto size = ispeOf(meta, property);
        if (!size)
            continue;
        // Widened first, as the product of two 32-bit sides needs 64 bits.
        const std::uint64_t area = std::uint64_t(size->width) * size->height;
        // any lets the first size in even if its area is 0; of equal areas the earlier one stays.
        if (!any || area > largestArea) {
            largest = *size;
            largestArea = area;
            any = true;
        }
    }
    return largest;
}

HeifSize readHeifSize(ByteSource& source)
{
    const auto bytes = readMetaBox(source);
    return bytes ? parseHeifMetaSize(bytes->data(), bytes->size()) : HeifSize{};
}

// Gives the largest of several estimates: the primary item's own area, the area of its parts, and
// for a grid also its cells and its canvas. Returns 0 when the primary item or the property tables
// are missing. file may be null; a grid descriptor stored outside the meta box is then left out.
std::uint64_t parseHeifDecodePixels(const std::uint8_t* data, std::size_t size, ByteSource* file)
{
    if (!data)
        return 0;
    const MetaView meta(data, size);
    const auto top = meta.children(0, size);
    const Box* metaBox = find(top, fourcc("meta"));
    if (!metaBox || metaBox->end - metaBox->contentStart < 4)
        return 0;
    const auto metaChildren = meta.children(metaBox->contentStart + 4, metaBox->end);
    const Box* pitm = find(metaChildren, fourcc("pitm"));
    const Box* iprp = find(metaChildren, fourcc("iprp"));
    const auto item = pitm ? primaryItem(meta, *pitm) : std::nullopt;
    if (!item || !iprp)
        return 0;
    const auto iprpChildren = meta.children(iprp->contentStart, iprp->end);
    const Box* ipco = find(iprpChildren, fourcc("ipco"));
    const Box* ipma = find(iprpChildren, fourcc("ipma"));
    if (!ipco || !ipma)
        return 0;
    const auto properties = meta.children(ipco->contentStart, ipco->end);
    // The area of the first readable size among an item's properties. Without one it is 0, which
    // leaves the other estimates in the maximum untouched.
    const auto areaOf = [&](std::uint32_t id) -> std::uint64_t {
        const auto list = associations(meta, *ipma, id);
        if (!list)
            return 0;
        for (const std::uint32_t number : *list) {
            if (number == 0 || number > properties.size() || properties[number - 1].type != fourcc("ispe"))
                continue;
            if (const auto size = ispeOf(meta, properties[number - 1]))
                return std::uint64_t(size->width) * size->height;
        }
        return 0;
    };

    std::uint64_t pixels = areaOf(*item);
    const Box* iinf = find(metaChildren, fourcc("iinf"));
    const Box* iref = find(metaChildren, fourcc("iref"));
    const auto type = iinf ? itemTypeOf(meta, *iinf, *item) : std::nullopt;
    if (!type || !iref)
        return pixels;
    // A derived image is made of others, each decoded whole (libheif pastes grid tiles in).
    const auto parts = referencesOf(meta, *iref, *item, fourcc("dimg"));
    // Counts each part at the size of the first: 48 tiles of 512 x 512 make 12,582,912 pixels,
    // more than the 12,192,768 of a 4032 x 3024 picture cut from them.
    if (!parts.empty())
        pixels = std::max(pixels, saturatedProduct(parts.size(), areaOf(parts.front())));
    if (*type != fourcc("grid"))
        return pixels;

    // The grid descriptor: version, flags, rows - 1, columns - 1, output width and height.
    const Box* iloc = find(metaChildren, fourcc("iloc"));
    const auto placed = iloc ? itemLocation(meta, *iloc, *item) : std::nullopt;
    if (!placed || placed->extents.empty())
        return pixels;
    std::array<std::uint8_t, 12> grid{};
    std::size_t got = 0;
    const HeifExtent& extent = placed->extents.front();
    if (placed->method == 1) {
        const Box* idat = find(metaChildren, fourcc("idat"));
        const std::uint64_t idatLength = idat ? idat->end - idat->contentStart : 0;
        // The offset is compared first so that the subtraction below cannot wrap; an offset
        // outside idat leaves got at 0.
        if (idat && extent.offset < idatLength) {
            got = std::size_t(std::min<std::uint64_t>(grid.size(), idatLength - extent.offset));
            std::memcpy(grid.data(), meta.at(idat->contentStart + std::size_t(extent.offset)), got);
        }
    } else if (placed->method == 0 && file) {
        got = file->readAt(extent.offset, grid.data(), grid.size());
    }
    // An extent length of 0 means up to the end of the data, so only a stated length shortens what
    // counts as descriptor.
    if (extent.length != 0)
        got = std::size_t(std::min<std::uint64_t>(got, extent.length));
    // The lowest flag bit widens the output sides from 16 to 32 bits, so the descriptor takes 4 +
    // 8 = 12 bytes instead of 4 + 4 = 8.
    const bool wide = got >= 2 && (grid[1] & 1) != 0;
    if (got < (wide ? 12u : 8u))
        return pixels;
    // Rows and columns are stored less one: bytes 5 and 7 stand for 6 x 8 = 48 cells.
    const std::uint64_t cells = std::uint64_t(grid[2] + 1) * (grid[3] + 1);
    const std::uint64_t canvas
        = wide ? std::uint64_t(be32(&grid[4])) * be32(&grid[8]) : std::uint64_t(be16(&grid[4])) * be16(&grid[6]);
    // The declared cells may outnumber the references counted above, and the larger product is
    // kept.
    if (!parts.empty())
        pixels = std::max(pixels, saturatedProduct(cells, areaOf(parts.front())));
    return std::max(pixels, canvas);
}

std::uint64_t readHeifDecodePixels(ByteSource& source)
{
    const auto bytes = readMetaBox(source);
    return bytes ? parseHeifDecodePixels(bytes->data(), bytes->size(), &source) : 0;
}

bool looksLikeHeif(const std::uint8_t* data, std::size_t size)
{
    // Only the type of the first box is tested, not the brand inside it, so other formats that
    // open with ftyp, such as MP4, pass too.
    return data && size >= 8 && be32(data + 4) == fourcc("ftyp");
}

// Finds the Exif item's id in iinf and its extents in iloc. The result's offsets count from the
// start of data when inMeta is set, otherwise from the start of the file, where a length of 0 is
// left for the caller to resolve.
std::optional<HeifItemLocation> parseHeifExifLocation(const std::uint8_t* data, std::size_t size)
{
    if (!data)
        return std::nullopt;
    const MetaView meta(data, size);
    const auto top = meta.children(0, size);
    const Box* metaBox = find(top, fourcc("meta"));
    if (!metaBox || metaBox->end - metaBox->contentStart < 4)
        return std::nullopt;
    const auto metaChildren = meta.children(metaBox->contentStart + 4, metaBox->end);
    const Box* iinf = find(metaChildren, fourcc("iinf"));
    const Box* iloc = find(metaChildren, fourcc("iloc"));
    if (!iinf || !iloc)
        return std::nullopt;
    const auto item = firstItemOfType(meta, *iinf, fourcc("Exif"));
    if (!item)
        return std::nullopt;
    const auto placed = itemLocation(meta, *iloc, *item);
    if (!placed)
        return std::nullopt;
    HeifItemLocation location;
    location.extents = placed->extents;
    if (placed->method == 1) {
        // Offsets count from the start of the idat content.
        const Box* idat = find(metaChildren, fourcc("idat"));
        if (!idat)
            return std::nullopt;
        const std::uint64_t idatLength = idat->end - idat->contentStart;
        // The order matters: offset check, open length filled in, length check, then the shift to
        // buffer offsets. With 200 bytes of idat content at 1000, offset 20 and length 0 become
        // offset 1020 and length 180.
        for (HeifExtent& extent : location.extents) {
            if (extent.offset > idatLength)
                return std::nullopt;
            if (extent.length == 0)
                extent.length = idatLength - extent.offset;
            if (extent.length > idatLength - extent.offset)
                return std::nullopt;
            extent.offset += idat->contentStart;
        }
        location.inMeta = true;
    } else if (placed->method != 0) {
        return std::nullopt; // items built from other items carry no Exif of their own
    }
    return location;
}

std::optional<std::size_t> heifExifTiffStart(const std::uint8_t* item, std::size_t size)
{
    if (!item || size < 4)
        return std::nullopt;
    // Positions are 64-bit because 4 plus a 32-bit field can exceed 32 bits. Eight bytes are
    // required, the length of a TIFF header.
    const auto tiffAt = [&](std::uint64_t at) { return at <= size && size - at >= 8 && isTiffMagic(item + at); };
    const auto exifPrefixAt
        = [&](std::size_t at) { return size - at >= 6 && std::memcmp(item + at, "Exif\0\0", 6) == 0; };
    // As written: the offset field, then that many bytes (usually "Exif\0\0").
    const std::uint64_t declared = 4 + std::uint64_t(be32(item));
    // A field of 6 followed by "Exif\0\0" puts the TIFF header at 10.
    if (tiffAt(declared))
        return std::size_t(declared);
    // Writers that put the prefix in without counting it, or left the field out.
    for (const std::size_t at : {std::size_t(4), std::size_t(0)}) {
        // Position 4 covers a field that does not count the prefix, position 0 a missing field.
        // With the prefix in place the header is then found at 10 or at 6.
        if (tiffAt(at))
            return at;
        if (exifPrefixAt(at) && tiffAt(at + 6))
            return at + 6;
    }
    return std::nullopt;
}

std::optional<ExifDateFields> readHeifExifDate(ByteSource& source)
{
    const auto meta = readMetaBox(source);
    if (!meta)
        return std::nullopt;
    const auto location = parseHeifExifLocation(meta->data(), meta->size());
    if (!location || location->extents.empty() || location->extents.size() > kMaxExifExtents)
        return std::nullopt;
    // Offsets inside the meta box already refer to the loaded buffer, so its size is the limit;
    // otherwise it is the file's.
    const std::uint64_t available = location->inMeta ? meta->size() : source.size();
    std::uint64_t total = 0;
    std::vector<HeifExtent> extents = location->extents;
    for (HeifExtent& extent : extents) {
        if (extent.offset > available)
            return std::nullopt;
        if (extent.length == 0) {
            // "To the end of the file" only makes sense for the one extent.
            if (extents.size() != 1)
                return std::nullopt;
            extent.length = available - extent.offset;
        }
        // total has not passed the cap in earlier rounds, so neither subtraction wraps, and the
        // sum is bounded before memory is allocated for it.
        if (extent.length > available - extent.offset || extent.length > kHeifExifItemCap - total)
            return std::nullopt;
        total += extent.length;
    }
    // The extents are joined in order first, because a TIFF block may run across them while its
    // inner offsets assume one continuous block.
    std::vector<std::uint8_t> item(static_cast<std::size_t>(total));
    std::size_t filled = 0;
    for (const HeifExtent& extent : extents) {
        const std::size_t length = std::size_t(extent.length);
        if (location->inMeta)
            std::memcpy(item.data() + filled, meta->data() + extent.offset, length);
        else if (source.readAt(extent.offset, item.data() + filled, length) != length)
            return std::nullopt;
        filled += length;
    }
    const auto tiff = heifExifTiffStart(item.data(), item.size());
    if (!tiff)
        return std::nullopt;
    // Starts at the TIFF header, since offsets inside the block count from there.
    return parseExifDate(item.data() + *tiff, item.size() - *tiff);
}

} // namespace velmora
