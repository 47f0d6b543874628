// Feeds arbitrary bytes to the HEIF reader, both as a whole file and as a meta box.
#include "core/photo/heif_box_parser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velmora::MemoryByteSource file(data, size);
    (void)velmora::readHeifSize(file);
    (void)velmora::parseHeifMetaSize(data, size);
    return 0;
}
