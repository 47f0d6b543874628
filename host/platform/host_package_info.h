/*
 * Supplies the app's fixed name and its version, which the VELMORA_VERSION macro must give as a
 * string literal.
 */
#pragma once

#include "core/platform/package_info.h"

namespace velmora {

class HostPackageInfo : public PackageInfo {
    Q_OBJECT
public:
    using PackageInfo::PackageInfo;
    QString appName() const override { return QStringLiteral("Velmora"); }
    QString version() const override { return QStringLiteral(VELMORA_VERSION); }
};

} // namespace velmora
