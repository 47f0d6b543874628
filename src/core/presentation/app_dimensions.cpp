/*
 * Holds the two size tables and swaps between them as the window width changes. Setters return
 * early on an unchanged value, so bindings are not evaluated again for nothing. Text scale is
 * handled apart from the width.
 */
#include "core/presentation/app_dimensions.h"

#include "core/presentation/breakpoints.h"

namespace velmora {

// clang-format off
const AppDimensionSet AppDimensionSet::desktop = {
    36, 25, 25, 20, 25, 20, 20, 18, 25, 20,
    40, 32, 40, 24,
    16, 24, 16, 140, 24, 40, 56, 16, 680, 84, 26, 15, 36, 72,
};
// Values go by position in the header's field order, so headlineSize is 28 here and 36 on the
// desktop.
const AppDimensionSet AppDimensionSet::compact = {
    28, 19, 14, 12, 16, 11, 13, 11, 15, 11,
    20, 28, 20, 16,
    12, 16, 12, 100, 18, 24, 42, 12, 560, 56, 17, 10, 24, 56,
};
// clang-format on

const AppDimensionSet& AppDimensionSet::forWindowWidth(qreal width)
{
    return Breakpoints::isDesktopScreen(width) ? desktop : compact;
}

AppDimensions::AppDimensions(QObject* parent)
    : QObject(parent)
{
}

void AppDimensions::setWindowWidth(qreal width)
{
    if (width == m_windowWidth)
        return;
    m_windowWidth = width;
    // Handlers run while m_set still points to the old set; sizes are current once changed() is
    // emitted.
    Q_EMIT windowWidthChanged();
    const AppDimensionSet* next = &AppDimensionSet::forWindowWidth(width);
    if (next == m_set)
        return;
    m_set = next;
    Q_EMIT changed();
}

void AppDimensions::setSystemTextScale(qreal scale)
{
    const qreal clamped = clampTextScale(scale);
    // After a scale of 1.5, a scale of 2.0 also clamps to 1.3 and emits nothing.
    if (qFuzzyCompare(clamped, m_textScale))
        return;
    m_textScale = clamped;
    Q_EMIT textScaleChanged();
}

} // namespace velmora
