#pragma once

namespace velmora {

// Photos are decoded into buffers of tens of megabytes on pool threads. glibc
// would keep such buffers in per-thread arenas once freed (its mmap threshold
// rises after the first big free), so memory stayed high long after a
// session. Big buffers are mapped and unmapped instead. Call once, first thing.
void configureProcessMemory();

// Hands memory freed by a finished session back to the system.
void returnFreedMemory();

} // namespace velmora
