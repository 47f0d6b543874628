/*
 * Supplies a random id for this installation, creating it on the first request and reading it from
 * the preferences afterwards.
 */
#include "core/account/installation_id.h"

#include "core/platform/preferences_store.h"
#include "core/utils/app_error.h"

#include <QRandomGenerator>
#include <array>

namespace velmora {

QString generateInstallationId()
{
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    // Four 32-bit words give 16 bytes, hence 32 hex digits.
    const QByteArray bytes(reinterpret_cast<const char*>(words.data()), sizeof(words));
    return QString::fromLatin1(bytes.toHex());
}

PrefsInstallationIdStore::PrefsInstallationIdStore(PreferencesStore* preferences)
    : m_preferences(preferences)
{
}

QCoro::Task<QString> PrefsInstallationIdStore::readOrCreate() const
{
    if (!m_preferences)
        throw StateError(QStringLiteral("設定の保存先がありません"));
    QPointer<PreferencesStore> preferences = m_preferences;
    const QVariant stored = co_await preferences->value(QString::fromLatin1(kKey));
    // A value of another type or an empty string counts as absent and is overwritten below.
    if (stored.typeId() == QMetaType::QString && !stored.toString().isEmpty())
        co_return stored.toString();
    const QString id = generateInstallationId();
    // The preferences object may have been destroyed during the await, so the weak pointer is
    // checked again before writing.
    if (!preferences)
        throw StateError(QStringLiteral("設定の保存先がありません"));
    co_await preferences->setValue(QString::fromLatin1(kKey), id);
    co_return id;
}

} // namespace velmora
