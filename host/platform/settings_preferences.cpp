#include "platform/settings_preferences.h"

#include "core/utils/app_error.h"

namespace velmora {

SettingsPreferences::SettingsPreferences(QObject* parent)
    : PreferencesStore(parent)
    , m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("velmora"), QStringLiteral("velmora"))
{
}

SettingsPreferences::SettingsPreferences(const QString& iniPath, QObject* parent)
    : PreferencesStore(parent)
    , m_settings(iniPath, QSettings::IniFormat)
{
}

void SettingsPreferences::commit()
{
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError)
        throw StateError(QStringLiteral("preferences could not be written"));
}

QCoro::Task<QVariant> SettingsPreferences::value(QString key)
{
    co_return m_settings.value(key);
}

QCoro::Task<> SettingsPreferences::setValue(QString key, QVariant value)
{
    m_settings.setValue(key, value);
    commit();
    co_return;
}

QCoro::Task<> SettingsPreferences::remove(QString key)
{
    m_settings.remove(key);
    commit();
    co_return;
}

} // namespace velmora
