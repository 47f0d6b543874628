#pragma once

#include "core/presentation/app_photo_source.h"

#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// State of one drawn photo: what to load, at which decode size, how far to
// turn it, and whether it is missing (and why).
class AppPhotoImageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::AppPhotoSource source READ source WRITE setSource NOTIFY sourceChanged)
    // Logical sizes; an invalid size (-1 × -1) means none was given. A size
    // that is given but has no area yet is a box not laid out: no image is
    // asked for until it has one (else the whole picture would be decoded).
    Q_PROPERTY(QSizeF displaySize READ displaySize WRITE setDisplaySize NOTIFY sizesChanged)
    Q_PROPERTY(QSizeF decodeSize READ decodeSize WRITE setDecodeSize NOTIFY sizesChanged)
    Q_PROPERTY(qreal devicePixelRatio READ devicePixelRatio WRITE setDevicePixelRatio NOTIFY sizesChanged)
    // "resolving", "shown" or "missing".
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString missingCause READ missingCause NOTIFY stateChanged)
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY stateChanged)
    // A small picture to show until the image is decoded (a HEIC's embedded
    // one); empty once the image is shown, or when the file has none worth asking.
    Q_PROPERTY(QUrl previewUrl READ previewUrl NOTIFY stateChanged)
    // Pixel box the decoder fits the image into; invalid for full size.
    Q_PROPERTY(QSize sourceSize READ sourceSize NOTIFY sizesChanged)
    Q_PROPERTY(int quarterTurns READ quarterTurns NOTIFY sourceChanged)
    Q_PROPERTY(QVariant aspectRatio READ aspectRatioVariant NOTIFY sourceChanged)
    Q_PROPERTY(bool hasAnySource READ hasAnySource NOTIFY sourceChanged)
public:
    explicit AppPhotoImageModel(QObject* parent = nullptr);

    [[nodiscard]] QString assetId() const { return m_source.assetId.value_or(QString()); }
    void setAssetId(const QString& id);
    [[nodiscard]] QString localPath() const { return m_source.localPath.value_or(QString()); }
    void setLocalPath(const QString& path);
    [[nodiscard]] int photoWidth() const { return m_source.width.value_or(0); }
    void setPhotoWidth(int w);
    [[nodiscard]] int photoHeight() const { return m_source.height.value_or(0); }
    void setPhotoHeight(int h);
    [[nodiscard]] int rotation() const { return m_source.rotation; }
    void setRotation(int degrees);
    [[nodiscard]] QSizeF displaySize() const { return m_displaySize; }
    void setDisplaySize(QSizeF size);
    [[nodiscard]] QSizeF decodeSize() const { return m_decodeSize; }
    void setDecodeSize(QSizeF size);
    [[nodiscard]] qreal devicePixelRatio() const { return m_dpr; }
    void setDevicePixelRatio(qreal dpr);

    [[nodiscard]] const AppPhotoSource& source() const { return m_source; }
    void setSource(const AppPhotoSource& source);
    [[nodiscard]] QString state() const { return m_state; }
    [[nodiscard]] QString missingCause() const { return m_cause; }
    [[nodiscard]] QUrl imageUrl() const { return awaitingLayout() ? QUrl() : m_url; }
    [[nodiscard]] QUrl previewUrl() const;
    [[nodiscard]] QSize sourceSize() const;
    [[nodiscard]] int quarterTurns() const { return ((m_source.rotation / 90) % 4 + 4) % 4; }
    [[nodiscard]] QVariant aspectRatioVariant() const;
    [[nodiscard]] bool hasAnySource() const { return m_source.hasAnySource(); }

    // Resolves the source again (the reload action).
    Q_INVOKABLE void reload();
    // The image view reports how decoding went.
    Q_INVOKABLE void imageLoaded();
    Q_INVOKABLE void imageFailed();

Q_SIGNALS:
    void sourceChanged();
    void sizesChanged();
    void stateChanged();
    // Called after the frame in which the view turned missing or shown; repeats are suppressed.
    void missingChanged(bool missing);

private:
    [[nodiscard]] bool awaitingLayout() const;
    // Runs a size change and tells the view when that changed the image to ask for.
    template <typename Change> void changeSizes(Change change);
    void scheduleResolve();
    void resolve();
    void setState(const QString& state, const QString& cause, const QUrl& url);

    AppPhotoSource m_source;
    QSizeF m_displaySize;
    QSizeF m_decodeSize;
    qreal m_dpr = 0;
    QString m_state = QStringLiteral("resolving");
    QString m_cause;
    QUrl m_url;
    QUrl m_previewUrl;
    bool m_resolvePending = false;
    int m_generation = 0;
    std::optional<bool> m_reportedMissing;
};

} // namespace velmora
