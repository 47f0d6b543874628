#include "core/navigation/detail_scope.h"

#include "core/presentation/mood_table.h"

#include <QRegularExpression>

namespace velmora {

namespace {
std::optional<QString> param(const QMap<QString, QString>& query, const char* name)
{
    const auto it = query.constFind(QLatin1String(name));
    if (it == query.constEnd())
        return std::nullopt;
    return *it;
}
} // namespace

std::optional<QString> detailMoodFromQuery(const std::optional<QString>& value)
{
    if (value && isMoodKey(*value))
        return value;
    return std::nullopt;
}

std::optional<qint64> detailBookIdFromQuery(const std::optional<QString>& value)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?\\d{1,18}$"));
    if (!value || !decimal.match(*value).hasMatch())
        return std::nullopt;
    const qint64 id = value->toLongLong();
    return id >= 1 ? std::optional<qint64>(id) : std::nullopt;
}

std::optional<DetailScope> detailScopeFromQuery(qint64 photoId, const QMap<QString, QString>& query)
{
    const auto mood = detailMoodFromQuery(param(query, "mood"));
    const auto scope = param(query, "scope");
    if (!scope) {
        const auto bookId = detailBookIdFromQuery(param(query, "book"));
        return DetailScope{photoId, bookId ? DetailScopeKind::CustomBook : DetailScopeKind::Month, bookId, mood};
    }
    if (*scope == QLatin1String("mood") && mood && !query.contains(QStringLiteral("book")))
        return DetailScope{photoId, DetailScopeKind::MoodBook, std::nullopt, mood};
    return std::nullopt;
}

} // namespace velmora
