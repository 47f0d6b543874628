/*
 * Builds the photo value QML reads: key, identity and date text are derived once in of(), the
 * aspect ratio at each read.
 */
#include "features/quillo/presentation/quillo_session_photo.h"

#include "features/quillo/domain/quillo_session.h"

namespace velmora {

QuilloSessionPhoto QuilloSessionPhoto::of(const UnprocessedPhoto& photo, int index)
{
    QuilloSessionPhoto out;
    out.photo = photo.photo;
    out.key = quilloPhotoKey(photo.photo);
    // Key "a" at index 3 gives "a#3".
    out.identity = out.key + QLatin1Char('#') + QString::number(index);
    out.takenAt = photo.takenAt;
    const QDate date = photo.takenAt.date();
    // Month and day are padded to two digits, so 5 March 2024 reads 2024.03.05.
    out.dateText = QStringLiteral("%1.%2.%3")
                       .arg(date.year())
                       .arg(date.month(), 2, 10, QLatin1Char('0'))
                       .arg(date.day(), 2, 10, QLatin1Char('0'));
    return out;
}

double QuilloSessionPhoto::aspectRatio() const
{
    const bool sized = photo.width > 0 && photo.height > 0;
    return sized ? double(photo.width) / photo.height : 4.0 / 3.0;
}

} // namespace velmora
