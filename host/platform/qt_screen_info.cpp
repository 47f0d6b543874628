/*
 * Reads pixel ratio, usable area and text scale from the primary screen afresh on each call, with
 * neutral answers when there is no screen.
 */
#include "platform/qt_screen_info.h"

#include <QGuiApplication>
#include <QScreen>

namespace velmora {

qreal QtScreenInfo::devicePixelRatio() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

QSizeF QtScreenInfo::availableSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? QSizeF(screen->availableSize()) : QSizeF();
}

qreal QtScreenInfo::textScaleFactor() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->logicalDotsPerInch() <= 0)
        return 1.0;
    // 120 logical DPI gives 1.25 and 96 gives 1.0.
    return screen->logicalDotsPerInch() / 96.0;
}

} // namespace velmora
