#pragma once

#include <QString>

namespace velmora {

// What the saved-memory card says after a memory was saved: the memory's
// number among all saved memories ("3つ目の記憶を綴じた").
[[nodiscard]] inline QString savedMemoryMessage(int count)
{
    return QString::number(count) + QStringLiteral("つ目の記憶を綴じた");
}

} // namespace velmora
