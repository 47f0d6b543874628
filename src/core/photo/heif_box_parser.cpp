#include "core/photo/heif_box_parser.h"

#include <array>

namespace velmora {

namespace {

constexpr std::uint64_t kLargestBox = 2147483647;
// Real meta boxes are a few KiB; a claim beyond this is not worth the memory.
constexpr std::uint64_t kLargestMetaRead = 16u << 20;

std::uint32_t be32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::uint16_t be16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] << 8 | p[1]);
}

constexpr std::uint32_t fourcc(const char (&t)[5])
{
    return std::uint32_t(std::uint8_t(t[0])) << 24 | std::uint32_t(std::uint8_t(t[1])) << 16
        | std::uint32_t(std::uint8_t(t[2])) << 8 | std::uint8_t(t[3]);
}

struct BoxHeader {
    std::uint32_t type = 0;
    std::uint64_t size = 0;
    std::uint64_t headerLength = 0;
};

// p points at the box; available counts the bytes the box may use.
std::optional<BoxHeader> parseHeader(const std::uint8_t* p, std::uint64_t present, std::uint64_t available)
{
    if (present < 8 || available < 8)
        return std::nullopt;
    BoxHeader box;
    const std::uint32_t size32 = be32(p);
    box.type = be32(p + 4);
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
    if (box.size < box.headerLength || box.size > available)
        return std::nullopt;
    return box;
}

struct Box {
    std::uint32_t type = 0;
    std::size_t contentStart = 0;
    std::size_t end = 0;
};

class MetaView {
public:
    MetaView(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    [[nodiscard]] std::vector<Box> children(std::size_t start, std::size_t end) const
    {
        std::vector<Box> boxes;
        std::size_t offset = start;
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
    const bool wide = (*meta.at(start + 3) & 1) != 0;
    const std::uint32_t entries = be32(meta.at(start + 4));
    std::size_t pos = start + 8;
    for (std::uint32_t e = 0; e < entries; ++e) {
        const std::size_t idLength = version == 0 ? 2 : 4;
        if (!meta.has(ipma, pos, idLength + 1))
            return std::nullopt;
        const std::uint32_t id = version == 0 ? be16(meta.at(pos)) : be32(meta.at(pos));
        pos += idLength;
        const std::uint8_t count = *meta.at(pos);
        pos += 1;
        const std::size_t each = wide ? 2 : 1;
        if (!meta.has(ipma, pos, each * count))
            return std::nullopt;
        std::vector<std::uint32_t> list;
        if (id == item)
            list.reserve(count);
        for (std::uint8_t a = 0; a < count; ++a) {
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
    const std::size_t at = ispe.contentStart + 4;
    if (!meta.has(ispe, at, 8))
        return std::nullopt;
    return HeifSize{be32(meta.at(at)), be32(meta.at(at + 4))};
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
        const std::size_t got = source.readAt(offset, probe.data(), probe.size());
        const auto header = parseHeader(probe.data(), got, fileSize - offset);
        // The image data (mdat) is stepped over by its size, never read:
        // phones put meta after it too.
        if (!header)
            return std::nullopt;
        if (header->type == fourcc("meta"))
            return HeifBoxRange{offset, header->size};
        offset += header->size;
    }
    return std::nullopt;
}

HeifSize parseHeifMetaSize(const std::uint8_t* data, std::size_t size)
{
    if (!data)
        return {};
    const MetaView meta(data, size);
    const auto top = meta.children(0, size);
    const Box* metaBox = find(top, fourcc("meta"));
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
                if (number == 0 || number > properties.size())
                    continue;
                const Box& property = properties[number - 1];
                if (property.type == fourcc("ispe")) {
                    if (auto size = ispeOf(meta, property))
                        found = size;
                } else if (property.type == fourcc("irot") && meta.has(property, property.contentStart, 1)) {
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
        const std::uint64_t area = std::uint64_t(size->width) * size->height;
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
    const auto range = locateHeifMetaBox(source);
    if (!range || range->size > kLargestMetaRead)
        return {};
    std::vector<std::uint8_t> bytes(std::size_t(range->size));
    if (source.readAt(range->offset, bytes.data(), bytes.size()) != bytes.size())
        return {};
    return parseHeifMetaSize(bytes.data(), bytes.size());
}

} // namespace velmora
