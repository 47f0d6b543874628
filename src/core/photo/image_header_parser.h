#pragma once

// Free of Qt so the fuzzers can build it on its own.
#include "core/photo/byte_source.h"

#include <cstdint>

namespace velmora {

// What an image's header says about its picture.
struct ImageHeaderInfo {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // EXIF orientations 5-8: shown upright only after a quarter turn.
    bool quarterTurn = false;
    bool valid = false;
};

// JPEG, PNG, GIF, WebP and BMP, told apart by their leading bytes.
[[nodiscard]] ImageHeaderInfo readImageHeader(ByteSource& source);

} // namespace velmora
