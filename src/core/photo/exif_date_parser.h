#pragma once

// Free of Qt so the fuzzers can build it on its own.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace velmora {

// A date as written in EXIF, checked but not yet placed on a calendar:
// day may exceed the month's length (the caller rolls it over).
struct ExifDateFields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const ExifDateFields&, const ExifDateFields&) = default;
};

// DateTimeOriginal, else DateTime, from a JPEG stream or a bare TIFF block.
// Never reads outside [data, data + size).
[[nodiscard]] std::optional<ExifDateFields> parseExifDate(const std::uint8_t* data, std::size_t size);

// How many leading bytes parseExifDate needs to give its final answer: at
// most size when these bytes already decide it (the answer would not change
// with more data), more than size when the walk ran off their end.
[[nodiscard]] std::size_t exifBytesNeeded(const std::uint8_t* data, std::size_t size);

// The EXIF orientation (1-8) from a TIFF block's first IFD, or 0 when absent.
[[nodiscard]] int parseTiffOrientation(const std::uint8_t* data, std::size_t size);
// Bytes of the TIFF block parseTiffOrientation looks at (its first IFD's table).
[[nodiscard]] std::size_t tiffOrientationBytesNeeded(const std::uint8_t* data, std::size_t size);

} // namespace velmora
