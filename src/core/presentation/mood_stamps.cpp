/*
 * Passes mood table lookups on to QML, turning raw ink values into QColor and keys into picture
 * paths, and sizes the resting stamp.
 */
#include "core/presentation/mood_stamps.h"

#include "core/presentation/mood_table.h"

#include <algorithm>

namespace velmora {

QList<MoodStampOption> MoodStamps::options()
{
    QList<MoodStampOption> list;
    for (const auto& m : moodOptions())
        list.append({m.key, m.emoji, m.label, QColor::fromRgba(m.ink)});
    return list;
}

bool MoodStamps::isMood(const QString& key)
{
    return isMoodKey(key);
}

QString MoodStamps::moodLabelFromKey(const QString& key)
{
    // The qualifier reaches the free function; without it the method would call itself.
    return velmora::moodLabelFromKey(key);
}

QColor MoodStamps::inkFor(const QString& key)
{
    return QColor::fromRgba(MoodStampPalette::inkFor(key));
}

QString MoodStamps::stampSource(const QString& key)
{
    // Checked first so that an unknown key never becomes a path.
    if (!isMoodKey(key))
        return {};
    return QStringLiteral("qrc:/Velmora/assets/UI/mood_stamps/stamp_") + key + QStringLiteral(".webp");
}

QSizeF MoodStamps::moodStampRestSize(qreal photoWidth)
{
    // A 300 wide photo gives 126, raised to 133.3; a 1000 wide one gives 420 × 280.
    const qreal width = std::clamp<qreal>(0.42 * photoWidth, 400.0 / 3.0, 450.0);
    return {width, width / 1.5};
}

} // namespace velmora
