#pragma once

#include "core/platform/preferences_store.h"

#include <QSettings>

namespace velmora {

// Preferences in an INI file under $XDG_CONFIG_HOME/velmora/, the user's alone
// (file 0600, folder 0700).
class SettingsPreferences : public PreferencesStore {
    Q_OBJECT
public:
    explicit SettingsPreferences(QObject* parent = nullptr);
    // For tests: a given file.
    SettingsPreferences(const QString& iniPath, QObject* parent);
    QCoro::Task<QVariant> value(QString key) override;
    QCoro::Task<> setValue(QString key, QVariant value) override;
    QCoro::Task<> remove(QString key) override;

private:
    void commit();
    QSettings m_settings;
};

} // namespace velmora
