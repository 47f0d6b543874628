#include "core/utils/process_memory.h"

#include <malloc.h>

namespace velmora {

namespace {
// Anything this big is a decode or image buffer, not a small object.
constexpr int kMapThresholdBytes = 256 * 1024;
} // namespace

void configureProcessMemory()
{
    // A fixed threshold also stops glibc from raising it on its own.
    mallopt(M_MMAP_THRESHOLD, kMapThresholdBytes);
}

void returnFreedMemory()
{
    malloc_trim(0);
}

} // namespace velmora
