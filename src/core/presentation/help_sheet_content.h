#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// One card of a help sheet, as QML's helpSheetSection; the target is the
// control's name, "" for none.
struct HelpSheetSection {
    Q_GADGET
    QML_VALUE_TYPE(helpSheetSection)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QString target MEMBER target)

public:
    QString title;
    QString body;
    QString target;
    friend bool operator==(const HelpSheetSection&, const HelpSheetSection&) = default;
};

// What a help sheet shows, as QML's helpSheetContent.
struct HelpSheetContent {
    Q_GADGET
    QML_VALUE_TYPE(helpSheetContent)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString introduction MEMBER introduction)
    Q_PROPERTY(QList<velmora::HelpSheetSection> sections MEMBER sections)

public:
    QString title;
    QString introduction;
    QList<HelpSheetSection> sections;
    friend bool operator==(const HelpSheetContent&, const HelpSheetContent&) = default;
};

} // namespace velmora
