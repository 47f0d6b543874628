#pragma once

#include "core/presentation/app_photo_source.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace velmora {

// The frame ratio of the editor's photo preview, clamped to 0.45 … 1.9.
// New photos go by their size (4 : 3 without one). Stored photos go by their
// stored size and rotation; without one, the file's size is read on a
// background worker, the frame staying 4 : 3 until it answers.
class AddMeaningPhotoRatio : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool append READ append WRITE setAppend NOTIFY inputChanged)
    // Its rotation is clockwise degrees, as stored; a new photo's is ignored.
    Q_PROPERTY(velmora::AppPhotoSource source READ source WRITE setSource NOTIFY inputChanged)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY aspectRatioChanged)
    // False for a stored photo with neither an asset identifier nor a path.
    Q_PROPERTY(bool hasSource READ hasSource NOTIFY inputChanged)
    Q_PROPERTY(bool reading READ reading NOTIFY readingChanged)
public:
    static constexpr qreal kFallbackRatio = 4.0 / 3.0;

    explicit AddMeaningPhotoRatio(QObject* parent = nullptr);

    [[nodiscard]] bool append() const { return m_append; }
    void setAppend(bool on);
    [[nodiscard]] AppPhotoSource source() const
    {
        return AppPhotoSource::of(m_assetId, m_localPath, m_width, m_height, m_rotation);
    }
    void setSource(const AppPhotoSource& source);
    [[nodiscard]] QString assetId() const { return m_assetId; }
    void setAssetId(const QString& id);
    [[nodiscard]] QString localPath() const { return m_localPath; }
    void setLocalPath(const QString& path);
    [[nodiscard]] int photoWidth() const { return m_width; }
    void setPhotoWidth(int w);
    [[nodiscard]] int photoHeight() const { return m_height; }
    void setPhotoHeight(int h);
    [[nodiscard]] int rotation() const { return m_rotation; }
    void setRotation(int degrees);
    [[nodiscard]] qreal aspectRatio() const { return m_ratio; }
    [[nodiscard]] bool hasSource() const { return !m_assetId.isEmpty() || !m_localPath.isEmpty(); }
    [[nodiscard]] bool reading() const { return m_reading; }

    // Works the ratio out now rather than on the next turn of the event loop.
    Q_INVOKABLE void refresh();

    // Into 0.45 … 1.9; 4 : 3 for a value that is not a number.
    [[nodiscard]] static qreal clampRatio(qreal ratio);
    // The worker's answer for one file: width ÷ height of the first frame (4 : 3
    // for a height of 0 or an unreadable file), inverted for a quarter turn.
    [[nodiscard]] static qreal readFileRatio(const QString& path, int rotationDegrees);

Q_SIGNALS:
    void inputChanged();
    void aspectRatioChanged();
    void readingChanged();

private:
    template <class T> void assign(T& member, const T& value)
    {
        if (member == value)
            return;
        member = value;
        Q_EMIT inputChanged();
        changed();
    }
    void changed();
    void recompute();
    void setRatio(qreal ratio);
    void setReading(bool on);

    bool m_append = false;
    QString m_assetId;
    QString m_localPath;
    int m_width = 0;
    int m_height = 0;
    int m_rotation = 0;
    qreal m_ratio = kFallbackRatio;
    bool m_reading = false;
    bool m_scheduled = false;
    quint64 m_scheduledRound = 0;
    // Answers of an earlier photo are dropped.
    quint64 m_generation = 0;
};

} // namespace velmora
