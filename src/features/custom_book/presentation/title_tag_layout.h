#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// One character of the vertical title tag, as QML's titleTagGlyph.
struct TitleTagGlyphValue {
    Q_GADGET
    QML_VALUE_TYPE(titleTagGlyph)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    // A CustomBookTitleTagLayout::GlyphKind.
    Q_PROPERTY(int kind MEMBER kind CONSTANT)
public:
    QString text;
    int kind = 0;
    bool operator==(const TitleTagGlyphValue&) const = default;
};

// The vertical title tag's characters for QML.
class CustomBookTitleTagLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum GlyphKind { Upright, Shifted, Turned };
    Q_ENUM(GlyphKind)

    using QObject::QObject;

    // One glyph per user-perceived character, top to bottom.
    Q_INVOKABLE static QList<velmora::TitleTagGlyphValue> glyphs(const QString& title);
};

} // namespace velmora
