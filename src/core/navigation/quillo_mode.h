#pragma once

#include <QString>

namespace velmora {

// What a writing session is about: a folder (auto), a library period, or passed photos.
enum class QuilloMode { Auto, Period, Passed };

[[nodiscard]] QString quilloModeName(QuilloMode mode);

} // namespace velmora
