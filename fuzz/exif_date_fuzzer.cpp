// Feeds arbitrary bytes to the EXIF date reader.
#include "core/photo/exif_date_parser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)velmora::parseExifDate(data, size);
    (void)velmora::parseTiffOrientation(data, size);
    return 0;
}
