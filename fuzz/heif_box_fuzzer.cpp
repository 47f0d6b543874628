// Feeds arbitrary bytes to the HEIF reader, both as a whole file and as a meta
// box, holds the Exif item path to its read budget, and reads the decode size
// the memory budget trusts.
#include "core/photo/heif_box_parser.h"

#include <cstddef>
#include <cstdint>

namespace {
// Counts what the Exif date path reads beyond the 16-byte box probes and the
// one meta box read.
class CountingSource : public velmora::ByteSource {
public:
    CountingSource(const std::uint8_t* data, std::size_t size)
        : m_inner(data, size)
    {
    }
    std::size_t readAt(std::uint64_t offset, std::uint8_t* out, std::size_t length) override
    {
        if (length > 16 && !m_metaRead && m_meta && offset == m_meta->offset && length == m_meta->size)
            m_metaRead = true;
        else if (length > 16)
            m_itemBytes += length;
        return m_inner.readAt(offset, out, length);
    }
    [[nodiscard]] std::uint64_t size() const override { return m_inner.size(); }
    void expectMeta(std::optional<velmora::HeifBoxRange> meta) { m_meta = meta; }
    [[nodiscard]] std::uint64_t itemBytes() const { return m_itemBytes; }

private:
    velmora::MemoryByteSource m_inner;
    std::optional<velmora::HeifBoxRange> m_meta;
    bool m_metaRead = false;
    std::uint64_t m_itemBytes = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velmora::MemoryByteSource file(data, size);
    (void)velmora::readHeifSize(file);
    (void)velmora::readHeifDecodePixels(file);
    (void)velmora::parseHeifMetaSize(data, size);

    (void)velmora::parseHeifExifLocation(data, size);
    (void)velmora::heifExifTiffStart(data, size);
    CountingSource counted(data, size);
    counted.expectMeta(velmora::locateHeifMetaBox(file));
    (void)velmora::readHeifExifDate(counted);
    // The Exif item is read within its cap, never the image data around it.
    if (counted.itemBytes() > velmora::kHeifExifItemCap)
        __builtin_trap();
    return 0;
}
