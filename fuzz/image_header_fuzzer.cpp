// Feeds arbitrary bytes to the JPEG/PNG/GIF/WebP/BMP header reader.
#include "core/photo/image_header_parser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velmora::MemoryByteSource file(data, size);
    (void)velmora::readImageHeader(file);
    return 0;
}
