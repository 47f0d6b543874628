#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The vertical title tag's characters for QML.
class CustomBookTitleTagLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum GlyphKind { Upright, Shifted, Turned };
    Q_ENUM(GlyphKind)

    using QObject::QObject;

    // One {text, kind} per user-perceived character, top to bottom; kind is
    // a GlyphKind.
    Q_INVOKABLE static QVariantList glyphs(const QString& title);
};

} // namespace velmora
