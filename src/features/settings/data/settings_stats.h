#pragma once

#include <QCoroTask>
#include <QString>

namespace velmora {

class AppDatabase;
class PackageInfo;

// What the settings screen counts.
struct SettingsStats {
    int photoCount = 0; // photos with at least one meaning
    int meaningCount = 0; // every meaning, reactions included
    int passedCount = 0;
    QString appVersion;
    bool operator==(const SettingsStats&) const = default;
};

// The three counts are asked for at once and awaited together.
[[nodiscard]] QCoro::Task<SettingsStats> loadSettingsStats(AppDatabase& database, PackageInfo* packageInfo);

} // namespace velmora
