/*
 * Stands in for the platform services in tests: calls are written to a CallLog, and answers come
 * from public fields that a test sets beforehand. The coroutines never wait for anything, so their
 * tasks are finished by the time the caller receives them. Where a fake can be told to fail, it
 * logs the call first and throws afterwards, so the log also shows attempts that failed.
 * FakePlatform joins the fakes in one registry, through which the code under test finds them.
 */
#include "support/fake_platform.h"

#include "core/platform/platform_channels.h"
#include "core/utils/app_error.h"

namespace velmora::testing {

// Finds the first call that starts with the prefix, or -1. Comparing two results shows the order
// of calls, but a missing call gives -1 and would look like the earliest, so its presence needs
// its own check.
qsizetype CallLog::indexOf(const QString& prefix) const
{
    for (qsizetype i = 0; i < calls.size(); ++i) {
        if (calls[i].startsWith(prefix))
            return i;
    }
    return -1;
}

QCoro::Task<std::optional<QString>> FakeFilePicker::chooseFolder(QString)
{
    m_log->add(QStringLiteral("picker.folder"));
    // A copy: this compiler moves a member named in co_return, which would
    // empty the scripted answer after its first use.
    co_return std::optional<QString>(folderAnswer);
}

QCoro::Task<std::optional<QString>> FakeFilePicker::chooseFile(QString, QStringList)
{
    m_log->add(QStringLiteral("picker.file"));
    co_return std::optional<QString>(fileAnswer);
}

QCoro::Task<std::optional<QString>> FakeFilePicker::chooseSaveLocation(QString, QString, QStringList)
{
    m_log->add(QStringLiteral("picker.save"));
    co_return std::optional<QString>(saveAnswer);
}

QCoro::Task<std::optional<QString>> FakeKeychain::read(QString key)
{
    m_log->add(QStringLiteral("keychain.read ") + key);
    if (failing)
        throw StateError(QStringLiteral("keychain unavailable"));
    // An absent key gives nullopt, which keeps it apart from a key stored with an empty string.
    if (!items.contains(key))
        co_return std::nullopt;
    co_return items.value(key);
}

QCoro::Task<> FakeKeychain::write(QString key, QString value)
{
    // Logs the key but not the value, so a test that needs the value looks in items.
    m_log->add(QStringLiteral("keychain.write ") + key);
    if (failing)
        throw StateError(QStringLiteral("keychain unavailable"));
    items.insert(key, value);
    // With nothing to wait for, this statement is what makes the function a coroutine.
    co_return;
}

QCoro::Task<> FakeKeychain::remove(QString key)
{
    m_log->add(QStringLiteral("keychain.remove ") + key);
    if (failing)
        throw StateError(QStringLiteral("keychain unavailable"));
    items.remove(key);
    co_return;
}

QCoro::Task<QString> FakePersistentAccess::createGrant(QString path)
{
    m_log->add(QStringLiteral("grant.create ") + path);
    if (refuseCreate)
        throw StateError(QStringLiteral("refused"));
    // The grant is the path behind a fixed prefix: "/photos" becomes "bm:/photos", which
    // resolveGrant() can undo without keeping a table.
    co_return QStringLiteral("bm:") + path;
}

QCoro::Task<QString> FakePersistentAccess::resolveGrant(QString grant)
{
    m_log->add(QStringLiteral("grant.resolve ") + grant);
    if (throwOnResolve)
        throw StateError(QStringLiteral("facility broken"));
    // Drops the three characters of "bm:", so "bm:/photos" gives "/photos". The prefix is checked
    // on the next line, before the path is used; a path listed in gone fails just like a malformed
    // grant.
    const QString path = grant.mid(3);
    if (!grant.startsWith(QLatin1String("bm:")) || gone.contains(path))
        throw StateError(QStringLiteral("stale"));
    co_return path;
}

QCoro::Task<bool> FakePersistentAccess::startAccessing(QString path)
{
    m_log->add(QStringLiteral("grant.start ") + path);
    co_return true;
}

QCoro::Task<QVariant> FakePreferences::value(QString key)
{
    m_log->add(QStringLiteral("prefs.get ") + key);
    if (failing)
        throw StateError(QStringLiteral("preferences unavailable"));
    // A key that was never set gives an invalid QVariant, not an error.
    co_return values.value(key);
}

QCoro::Task<> FakePreferences::setValue(QString key, QVariant value)
{
    m_log->add(QStringLiteral("prefs.set ") + key);
    if (failing)
        throw StateError(QStringLiteral("preferences unavailable"));
    values.insert(key, value);
    // Counts changes that went through; a call that throws above leaves the number as it was.
    ++writes;
    co_return;
}

QCoro::Task<> FakePreferences::remove(QString key)
{
    m_log->add(QStringLiteral("prefs.remove ") + key);
    if (failing)
        throw StateError(QStringLiteral("preferences unavailable"));
    values.remove(key);
    // Removing counts as a write too, even when the key was not there.
    ++writes;
    co_return;
}

// Owns a real QQuickWindow, so a test needs a running GUI application before it creates this fake.
FakeWindowManager::FakeWindowManager(CallLog* log)
    : m_log(log)
    , m_window(std::make_unique<QQuickWindow>())
{
}

FakeWindowManager::~FakeWindowManager() = default;

QCoro::Task<> FakeWindowManager::ensureInitialized()
{
    m_log->add(QStringLiteral("window.init"));
    co_return;
}

QCoro::Task<> FakeWindowManager::waitUntilReadyToShow()
{
    m_log->add(QStringLiteral("window.ready"));
    co_return;
}

void FakeWindowManager::setFullScreen(bool on)
{
    fullScreen = on;
    // The flag is logged as a number: "window.fullScreen 1" for on and 0 for off.
    m_log->add(QStringLiteral("window.fullScreen %1").arg(on));
}

void FakeWindowManager::unmaximize()
{
    maximized = false;
    m_log->add(QStringLiteral("window.unmaximize"));
}

void FakeWindowManager::restore()
{
    minimized = false;
    m_log->add(QStringLiteral("window.restore"));
}

void FakeWindowManager::setSize(QSizeF size)
{
    // The window takes whole pixels while the log keeps the size as given: 800.5 by 600 resizes to
    // 801x600 and logs "window.size 800.5x600".
    m_window->resize(size.toSize());
    m_log->add(QStringLiteral("window.size %1x%2").arg(size.width()).arg(size.height()));
}

void FakeWindowManager::setMinimumSize(QSizeF size, qreal ratio)
{
    m_log->add(QStringLiteral("window.minSize %1x%2@%3").arg(size.width()).arg(size.height()).arg(ratio));
}

void FakeWindowManager::setTitle(const QString& title)
{
    m_window->setTitle(title);
    m_log->add(QStringLiteral("window.title ") + title);
}

void FakeWindowManager::show()
{
    // The real window stays hidden; a test sees from the log that showing was asked for.
    m_log->add(QStringLiteral("window.show"));
}

void FakeWindowManager::focus()
{
    m_log->add(QStringLiteral("window.focus"));
}

FakePlatform::FakePlatform()
{
    // The registry is given the addresses of this object's own members, so whatever uses it must
    // be gone before this object is destroyed.
    registry.registerService(channels::FilePicker, &filePicker);
    registry.registerService(channels::Keychain, &keychain);
    registry.registerService(channels::PersistentAccess, &persistentAccess);
    registry.registerService(channels::PackageInfo, &packageInfo);
    registry.registerService(channels::PhotoLibrary, &photoLibrary);
    registry.registerService(channels::ScreenInfo, &screen);
    registry.registerService(channels::Share, &share);
    registry.registerService(channels::Preferences, &preferences);
    registry.registerService(channels::UrlOpener, &urlOpener);
    registry.registerService(channels::WindowManager, &window);
}

} // namespace velmora::testing
