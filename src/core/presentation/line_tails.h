#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Japanese may break between any two characters, so a paragraph can end with
// one character alone on its last line ("る", "す。"). Joining the last few
// characters of each paragraph with WORD JOINER (U+2060) moves that break
// earlier, so the last line keeps at least `tail` characters, two of them not
// punctuation. Only Japanese characters are joined: a tail of Latin letters
// already stays together, and spaces end the tail. Line breaks ('\n') part
// paragraphs. Applying it twice gives the same text.
[[nodiscard]] QString keepLineTailsTogether(const QString& text, int tail = 3);

// The same for QML: LineTails.keep(text).
class LineTails : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static QString keep(const QString& text) { return keepLineTailsTogether(text); }
};

} // namespace velmora
