#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

enum class BookSurfaceKind { spine, emptySpine, cover, shelf };

// The tiled texture of a surface. An empty spine has none: asking for it is a
// programming error and raises a StateError.
[[nodiscard]] QString bookSurfaceTexture(BookSurfaceKind kind);

// Shelf arithmetic and book-surface look for QML.
class ShelfGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Index of the last section whose top is at or above the line; 0 when none is.
    [[nodiscard]] static int currentSectionIndex(const QList<qreal>& sectionTops, qreal line);
    Q_INVOKABLE static int currentSectionIndex(const QList<qreal>& sectionTops, qreal scrollTop, qreal topPadding);
    // Room below the last section so that it can be scrolled to the top.
    Q_INVOKABLE static qreal bottomRoom(
        qreal givenBottom, qreal viewportHeight, qreal lastSectionHeight, qreal topPadding);
    // Whether a newly computed bottom room is worth applying.
    Q_INVOKABLE static bool roomChanged(qreal current, qreal computed) { return qAbs(current - computed) > 0.5; }

    // The texture of a surface kind ("spine", "emptySpine", "cover", "shelf"); "" for an empty spine.
    Q_INVOKABLE static QString textureFor(const QString& kind);
    Q_INVOKABLE static qreal textureOpacity(const QString& kind);
    Q_INVOKABLE static QColor mix(const QColor& a, const QColor& b, qreal t);
    Q_INVOKABLE static QColor darken(const QColor& c, qreal amount) { return mix(c, Qt::black, amount); }
    Q_INVOKABLE static QColor lighten(const QColor& c, qreal amount) { return mix(c, Qt::white, amount); }
};

} // namespace velmora
