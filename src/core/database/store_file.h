#pragma once

#include <QString>
#include <optional>

namespace velmora {

// The schema version an SQLite file says it has, read from its header alone
// (no connection, nothing written); nothing for a missing or foreign file.
[[nodiscard]] std::optional<int> storedSchemaVersion(const QString& path);

} // namespace velmora
