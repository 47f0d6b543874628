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

std::optional<QuilloMode> quilloModeFromName(const QString& name)
{
    for (QuilloMode mode : {QuilloMode::Auto, QuilloMode::Period, QuilloMode::Passed}) {
        if (quilloModeName(mode) == name)
            return mode;
    }
    return std::nullopt;
}

} // namespace velmora
