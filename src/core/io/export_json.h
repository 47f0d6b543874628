#pragma once

#include <QList>
#include <QString>

namespace velmora {

struct PhotoWithAllMeanings;

// The backup file's text (without the byte order mark): one JSON array of the
// photos in the order given, each with its meanings oldest first, indented by
// two spaces, members in their fixed order, times as local
// "yyyy-MM-ddTHH:mm:ss.zzz", and of a photo's path only the file name.
[[nodiscard]] QString exportJsonText(const QList<PhotoWithAllMeanings>& photos);

// `text` with U+FEFF in front, unless it already begins with it.
[[nodiscard]] QString withUtf8Bom(const QString& text);

} // namespace velmora
