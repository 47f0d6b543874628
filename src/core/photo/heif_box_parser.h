#pragma once

// Free of Qt so the fuzzers can build it on its own.
#include "core/photo/byte_source.h"
#include "core/photo/exif_date_parser.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

struct HeifBoxRange {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// The top-level `meta` box, probing 16 bytes per box; `mdat` or a malformed
// header ends the search.
[[nodiscard]] std::optional<HeifBoxRange> locateHeifMetaBox(ByteSource& source);

// Width and height of the primary image from the bytes of a `meta` box
// (header included); {0, 0} when unreadable.
struct HeifSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};
[[nodiscard]] HeifSize parseHeifMetaSize(const std::uint8_t* data, std::size_t size);

// locateHeifMetaBox, then parseHeifMetaSize of exactly that box.
[[nodiscard]] HeifSize readHeifSize(ByteSource& source);

// The pixels a full decode of the primary image passes through, known before
// any pixel: the largest of its declared size (ispe) and, for an image derived
// from others (grid, iden, iovl), the grid's output canvas and the pictures it
// is made of (their count times the first one's ispe). 0 when the meta box
// does not say. A grid descriptor stored in the file is read from it; without
// a file only one in `idat` is seen.
[[nodiscard]] std::uint64_t parseHeifDecodePixels(const std::uint8_t* data, std::size_t size, ByteSource* file);

// locateHeifMetaBox, then parseHeifDecodePixels of that box and the file.
[[nodiscard]] std::uint64_t readHeifDecodePixels(ByteSource& source);

// True when the bytes open with an ISO base media brand box (`ftyp`).
[[nodiscard]] bool looksLikeHeif(const std::uint8_t* data, std::size_t size);

// Most bytes read for the Exif item (all its extents together): real ones
// are a few KiB, and a larger claim is refused rather than read.
inline constexpr std::uint64_t kHeifExifItemCap = 65536;

// Where the first `Exif` item of a `meta` box (header included) lies: file
// offsets, or offsets into the given meta bytes when the item sits in `idat`.
// A length of 0 means "to the end of the file". None when the item is
// missing, stored elsewhere, or its location is malformed.
struct HeifExtent {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};
struct HeifItemLocation {
    bool inMeta = false;
    std::vector<HeifExtent> extents;
};
[[nodiscard]] std::optional<HeifItemLocation> parseHeifExifLocation(const std::uint8_t* data, std::size_t size);

// Where the TIFF header starts in an Exif item's bytes: after the 4-byte
// offset field and the offset it gives; tolerant of writers that get the
// offset wrong or leave out the "Exif\0\0" prefix.
[[nodiscard]] std::optional<std::size_t> heifExifTiffStart(const std::uint8_t* item, std::size_t size);

// DateTimeOriginal, else DateTime, from the `Exif` item of a HEIF file.
[[nodiscard]] std::optional<ExifDateFields> readHeifExifDate(ByteSource& source);

} // namespace velmora
