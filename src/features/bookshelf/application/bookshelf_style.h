/*
 * Hands QML two fixed sets of shelf sizes as constant properties and works out cover colours on
 * request.
 */
#pragma once

#include "features/bookshelf/application/mood_cover_colors.h"
#include "features/bookshelf/application/shelf_metrics.h"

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
    // A call, since the result depends on its arguments; a QML binding on it runs again when a
    // property used in those arguments changes.
    Q_INVOKABLE static velmora::MoodCoverColors moodCover(const QString& mood, bool empty, qreal tint);
};

} // namespace velmora
