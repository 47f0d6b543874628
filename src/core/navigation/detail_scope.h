#pragma once

#include <QMap>
#include <QString>
#include <optional>

namespace velmora {

enum class DetailScopeKind { Month, CustomBook, MoodBook };

// Which book a detail route opens, and at which photo.
struct DetailScope {
    qint64 photoId = 0;
    DetailScopeKind kind = DetailScopeKind::Month;
    std::optional<qint64> bookId;
    std::optional<QString> mood;
    bool operator==(const DetailScope&) const = default;
};

[[nodiscard]] std::optional<QString> detailMoodFromQuery(const std::optional<QString>& value);
[[nodiscard]] std::optional<qint64> detailBookIdFromQuery(const std::optional<QString>& value);
// Nothing for an invalid combination of query parameters.
[[nodiscard]] std::optional<DetailScope> detailScopeFromQuery(qint64 photoId, const QMap<QString, QString>& query);
// The photo id segment of a detail location, in decimal.
[[nodiscard]] std::optional<qint64> detailPhotoIdFromText(const QString& text);
// The scope of a whole detail location ("/memories/12?book=3"); nothing for any other location.
[[nodiscard]] std::optional<DetailScope> detailScopeFromLocation(const QString& location);

} // namespace velmora
