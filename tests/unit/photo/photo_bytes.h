/*
 * Builds image bytes from the inside out: integer helpers make the fields, and segment and box
 * helpers prepend a length taken from the finished payload. Children must therefore be complete
 * before they are wrapped. Offsets can't be taken that way, so buildTiff and heifWithExif work
 * them out from the sizes of the parts that come first. Values are cast to their field width
 * without a range check, so a caller has to stay within it.
 */
#pragma once

// Builders for small, hand-made image files: TIFF/EXIF blocks, JPEG
// segments and ISO-BMFF boxes.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

namespace velmora::testing {

// The explicit length keeps zero bytes, which would end a plain C string.
inline QByteArray bytes2(char a, char b)
{
    const char pair[2] = {a, b};
    return QByteArray(pair, 2);
}
inline QByteArray be16(std::uint16_t v)
{
    return bytes2(char(v >> 8), char(v));
}
inline QByteArray be32(std::uint32_t v)
{
    return be16(std::uint16_t(v >> 16)) + be16(std::uint16_t(v));
}
inline QByteArray le16(std::uint16_t v)
{
    return bytes2(char(v), char(v >> 8));
}
inline QByteArray le32(std::uint32_t v)
{
    return le16(std::uint16_t(v)) + le16(std::uint16_t(v >> 16));
}

// Types 2 (ASCII) and 3 (SHORT) get a derived count. A SHORT must already be in the byte order
// passed to buildTiff, because data is copied as it is.
struct TiffEntry {
    std::uint16_t tag;
    std::uint16_t type;
    QByteArray data; // ASCII text (with its NUL) or, for SHORT, the value bytes in file order
    std::uint32_t count = 0; // 0: derived from data
};

// The NUL counts: a 19-character EXIF date gives a count of 20, too long for the entry itself, so
// it goes to the data area.
inline TiffEntry asciiEntry(std::uint16_t tag, const QByteArray& text)
{
    return {tag, 2, text + QByteArray(1, '\0')};
}

// Header, IFD0 (with a pointer to the Exif IFD when exifIfd is not empty), Exif IFD, data.
inline QByteArray buildTiff(bool little, QList<TiffEntry> ifd0, const QList<TiffEntry>& exifIfd = {})
{
    auto u16 = [little](std::uint16_t v) { return little ? le16(v) : be16(v); };
    auto u32 = [little](std::uint32_t v) { return little ? le32(v) : be32(v); };
    const std::uint32_t ifd0Count = std::uint32_t(ifd0.size() + (exifIfd.isEmpty() ? 0 : 1));
    // 8 bytes of header, 2 for the entry count, 12 for each entry and 4 for the next-IFD offset.
    // With one IFD0 entry plus the pointer this is 8 + 2 + 24 + 4 = 38; a one-entry Exif IFD takes
    // 18 more, so the data starts at 56.
    const std::uint32_t exifOffset = 8 + 2 + 12 * ifd0Count + 4;
    const std::uint32_t exifSize = exifIfd.isEmpty() ? 0 : std::uint32_t(2 + 12 * exifIfd.size() + 4);
    const std::uint32_t dataOffset = exifOffset + exifSize;
    QByteArray data;
    // Both calls append to the same data buffer, and each offset is its length at that moment. The
    // buffer must therefore follow both IFDs in one piece.
    auto writeIfd = [&](const QList<TiffEntry>& entries, bool withPointer) {
        QByteArray out = u16(std::uint16_t(entries.size() + (withPointer ? 1 : 0)));
        for (const TiffEntry& e : entries) {
            // A SHORT without a count is taken as a single value; an array of them has to set
            // count itself.
            const std::uint32_t count = e.count ? e.count : (e.type == 3 ? 1 : std::uint32_t(e.data.size()));
            out += u16(e.tag) + u16(e.type) + u32(count);
            // TIFF keeps a value of up to four bytes in the offset field itself, left-aligned in
            // either byte order.
            if (e.data.size() <= 4) {
                out += e.data + QByteArray(4 - e.data.size(), '\0');
            } else {
                out += u32(dataOffset + std::uint32_t(data.size()));
                data += e.data;
            }
        }
        // The pointer comes after the given entries, and nothing is sorted. TIFF wants ascending
        // tags, so callers list theirs in order and below 0x8769.
        if (withPointer)
            out += u16(0x8769) + u16(4) + u32(1) + u32(exifOffset);
        return out + u32(0);
    };
    QByteArray tiff = QByteArray(little ? "II" : "MM") + u16(42) + u32(8);
    tiff += writeIfd(ifd0, !exifIfd.isEmpty());
    if (!exifIfd.isEmpty())
        tiff += writeIfd(exifIfd, false);
    return tiff + data;
}

// The length field counts its own two bytes but not the marker, so a payload can have at most
// 65533 bytes.
inline QByteArray jpegSegment(std::uint8_t marker, const QByteArray& payload)
{
    return bytes2(char(0xFF), char(marker)) + be16(std::uint16_t(payload.size() + 2)) + payload;
}

inline QByteArray exifSegment(const QByteArray& tiff)
{
    return jpegSegment(0xE1, QByteArray("Exif\0\0", 6) + tiff);
}

// One 8-bit component. JPEG stores the height before the width, the reverse of the parameters here
// and of ispe.
inline QByteArray sof0(std::uint16_t width, std::uint16_t height)
{
    return jpegSegment(0xC0, QByteArray(1, 8) + be16(height) + be16(width) + QByteArray("\x01\x01\x11\x00", 4));
}

// SOI, the given segments, a start of scan and EOI.
inline QByteArray jpeg(const QByteArray& segments)
{
    return QByteArray("\xFF\xD8", 2) + segments + jpegSegment(0xDA, QByteArray(6, '\0'))
        + QByteArray("\x00\xFF\xD9", 3);
}

// The size covers the 8-byte header too, so an empty payload gives 8. Four bytes are read from
// type whatever its length.
inline QByteArray box(const char* type, const QByteArray& payload)
{
    return be32(std::uint32_t(payload.size() + 8)) + QByteArray(type, 4) + payload;
}

inline QByteArray fullBox(const char* type, std::uint8_t version, std::uint32_t flags, const QByteArray& payload)
{
    // Dropping the top byte of the 32-bit value leaves the 24-bit flags field that follows the
    // version.
    return box(type, QByteArray(1, char(version)) + be32(flags).mid(1) + payload);
}

inline QByteArray ispe(std::uint32_t width, std::uint32_t height)
{
    return fullBox("ispe", 0, 0, be32(width) + be32(height));
}

// HEIF counts these quarter turns anticlockwise; 1 and 3 swap the shown width and height.
inline QByteArray irot(std::uint8_t quarterTurns)
{
    return box("irot", QByteArray(1, char(quarterTurns)));
}

// A version-0 ipma with 8-bit associations: item -> property numbers (from 1).
inline QByteArray ipma(const QList<QPair<std::uint16_t, QList<std::uint8_t>>>& items)
{
    QByteArray payload = be32(std::uint32_t(items.size()));
    for (const auto& [item, properties] : items) {
        payload += be16(item) + QByteArray(1, char(properties.size()));
        // The top bit marks a property as essential and the low seven hold its number, so numbers
        // end at 127. Item 1 with properties 2 and 3 becomes 00 01 02 82 83.
        for (std::uint8_t p : properties)
            payload += QByteArray(1, char(0x80 | p));
    }
    return fullBox("ipma", 0, 0, payload);
}

inline QByteArray metaBox(const QByteArray& children)
{
    return fullBox("meta", 0, 0, children);
}

inline QByteArray heifFile(const QByteArray& meta)
{
    return box("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16)) + meta + box("mdat", QByteArray(32, '\x55'));
}

// Big-endian field of 0, 4 or 8 bytes.
inline QByteArray beField(std::uint64_t v, int width)
{
    return width == 8 ? be32(std::uint32_t(v >> 32)) + be32(std::uint32_t(v))
        : width == 4  ? be32(std::uint32_t(v))
                      : QByteArray();
}

// An item info entry of version 2 (16-bit id) or 3 (32-bit id).
inline QByteArray infe(std::uint8_t version, std::uint32_t id, const char* type)
{
    // Versions other than 2 get the wide id. The two zero bytes after it are the protection index,
    // and the closing NUL is an empty item name.
    const QByteArray idField = version == 2 ? be16(std::uint16_t(id)) : be32(id);
    return fullBox("infe", version, 0, idField + be16(0) + QByteArray(type, 4) + QByteArray(1, '\0'));
}

inline QByteArray iinf(const QList<QByteArray>& entries)
{
    QByteArray payload = be16(std::uint16_t(entries.size()));
    for (const QByteArray& entry : entries)
        payload += entry;
    return fullBox("iinf", 0, 0, payload);
}

struct IlocExtent {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};
struct IlocItem {
    std::uint32_t id = 0;
    std::uint8_t method = 0;
    std::uint64_t base = 0;
    QList<IlocExtent> extents;
    std::uint16_t dataReference = 0;
};
// The sizes are field widths in bytes and must be 0, 4 or 8: beField writes nothing for another
// width, while the iloc header would still announce it.
struct IlocLayout {
    std::uint8_t version = 0;
    int offsetSize = 4;
    int lengthSize = 4;
    int baseSize = 0;
    int indexSize = 0; // versions 1 and 2
};

inline QByteArray iloc(const IlocLayout& layout, const QList<IlocItem>& items)
{
    const bool idWide = layout.version == 2;
    // Two widths share a byte, high half first, so the default offset and length sizes give 0x44.
    // In version 0 the low half of the second byte is reserved and stays zero.
    QByteArray payload = QByteArray(1, char(layout.offsetSize << 4 | layout.lengthSize))
        + QByteArray(1, char(layout.baseSize << 4 | (layout.version ? layout.indexSize : 0)));
    payload += idWide ? be32(std::uint32_t(items.size())) : be16(std::uint16_t(items.size()));
    for (const IlocItem& item : items) {
        payload += idWide ? be32(item.id) : be16(std::uint16_t(item.id));
        // Version 0 has no construction method field, so a method set on an item is silently left
        // out there.
        if (layout.version)
            payload += be16(item.method);
        payload += be16(item.dataReference) + beField(item.base, layout.baseSize);
        payload += be16(std::uint16_t(item.extents.size()));
        for (const IlocExtent& extent : item.extents) {
            if (layout.version)
                payload += beField(0, layout.indexSize);
            payload += beField(extent.offset, layout.offsetSize) + beField(extent.length, layout.lengthSize);
        }
    }
    return fullBox("iloc", layout.version, 0, payload);
}

// The bytes of an Exif item: the offset field, the usual prefix, the TIFF block.
inline QByteArray exifItem(const QByteArray& tiff)
{
    // The leading 6 is the distance from the end of this field to the TIFF header, which skips the
    // six prefix bytes.
    return be32(6) + QByteArray("Exif\0\0", 6) + tiff;
}

// A TIFF block with DateTime in IFD0 and DateTimeOriginal in the Exif IFD.
inline QByteArray exifDatedTiff(const QByteArray& dateTime, const QByteArray& original)
{
    return buildTiff(false, {asciiEntry(0x0132, dateTime)}, {asciiEntry(0x9003, original)});
}

// The iloc of the Exif item, given where its bytes lie in the file.
using IlocFor = std::function<QByteArray(std::uint64_t at, std::uint64_t length)>;

// Item 1 gets a fixed extent that does not follow the real image data. The Exif item is written as
// id 2, so a spec with another itemId needs its own ilocFor to match.
inline QByteArray plainIloc(std::uint64_t at, std::uint64_t length)
{
    return iloc({}, {{1, 0, 0, {{4096, 64}}}, {2, 0, 0, {{at, length}}}});
}

struct ExifHeif {
    QByteArray item = exifItem(exifDatedTiff("2021:05:01 10:00:00", "2019:04:05 06:07:08"));
    IlocFor ilocFor = plainIloc;
    bool metaFirst = true;
    std::uint8_t infeVersion = 2;
    std::uint32_t itemId = 2;
    const char* itemType = "Exif";
};

// ftyp, then meta and mdat in either order; the Exif item's bytes lie at the
// end of mdat, after stand-in image data, and iloc points at them.
inline QByteArray heifWithExif(const ExifHeif& spec)
{
    const QByteArray ftyp = box("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16));
    const QByteArray imageData(16, '\x55');
    // Takes the file offset of the Exif item as a parameter because that offset can depend on the
    // size of the very box being built.
    const auto meta = [&](std::uint64_t at) {
        return metaBox(fullBox("pitm", 0, 0, be16(1))
            + iinf({infe(2, 1, "hvc1"), infe(spec.infeVersion, spec.itemId, spec.itemType)})
            + spec.ilocFor(at, std::uint64_t(spec.item.size()))
            + box("iprp", box("ipco", ispe(4032, 3024)) + ipma({{1, {1}}})));
    };
    const QByteArray mdat = box("mdat", imageData + spec.item);
    // With mdat first, nothing before the item varies: 24 bytes of ftyp, 8 of mdat header and 16
    // of image data put it at 48.
    if (!spec.metaFirst)
        return ftyp + mdat + meta(std::uint64_t(ftyp.size() + 8 + imageData.size()));
    // A trial meta with offset 0 supplies the size. This holds only if ilocFor returns the same
    // number of bytes for any offset, as fixed-width fields do; otherwise iloc would point beside
    // the item.
    const std::uint64_t at = std::uint64_t(ftyp.size() + meta(0).size() + 8 + imageData.size());
    return ftyp + meta(at) + mdat;
}

} // namespace velmora::testing
