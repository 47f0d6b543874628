#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// Build-time configuration of the account layer's endpoints.
struct AppConfig {
    QString apiBaseUrl;
    QString webBaseUrl;

    static const QString productionApiBaseUrl;
    static const QString productionWebBaseUrl;

    // The values this library was built with.
    [[nodiscard]] static AppConfig fromBuild();
    [[nodiscard]] QString privacyPolicyUrl() const;
};

// True for hosts that point back at the user's own machine.
[[nodiscard]] bool isLocalHost(const QString& host);

// The problem text of one setting, or an empty string when it is fine.
[[nodiscard]] QString releaseUrlProblem(const QString& value);

// Throws StateError with the full guard message when an endpoint is not shippable.
void assertReleaseConfigSafe(const AppConfig& config);
void assertReleaseConfigSafe();

} // namespace velmora
