#pragma once

namespace velmora {

// With TZ unset, every local-time conversion re-reads the zone file (about 5 µs
// each; thousands per memory list). Pointing TZ at the same system zone keeps
// the answers and drops that cost. Call once at start-up, before other threads.
void pinLocalTimeZone();

} // namespace velmora
