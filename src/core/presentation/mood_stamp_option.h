/*
 * Holds plain values that QML reads as properties and C++ compares field by field.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// One mood of the table as QML's moodOption.
struct MoodStampOption {
    // Q_GADGET ends in a private section, so public: has to be restated before the fields.
    Q_GADGET
    QML_VALUE_TYPE(moodOption)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString emoji MEMBER emoji)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor ink MEMBER ink)

public:
    // MoodStamps::options() fills these fields by position, so their order matters.
    QString key;
    QString emoji;
    QString label;
    QColor ink;
    friend bool operator==(const MoodStampOption&, const MoodStampOption&) = default;
};

} // namespace velmora
