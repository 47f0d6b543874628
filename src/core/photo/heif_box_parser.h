#pragma once

// Free of Qt so the fuzzers can build it on its own.
#include "core/photo/byte_source.h"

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

} // namespace velmora
