/*
 * Test doubles for the platform services, collected in FakePlatform so one object can supply them
 * all. A test sets answers and failure switches through public fields, runs the code under test,
 * then reads back the fields or the log. Fakes built with a CallLog share that one log, so the
 * order of calls across different services can be checked; the others keep their own lists or just
 * return fixed values. The log is held by plain pointer and has to outlive each fake that uses it.
 */
#pragma once

#include "core/platform/file_picker.h"
#include "core/platform/keychain_store.h"
#include "core/platform/package_info.h"
#include "core/platform/persistent_access.h"
#include "core/platform/photo_library_service.h"
#include "core/platform/platform_registry.h"
#include "core/platform/preferences_store.h"
#include "core/platform/screen_info.h"
#include "core/platform/share_service.h"
#include "core/platform/url_opener.h"
#include "core/platform/window_manager.h"

#include <QHash>
#include <QQuickWindow>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace velmora::testing {

// Shared record of the calls the fakes received, in order.
struct CallLog {
    QStringList calls;
    void add(const QString& call) { calls << call; }
    // A negative answer means no match, which is what contains() tests for. Check that both
    // positions are non-negative before comparing them for order, since -1 sorts before every real
    // position.
    [[nodiscard]] qsizetype indexOf(const QString& prefix) const;
    [[nodiscard]] bool contains(const QString& prefix) const { return indexOf(prefix) >= 0; }
};

class FakeFilePicker : public FilePicker {
    Q_OBJECT
public:
    explicit FakeFilePicker(CallLog* log)
        : m_log(log)
    {
    }
    // The three answers start as nullopt and are independent, so a test presets just the dialog it
    // expects.
    std::optional<QString> folderAnswer;
    std::optional<QString> fileAnswer;
    std::optional<QString> saveAnswer;
    QCoro::Task<std::optional<QString>> chooseFolder(QString title) override;
    QCoro::Task<std::optional<QString>> chooseFile(QString title, QStringList extensions) override;
    QCoro::Task<std::optional<QString>> chooseSaveLocation(
        QString title, QString name, QStringList extensions) override;

private:
    // Borrowed, not owned: the log must still exist whenever a method runs.
    CallLog* m_log;
};

class FakeKeychain : public KeychainStore {
    Q_OBJECT
public:
    explicit FakeKeychain(CallLog* log)
        : m_log(log)
    {
    }
    // Open to tests, which can seed or inspect entries without going through read() and write(),
    // and so without adding log entries.
    QHash<QString, QString> items;
    bool failing = false;
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    CallLog* m_log;
};

// Grants are "bm:" + path; resolving fails for paths listed in gone.
class FakePersistentAccess : public PersistentAccess {
    Q_OBJECT
public:
    explicit FakePersistentAccess(CallLog* log)
        : m_log(log)
    {
    }
    QStringList gone;
    bool refuseCreate = false;
    bool throwOnResolve = false;
    QCoro::Task<QString> createGrant(QString path) override;
    QCoro::Task<QString> resolveGrant(QString grant) override;
    QCoro::Task<bool> startAccessing(QString path) override;

private:
    CallLog* m_log;
};

class FakePackageInfo : public PackageInfo {
    Q_OBJECT
public:
    QString appName() const override { return QStringLiteral("Velmora"); }
    QString version() const override { return QStringLiteral("9.9.9"); }
};

class FakePhotoLibrary : public PhotoLibraryService {
    Q_OBJECT
public:
    PhotoPermissionState permission = PhotoPermissionState::Authorized;
    // The coroutine never suspends, so the task is already finished when the call returns. The
    // field is read at call time, so a test can change the permission between two requests.
    QCoro::Task<PhotoPermissionState> requestAccess() override { co_return permission; }
    // This library is permanently empty: zero, empty lists and nullopt whatever is asked.
    // InMemoryPhotoLibrary is the one to use when a test needs assets.
    QCoro::Task<int> countImageAssets(QString) override { co_return 0; }
    QCoro::Task<QList<PhotoAsset>> listImageAssets(AssetQuery) override { co_return {}; }
    QCoro::Task<QList<PhotoAlbum>> listAlbums(AlbumQuery) override { co_return {}; }
    QCoro::Task<std::optional<PhotoAsset>> assetById(QString) override { co_return std::nullopt; }
    QCoro::Task<> openSettings() override { co_return; }
};

class FakeScreenInfo : public ScreenInfo {
    Q_OBJECT
public:
    // Assigning these fields changes what the next getter call returns, but emits no signal.
    qreal ratio = 1.0;
    qreal textScale = 1.0;
    qreal devicePixelRatio() const override { return ratio; }
    QSizeF availableSize() const override { return {1920, 1080}; }
    qreal textScaleFactor() const override { return textScale; }
};

class FakeShare : public ShareService {
    Q_OBJECT
public:
    QStringList shared;
    QCoro::Task<bool> shareFiles(QStringList paths, QString) override
    {
        // Paths are appended flat, so sharing one file and then two leaves three entries with no
        // mark between the calls.
        shared << paths;
        co_return true;
    }
};

class FakePreferences : public PreferencesStore {
    Q_OBJECT
public:
    explicit FakePreferences(CallLog* log)
        : m_log(log)
    {
    }
    // Seeding this map directly leaves the log untouched, as with the keychain items.
    QHash<QString, QVariant> values;
    bool failing = false;
    int writes = 0;
    QCoro::Task<QVariant> value(QString key) override;
    QCoro::Task<> setValue(QString key, QVariant value) override;
    QCoro::Task<> remove(QString key) override;

private:
    CallLog* m_log;
};

class FakeUrlOpener : public UrlOpener {
    Q_OBJECT
public:
    bool succeed = true;
    QList<QUrl> opened;
    QCoro::Task<bool> openUrl(QUrl url) override
    {
        // Recorded before the outcome is given, so refused addresses are listed too when succeed
        // is false.
        opened << url;
        co_return succeed;
    }
};

// Records every call; owns an offscreen window for the user interface.
class FakeWindowManager : public WindowManager {
    Q_OBJECT
public:
    explicit FakeWindowManager(CallLog* log);
    ~FakeWindowManager() override;
    // The getters return these flags as they are, so a test can start from any window state by
    // assigning them.
    bool fullScreen = false, maximized = false, minimized = false;
    QCoro::Task<> ensureInitialized() override;
    QCoro::Task<> waitUntilReadyToShow() override;
    bool isFullScreen() const override { return fullScreen; }
    void setFullScreen(bool on) override;
    bool isMaximized() const override { return maximized; }
    void unmaximize() override;
    bool isMinimized() const override { return minimized; }
    void restore() override;
    void setSize(QSizeF size) override;
    void setMinimumSize(QSizeF size, qreal devicePixelRatio) override;
    void setTitle(const QString& title) override;
    void show() override;
    void focus() override;
    // The fake keeps ownership; the pointer is valid only as long as the fake lives.
    QQuickWindow* quickWindow() const override { return m_window.get(); }

private:
    CallLog* m_log;
    std::unique_ptr<QQuickWindow> m_window;
};

// Every fake, registered in the host's order.
struct FakePlatform {
    FakePlatform();
    // Has to stay the first member: the fakes below take its address while being built, and
    // reverse destruction order keeps it alive until they are gone.
    CallLog log;
    FakeFilePicker filePicker{&log};
    FakeKeychain keychain{&log};
    FakePersistentAccess persistentAccess{&log};
    FakePackageInfo packageInfo;
    FakePhotoLibrary photoLibrary;
    FakeScreenInfo screen;
    FakeShare share;
    FakePreferences preferences{&log};
    FakeUrlOpener urlOpener;
    FakeWindowManager window{&log};
    // Declared last so that it is destroyed first, while the fakes still exist.
    PlatformRegistry registry;
};

} // namespace velmora::testing
