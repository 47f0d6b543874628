#pragma once

#include <QString>
#include <optional>

namespace velmora {

// The longest title, in UTF-16 code units.
inline constexpr int kBookTitleMaxLength = 40;

// Trims `text`; nothing when that leaves it empty. A longer text keeps its
// first kBookTitleMaxLength code units, less one when the cut would split a
// surrogate pair: the character at the cut goes whole, never half.
[[nodiscard]] std::optional<QString> normalizeBookTitle(const QString& text);

} // namespace velmora
