#pragma once

#include "core/platform/screen_info.h"

namespace velmora {

class QtScreenInfo : public ScreenInfo {
    Q_OBJECT
public:
    using ScreenInfo::ScreenInfo;
    qreal devicePixelRatio() const override;
    QSizeF availableSize() const override;
    // The desktop's font DPI (GNOME's text scaling sets it) relative to 96.
    qreal textScaleFactor() const override;
};

} // namespace velmora
