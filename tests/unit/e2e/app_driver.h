#pragma once

#include "app/app_services.h"
#include "app/app_ui.h"
#include "support/fake_platform.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

namespace velmora::testing {

// The whole app root in an offscreen window over fake platform services and
// a throw-away data folder, driven like a user would: clicks and key presses.
class AppDriver {
public:
    AppDriver();
    // Starts as the app does over a store file holding `storeBytes`, with the
    // start-up maintenance run.
    explicit AppDriver(const QByteArray& storeBytes);
    // Starts with the account service at apiBaseUrl, once `prepare` has set
    // up the fake platform (tokens in the keychain, say).
    AppDriver(const QString& apiBaseUrl, const std::function<void(FakePlatform&)>& prepare);
    ~AppDriver();

    [[nodiscard]] FakePlatform& platform() { return *m_platform; }
    [[nodiscard]] AppServices& services() { return *m_services; }
    [[nodiscard]] QQuickWindow* window() const;

    // Waits (running events) until pred holds; false after the timeout.
    bool waitFor(const std::function<bool()>& pred, int timeoutMs = 10000);
    void settle(int ms);
    // The first visible item with this objectName, or null.
    [[nodiscard]] QQuickItem* find(const QString& objectName) const;
    bool waitForItem(const QString& objectName, int timeoutMs = 10000);
    bool click(const QString& objectName, Qt::MouseButton button = Qt::LeftButton);
    // Two clicks as quick as one double click.
    bool doubleClick(const QString& objectName);
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);
    [[nodiscard]] QString topScreen() const;
    // From home through the folder card into a session over `folder` (the
    // picker answers it); true once the first photo shows.
    bool startFolderSession(const QString& folder);
    // With VELMORA_E2E_SHOTS=DIR, saves the window as DIR/name.png (for looking at states).
    void shot(const QString& name, int settleMs = 700);

private:
    void start(const std::optional<QByteArray>& storeBytes, AppConfig config = AppConfig::fromBuild(),
        const std::function<void(FakePlatform&)>& prepare = {});
    // The centre of the item once it stands still, in window coordinates.
    std::optional<QPointF> restingCentre(const QString& objectName);
    // Where to click the item, once far enough from the previous click.
    std::optional<QPointF> clickTarget(const QString& objectName);

    QTemporaryDir m_home;
    QByteArray m_oldData, m_oldConfig, m_oldCache;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<AppUi> m_ui;
    QElapsedTimer m_sinceClick;
};

} // namespace velmora::testing
