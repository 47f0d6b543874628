#pragma once

#include <QString>
#include <optional>

namespace velmora {

// What a writing session is about: a folder (auto), a library period, or passed photos.
enum class QuilloMode { Auto, Period, Passed };

[[nodiscard]] QString quilloModeName(QuilloMode mode);
[[nodiscard]] std::optional<QuilloMode> quilloModeFromName(const QString& name);

} // namespace velmora
