// Feeds arbitrary bytes to the EXIF date reader.
#include "core/photo/exif_date_parser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)velmora::parseExifDate(data, size);
    (void)velmora::parseTiffOrientation(data, size);
    (void)velmora::tiffOrientationBytesNeeded(data, size);
    // Whenever the leading bytes are said to decide the answer, more bytes must not change it.
    for (std::size_t cut : {size / 4, size / 2, size - size / 8}) {
        if (velmora::exifBytesNeeded(data, cut) <= cut
            && velmora::parseExifDate(data, cut) != velmora::parseExifDate(data, size))
            __builtin_trap();
    }
    return 0;
}
