/*
 * Converts a new photo to and from a QML map, both directions using the same six keys, so a
 * missing text survives the round trip.
 */
#include "features/add_meaning/domain/new_photo_variant.h"

namespace velmora {

namespace {
std::optional<QString> optionalText(const QVariant& value)
{
    // A key missing from the map gives an invalid variant, a QML null a null one.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

QVariant variantOf(const std::optional<QString>& text)
{
    // An invalid variant would reach QML as undefined rather than null.
    return text ? QVariant(*text) : QVariant::fromValue(nullptr);
}
} // namespace

QVariantMap newPhotoToVariantMap(const NewPhotoData& photo)
{
    return {{QStringLiteral("assetId"), variantOf(photo.assetId)},
        {QStringLiteral("localPath"), variantOf(photo.localPath)},
        {QStringLiteral("takenAt"), photo.takenAt},
        {QStringLiteral("title"), variantOf(photo.title)},
        {QStringLiteral("width"), photo.width},
        {QStringLiteral("height"), photo.height}};
}

NewPhotoData newPhotoFromVariantMap(const QVariantMap& map)
{
    NewPhotoData photo;
    photo.assetId = optionalText(map.value(QStringLiteral("assetId")));
    photo.localPath = optionalText(map.value(QStringLiteral("localPath")));
    // Bad input does not fail here: a missing date becomes an invalid QDateTime and a missing size
    // 0.
    photo.takenAt = map.value(QStringLiteral("takenAt")).toDateTime();
    photo.title = optionalText(map.value(QStringLiteral("title")));
    photo.width = map.value(QStringLiteral("width")).toInt();
    photo.height = map.value(QStringLiteral("height")).toInt();
    return photo;
}

} // namespace velmora
