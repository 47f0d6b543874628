/*
 * Declares the UrlOpener that opens URLs through the desktop, answering whether that worked.
 */
#pragma once

#include "core/platform/url_opener.h"

namespace velmora {

class DesktopUrlOpener : public UrlOpener {
    Q_OBJECT
public:
    using UrlOpener::UrlOpener;
    QCoro::Task<bool> openUrl(QUrl url) override;
};

} // namespace velmora
