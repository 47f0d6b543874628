#pragma once

#include "core/platform/share_service.h"

namespace velmora {

// The Linux desktop has no share sheet: show the files in the file manager.
class DesktopShareService : public ShareService {
    Q_OBJECT
public:
    using ShareService::ShareService;
    QCoro::Task<bool> shareFiles(QStringList paths, QString text) override;
};

} // namespace velmora
