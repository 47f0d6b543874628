#pragma once

#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace velmora {

// Logical size of a photo of the given aspect ratio that covers / fits in the box.
[[nodiscard]] std::optional<QSizeF> coverDecodeLogicalSize(QSizeF box, std::optional<qreal> aspectRatio);
[[nodiscard]] std::optional<QSizeF> containDecodeLogicalSize(QSizeF box, std::optional<qreal> aspectRatio);

// Pixel box an image file is decoded into: logical size × pixel ratio, sides
// swapped for a quarter turn, each rounded and clamped to [1, 4096].
[[nodiscard]] QSize decodePixelSize(QSizeF logical, qreal devicePixelRatio, int rotationDegrees);
// Thumbnail size asked of a library source: display size × pixel ratio, clamped.
[[nodiscard]] QSize requestPixelSize(QSizeF display, qreal devicePixelRatio);

struct PhotoFrameInput {
    qreal aspectRatio = 1;
    std::optional<qreal> width;
    std::optional<qreal> height;
    qreal minHeight = 112;
    qreal maxHeight = 240;
    qreal minAspectRatio = 0.45;
    std::optional<qreal> maxAspectRatio = 1.9; // nothing: no upper bound
    // Room given by the parent; nothing when unbounded.
    std::optional<qreal> availableWidth;
    std::optional<qreal> availableHeight;
};

// QML's photoFrameLayout: the frame's box and the photo inside it.
struct PhotoFrameLayout {
    Q_GADGET
    QML_VALUE_TYPE(photoFrameLayout)
    Q_PROPERTY(qreal ratio MEMBER ratio)
    Q_PROPERTY(qreal boxWidth READ boxWidth)
    Q_PROPERTY(qreal boxHeight READ boxHeight)
    Q_PROPERTY(qreal photoWidth READ photoWidth)
    Q_PROPERTY(qreal photoHeight READ photoHeight)

public:
    qreal ratio = 1;
    QSizeF box;
    QSizeF photo;
    [[nodiscard]] qreal boxWidth() const { return box.width(); }
    [[nodiscard]] qreal boxHeight() const { return box.height(); }
    [[nodiscard]] qreal photoWidth() const { return photo.width(); }
    [[nodiscard]] qreal photoHeight() const { return photo.height(); }
};

[[nodiscard]] PhotoFrameLayout photoFrameLayout(const PhotoFrameInput& in);
[[nodiscard]] inline qreal clampedFade(qreal fade)
{
    return fade < 0 ? 0 : (fade > 0.45 ? 0.45 : fade);
}

enum class MissingPhotoCause { folderMoved, notFound, notLoaded, unreadable };

// QML's missingPhotoLayout: what the missing-photo box has room for.
struct MissingPhotoLayout {
    Q_GADGET
    QML_VALUE_TYPE(missingPhotoLayout)
    Q_PROPERTY(bool roomy MEMBER roomy)
    Q_PROPERTY(bool titled MEMBER titled)

public:
    bool roomy = false;
    bool titled = false;
};
[[nodiscard]] MissingPhotoLayout missingPhotoLayout(qreal width, qreal height, qreal textScale);
[[nodiscard]] QString missingPhotoTitle(MissingPhotoCause cause, bool restricted);
[[nodiscard]] QString missingPhotoDetail(MissingPhotoCause cause, bool restricted);

// The photo-display arithmetic for QML. Absent values are passed as
// undefined or a negative number.
class PhotoGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Size or null.
    Q_INVOKABLE static QVariant coverDecodeLogicalSize(qreal boxWidth, qreal boxHeight, const QVariant& aspectRatio);
    Q_INVOKABLE static QVariant containDecodeLogicalSize(qreal boxWidth, qreal boxHeight, const QVariant& aspectRatio);
    Q_INVOKABLE static velmora::PhotoFrameLayout frameLayout(qreal aspectRatio, const QVariant& width,
        const QVariant& height, qreal minHeight, qreal maxHeight, qreal minAspectRatio, const QVariant& maxAspectRatio,
        const QVariant& availableWidth, const QVariant& availableHeight);
    Q_INVOKABLE static qreal clampFade(qreal fade) { return clampedFade(fade); }
    Q_INVOKABLE static velmora::MissingPhotoLayout missingLayout(qreal width, qreal height, qreal textScale);
    // cause: "folderMoved", "notFound", "notLoaded" or "unreadable".
    Q_INVOKABLE static QString missingTitle(const QString& cause, bool restricted);
    Q_INVOKABLE static QString missingDetail(const QString& cause, bool restricted);
    // A file no longer where it was can be looked for in its new folder.
    Q_INVOKABLE static bool missingOffersRelink(const QString& cause, bool restricted);
    Q_INVOKABLE static QString missingRelinkAction();
    [[nodiscard]] static MissingPhotoCause causeFromName(const QString& cause);
};

} // namespace velmora
