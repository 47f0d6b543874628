#pragma once

#include "core/presentation/mood_cover_colors.h"
#include "core/presentation/shelf_metrics.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Sizes and derived colours of the bookshelf for QML.
class BookshelfStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(velmora::ShelfMetrics desktopMetrics READ desktopMetrics CONSTANT)
    Q_PROPERTY(velmora::ShelfMetrics narrowMetrics READ narrowMetrics CONSTANT)
public:
    using QObject::QObject;

    [[nodiscard]] static ShelfMetrics desktopMetrics() { return ShelfMetrics::forDesktop(); }
    [[nodiscard]] static ShelfMetrics narrowMetrics() { return ShelfMetrics::forNarrow(); }
    Q_INVOKABLE static velmora::MoodCoverColors moodCover(const QString& mood, bool empty, qreal tint);
    // The scale that fits the reading tabs into their room: never above 1; a
    // side of the room that is not laid out yet (0) sets no limit.
    Q_INVOKABLE static qreal selectorFit(qreal width, qreal height, qreal naturalWidth, qreal naturalHeight);
    // The hovered book after bookId's pointer enters or leaves. Leaving clears
    // the mark only when it is still that book's: the next book may have
    // entered first.
    Q_INVOKABLE static qreal hoveredBookAfter(qreal current, qreal bookId, bool hovered);
};

} // namespace velmora
