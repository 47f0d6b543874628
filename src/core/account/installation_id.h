#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>

namespace velmora {

class PreferencesStore;

// 16 bytes from the system's cryptographically secure source, as 32 lower-case hex digits.
[[nodiscard]] QString generateInstallationId();

// The id of this installation, kept in the preferences (which go with the
// app, while the keychain outlives it).
class PrefsInstallationIdStore {
public:
    static constexpr char kKey[] = "installation_id";

    explicit PrefsInstallationIdStore(PreferencesStore* preferences);
    // The stored id, or a new one stored before it is answered. Throws when
    // the preferences cannot be read or written.
    [[nodiscard]] QCoro::Task<QString> readOrCreate() const;

private:
    QPointer<PreferencesStore> m_preferences;
};

} // namespace velmora
