/*
 * Gives QML the Japanese wording for a failed load and for a year with no photos to write about.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Shared user-facing failure texts.
class ErrorTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString loadFailure READ loadFailure CONSTANT)
public:
    using QObject::QObject;
    [[nodiscard]] static QString loadFailure()
    {
        return QStringLiteral("読み込みに失敗しました。時間をおいてお試しください。");
    }
    Q_INVOKABLE static QString noPhotosInYearText(int year)
    {
        // QString::number adds no digit grouping, so 2024 starts the text as "2024年に".
        return QString::number(year) + QStringLiteral("年に綴れる写真がありませんでした");
    }
};

} // namespace velmora
