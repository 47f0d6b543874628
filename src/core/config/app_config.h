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

// True for the loopback names: the only hosts a token may reach over plain http.
[[nodiscard]] bool isLoopbackHost(const QString& host);
// True for hosts a release build must not point at: the loopback names and the
// address a phone emulator uses for its host.
[[nodiscard]] bool isLocalHost(const QString& host);

// The problem text of one setting, or an empty string when it is fine.
[[nodiscard]] QString releaseUrlProblem(const QString& value);

// Throws StateError with the full guard message when an endpoint is not shippable.
void assertReleaseConfigSafe(const AppConfig& config);
void assertReleaseConfigSafe();

} // namespace velmora
