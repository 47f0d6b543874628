#pragma once

#include "features/memory_detail/presentation/detail_page_value.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace velmora {

struct MemoryItem;

// Made-up pages for looking at the page layouts on the developer route:
// "one", "several", "long", "reaction", "missing", "empty" (no meaning), and
// the awkward ones: "many" (12 meanings), "huge" (5,000 characters), "lines"
// (200 short lines), "emoji" (emoji only).
// Photos come from $VELMORA_SHARED_PHOTOS_DIR, else the shared fixtures
// folder next to the checkout; without them a page shows the missing view.
class DetailPageSamples : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList names READ names CONSTANT)
public:
    using QObject::QObject;

    [[nodiscard]] static QStringList names();
    [[nodiscard]] static MemoryItem item(const QString& name, const QString& photosDir);
    // An unknown name gives the "one" page.
    Q_INVOKABLE static velmora::DetailPageValue page(const QString& name, const QString& layout);
};

} // namespace velmora
