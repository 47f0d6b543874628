#pragma once

#include <QString>

namespace velmora {

// What the saved-memory card says after a memory was saved: the memory's
// number among all saved memories ("3つ目の記憶を綴じた"). The native つ
// counter stops at nine, so from ten on it is 個目 ("10個目の記憶を綴じた").
[[nodiscard]] inline QString savedMemoryMessage(int count)
{
    const auto counter = count >= 10 ? QStringLiteral("個目") : QStringLiteral("つ目");
    return QString::number(count) + counter + QStringLiteral("の記憶を綴じた");
}

} // namespace velmora
