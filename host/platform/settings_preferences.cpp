/*
 * Keeps preferences in an INI file through QSettings. Reads come from the settings object, while a
 * change is set there and written out at once by commit(), so a failed write surfaces as a
 * StateError in the task that made the change.
 */
#include "platform/settings_preferences.h"

#include "core/io/private_files.h"
#include "core/utils/app_error.h"

#include <QFileInfo>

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
    // QSettings would make a missing folder, and a new file, with the umask's
    // mode; a rewrite keeps the mode the file has.
    const QString file = m_settings.fileName();
    createPrivateFolder(QFileInfo(file).absolutePath());
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError)
        throw StateError(QStringLiteral("preferences could not be written"));
    // Comes after sync(), since on a first write the file does not exist before it.
    tightenIfOurs(file, PrivateKind::File);
}

QCoro::Task<QVariant> SettingsPreferences::value(QString key)
{
    // A key that was never set gives an invalid QVariant.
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
