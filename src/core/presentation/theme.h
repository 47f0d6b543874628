#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Colours of the app. The Material 3 light scheme below was derived once from
// the seed #BB9050 with @material/material-color-utilities 0.3.0
// (SchemeTonalSpot, contrast 0) and is kept as constants.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor seed MEMBER m_seed CONSTANT)
    Q_PROPERTY(QColor pageBackground MEMBER m_pageBackground CONSTANT)
    Q_PROPERTY(QColor primary MEMBER m_primary CONSTANT)
    Q_PROPERTY(QColor onPrimary MEMBER m_onPrimary CONSTANT)
    Q_PROPERTY(QColor primaryContainer MEMBER m_primaryContainer CONSTANT)
    Q_PROPERTY(QColor onPrimaryContainer MEMBER m_onPrimaryContainer CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER m_secondary CONSTANT)
    Q_PROPERTY(QColor secondaryContainer MEMBER m_secondaryContainer CONSTANT)
    Q_PROPERTY(QColor tertiary MEMBER m_tertiary CONSTANT)
    Q_PROPERTY(QColor error MEMBER m_error CONSTANT)
    Q_PROPERTY(QColor onError MEMBER m_onError CONSTANT)
    Q_PROPERTY(QColor surface MEMBER m_surface CONSTANT)
    Q_PROPERTY(QColor onSurface MEMBER m_onSurface CONSTANT)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER m_onSurfaceVariant CONSTANT)
    Q_PROPERTY(QColor surfaceContainer MEMBER m_surfaceContainer CONSTANT)
    Q_PROPERTY(QColor surfaceContainerHigh MEMBER m_surfaceContainerHigh CONSTANT)
    Q_PROPERTY(QColor outline MEMBER m_outline CONSTANT)
    Q_PROPERTY(QColor outlineVariant MEMBER m_outlineVariant CONSTANT)
    Q_PROPERTY(QColor inkText MEMBER m_inkText CONSTANT)
    Q_PROPERTY(QColor captionText MEMBER m_captionText CONSTANT)
    Q_PROPERTY(int themeAnimationMs MEMBER m_themeAnimationMs CONSTANT)
public:
    using QObject::QObject;

private:
    QColor m_seed{0xBB, 0x90, 0x50};
    QColor m_pageBackground{0xF5, 0xED, 0xE4};
    QColor m_primary{0x7F, 0x57, 0x0F};
    QColor m_onPrimary{0xFF, 0xFF, 0xFF};
    QColor m_primaryContainer{0xFF, 0xDD, 0xB1};
    QColor m_onPrimaryContainer{0x62, 0x40, 0x00};
    QColor m_secondary{0x6F, 0x5B, 0x40};
    QColor m_secondaryContainer{0xFA, 0xDE, 0xBC};
    QColor m_tertiary{0x50, 0x64, 0x40};
    QColor m_error{0xBA, 0x1A, 0x1A};
    QColor m_onError{0xFF, 0xFF, 0xFF};
    QColor m_surface{0xFF, 0xF8, 0xF4};
    QColor m_onSurface{0x20, 0x1B, 0x13};
    QColor m_onSurfaceVariant{0x4F, 0x45, 0x39};
    QColor m_surfaceContainer{0xF8, 0xEC, 0xDF};
    QColor m_surfaceContainerHigh{0xF3, 0xE6, 0xDA};
    QColor m_outline{0x81, 0x75, 0x67};
    QColor m_outlineVariant{0xD3, 0xC4, 0xB4};
    QColor m_inkText{0x4A, 0x3B, 0x33};
    QColor m_captionText{0x8A, 0x7A, 0x6E};
    int m_themeAnimationMs = 200;
};

} // namespace velmora
