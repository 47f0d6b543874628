#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace velmora {

struct PhotoWithAllMeanings;

// The backup file's text (without the byte order mark): one JSON array of the
// photos in the order given, each with its meanings oldest first, indented by
// two spaces, members in their fixed order, times as local
// "yyyy-MM-ddTHH:mm:ss.zzz", and of a photo's path only the file name.
[[nodiscard]] QString exportJsonText(const QList<PhotoWithAllMeanings>& photos);

// The same text written photo by photo, so a whole store never has to be
// held at once: add() each photo in order, hand takeUtf8() to the file
// whenever pending() has grown, and end with finishUtf8().
class ExportJsonWriter {
public:
    static constexpr qsizetype kChunk = 256 * 1024;

    explicit ExportJsonWriter(bool withBom);
    void add(const PhotoWithAllMeanings& item);
    [[nodiscard]] qsizetype pending() const { return m_out.size(); }
    [[nodiscard]] QByteArray takeUtf8();
    [[nodiscard]] QByteArray finishUtf8();

private:
    QString m_out;
    qsizetype m_count = 0;
};

// `text` with U+FEFF in front, unless it already begins with it.
[[nodiscard]] QString withUtf8Bom(const QString& text);

} // namespace velmora
