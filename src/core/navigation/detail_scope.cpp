/*
 * Parses a detail location into the book to open and the photo to open it at.
 * detailScopeFromLocation splits path and query, and detailScopeFromQuery picks the kind of book.
 * A bad path or scope rejects the location, while without a scope an unusable mood or book is
 * merely dropped.
 */
#include "core/navigation/detail_scope.h"

#include "core/presentation/mood_table.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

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
    const auto id = value ? detailPhotoIdFromText(*value) : std::nullopt;
    return id && *id >= 1 ? id : std::nullopt;
}

std::optional<DetailScope> detailScopeFromQuery(qint64 photoId, const QMap<QString, QString>& query)
{
    const auto mood = detailMoodFromQuery(param(query, "mood"));
    const auto scope = param(query, "scope");
    // Without a scope, "book=3" gives a custom book, while "book=abc" or no book gives the month;
    // the mood is carried along in both cases.
    if (!scope) {
        const auto bookId = detailBookIdFromQuery(param(query, "book"));
        return DetailScope{photoId, bookId ? DetailScopeKind::CustomBook : DetailScopeKind::Month, bookId, mood};
    }
    // The mere presence of a book key rules out a mood book, even when its value is unusable.
    if (*scope == QLatin1String("mood") && mood && !query.contains(QStringLiteral("book")))
        return DetailScope{photoId, DetailScopeKind::MoodBook, std::nullopt, mood};
    return std::nullopt;
}

std::optional<qint64> detailPhotoIdFromText(const QString& text)
{
    // Eighteen digits always fit a qint64, so the conversion below cannot overflow.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?\\d{1,18}$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

std::optional<DetailScope> detailScopeFromLocation(const QString& location)
{
    const QUrl url(location);
    // Empty parts are skipped, so "/memories/12/" reads like "/memories/12".
    const QStringList segments = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.size() != 2 || segments[0] != QLatin1String("memories"))
        return std::nullopt;
    const auto photoId = detailPhotoIdFromText(segments[1]);
    if (!photoId)
        return std::nullopt;
    QMap<QString, QString> query;
    // A repeated key overwrites the earlier one: "book=3&book=5" opens book 5.
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        query.insert(key, value);
    return detailScopeFromQuery(*photoId, query);
}

} // namespace velmora
