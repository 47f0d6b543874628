/*
 * Maps a session mode to its fixed lower-case name; a value outside the enum gives an empty
 * string.
 */
#include "core/navigation/quillo_mode.h"

namespace velmora {

QString quilloModeName(QuilloMode mode)
{
    switch (mode) {
    case QuilloMode::Auto:
        return QStringLiteral("auto");
    case QuilloMode::Period:
        return QStringLiteral("period");
    case QuilloMode::Passed:
        return QStringLiteral("passed");
    }
    return {};
}

} // namespace velmora
