/*
 * Holds the fixed list of moods and answers every lookup from it by one linear search. The other
 * lookups build on moodFromKey, and each picks its own fallback for an unknown key.
 */
#include "core/presentation/mood_table.h"

#include <algorithm>

namespace velmora {

const QList<MoodOption>& moodOptions()
{
    // Built on first use and kept until the program ends, so the returned reference stays valid.
    // Keys also form the stamp picture names, so a renamed key needs a renamed picture. The ink is
    // 0xAARRGGBB.
    static const QList<MoodOption> table = {
        {QStringLiteral("like"), QStringLiteral("\U0001F44D"), QStringLiteral("いいね"), 0xFFC58A3D},
        {QStringLiteral("happy"), QStringLiteral("\U0001F642"), QStringLiteral("うれしい"), 0xFFD09A3E},
        {QStringLiteral("softlove"), QStringLiteral("\U0001F496"), QStringLiteral("なんか好き"), 0xFFD67882},
        {QStringLiteral("funny"), QStringLiteral("\U0001F923"), QStringLiteral("笑える"), 0xFFD77845},
        {QStringLiteral("nostalgic"), QStringLiteral("\U0001F979"), QStringLiteral("なつかしい"), 0xFF78A5B7},
        {QStringLiteral("calm"), QStringLiteral("\U0001F60C"), QStringLiteral("しみじみ"), 0xFF638B80},
        {QStringLiteral("tear"), QStringLiteral("\U0001F972"), QStringLiteral("泣ける"), 0xFF5F83A7},
        {QStringLiteral("surprised"), QStringLiteral("\U0001F632"), QStringLiteral("びっくり"), 0xFFB66F3A},
        {QStringLiteral("scared"), QStringLiteral("\U0001F631"), QStringLiteral("怖い"), 0xFF706582},
        {QStringLiteral("tired"), QStringLiteral("\U0001F62E\u200D\U0001F4A8"), QStringLiteral("しんどい"), 0xFF70767D},
    };
    return table;
}

std::optional<MoodOption> moodFromKey(const QString& key)
{
    const auto& table = moodOptions();
    const auto it = std::find_if(table.begin(), table.end(), [&](const MoodOption& m) { return m.key == key; });
    if (it == table.end())
        return std::nullopt;
    // Returns a copy, so changing it leaves the table alone.
    return *it;
}

bool isMoodKey(const QString& key)
{
    return moodFromKey(key).has_value();
}

QString moodLabelFromKey(const QString& key)
{
    const auto mood = moodFromKey(key);
    // Falling back to the key gives an unknown mood a readable text instead of a blank.
    return mood ? mood->label : key;
}

QRgb MoodStampPalette::inkFor(const QString& key)
{
    const auto mood = moodFromKey(key);
    // An unknown key still gets a visible, opaque colour, so callers need no check of their own.
    return mood ? mood->ink : kUnknownInk;
}

} // namespace velmora
