#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace velmora {

struct PhotoWithAllMeanings;

// The backup file's text (without the byte order mark): one JSON array of the
// photos in the order given, each with its meanings oldest first, indented by
// two spaces, members in their fixed order, times as local
// "yyyy-MM-ddTHH:mm:ss.zzz", and of a photo's path only the file name.
[[nodiscard]] QString exportJsonText(const QList<PhotoWithAllMeanings>& photos);

// A photo's row as the store holds it, texts as their stored UTF-8 bytes
// (null where the column is NULL) and times as epoch seconds.
struct ExportPhotoRow {
    std::optional<QByteArrayView> clientPhotoId;
    std::optional<QByteArrayView> assetId;
    std::optional<QByteArrayView> localPath;
    std::optional<QByteArrayView> title;
    std::optional<qint64> takenAt;
    std::optional<qint64> width;
    std::optional<qint64> height;
    qint64 createdAt = 0;
};

struct ExportMeaningRow {
    std::optional<QByteArrayView> clientMemoryId;
    std::optional<QByteArrayView> body;
    std::optional<QByteArrayView> mood;
    qint64 createdAt = 0;
    qint64 updatedAt = 0;
};

// The same text written photo by photo, so a whole store never has to be
// held at once: add() each photo in order (or beginPhoto(), its meanings
// oldest first, endPhoto() straight from the rows), hand pendingUtf8() to the
// file and dropPending() whenever it has grown past kChunk, and end with
// finish().
class ExportJsonWriter {
public:
    static constexpr qsizetype kChunk = qsizetype(256) * 1024;

    explicit ExportJsonWriter(bool withBom);
    ~ExportJsonWriter();
    ExportJsonWriter(const ExportJsonWriter&) = delete;
    ExportJsonWriter& operator=(const ExportJsonWriter&) = delete;

    void add(const PhotoWithAllMeanings& item);
    void beginPhoto(const ExportPhotoRow& photo);
    void addMeaning(const ExportMeaningRow& meaning);
    void endPhoto();
    void finish();

    [[nodiscard]] QByteArrayView pendingUtf8() const { return m_out; }
    void dropPending() { m_out.resize(0); }

private:
    class LocalTimes;

    QByteArray m_out;
    std::unique_ptr<LocalTimes> m_times;
    qsizetype m_photos = 0;
    qsizetype m_meanings = 0;
};

// `text` with U+FEFF in front, unless it already begins with it.
[[nodiscard]] QString withUtf8Bom(const QString& text);

} // namespace velmora
