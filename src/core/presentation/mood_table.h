#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace velmora {

struct MoodOption {
    QString key;
    QString emoji;
    QString label;
    QRgb ink;
};

// The ten moods in their fixed order; every mood list and grid follows it.
[[nodiscard]] const QList<MoodOption>& moodOptions();
// Exact, case-sensitive match.
[[nodiscard]] std::optional<MoodOption> moodFromKey(const QString& key);
[[nodiscard]] bool isMoodKey(const QString& key);
// The label, or the key itself when it is not a mood.
[[nodiscard]] QString moodLabelFromKey(const QString& key);

namespace MoodStampPalette {
inline constexpr QRgb kUnknownInk = 0xFF8B7772;
[[nodiscard]] QRgb inkFor(const QString& key);
} // namespace MoodStampPalette

} // namespace velmora
