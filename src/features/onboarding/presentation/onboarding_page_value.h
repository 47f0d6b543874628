#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// One page of the introduction as its pager shows it, as QML's onboardingPage.
// The closing page has only its index and kind.
struct OnboardingPageValue {
    Q_GADGET
    QML_VALUE_TYPE(onboardingPage)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(qreal zoom MEMBER zoom)
    Q_PROPERTY(qreal zoomAlignX MEMBER zoomAlignX)
    Q_PROPERTY(qreal zoomAlignY MEMBER zoomAlignY)

public:
    int index = 0;
    QString kind; // "story", "modes" or "closing"
    QString image;
    QString title;
    QString body;
    qreal zoom = 1;
    qreal zoomAlignX = 0;
    qreal zoomAlignY = 0;
    friend bool operator==(const OnboardingPageValue&, const OnboardingPageValue&) = default;
};

} // namespace velmora
