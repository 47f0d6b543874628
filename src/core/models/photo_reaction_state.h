#pragma once

#include <QString>
#include <optional>

namespace velmora {

struct PhotoReactionState {
    std::optional<QString> assetId;
    std::optional<QString> localPath;
    bool hasWrittenMeaning = false; // some meaning has words
    bool hasReaction = false; // some meaning has an empty body
    bool operator==(const PhotoReactionState&) const = default;
};

} // namespace velmora
