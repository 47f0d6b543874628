#pragma once

#include <QString>
#include <optional>

namespace velmora {

// Layout of a book's detail pages; stored by name in photos.detail_layout.
enum class DetailLayout { album, letter };

[[nodiscard]] inline QString detailLayoutName(DetailLayout layout)
{
    return layout == DetailLayout::album ? QStringLiteral("album") : QStringLiteral("letter");
}

// Any other text gives nothing.
[[nodiscard]] inline std::optional<DetailLayout> detailLayoutFromName(const QString& name)
{
    if (name == QLatin1String("album"))
        return DetailLayout::album;
    if (name == QLatin1String("letter"))
        return DetailLayout::letter;
    return std::nullopt;
}

} // namespace velmora
