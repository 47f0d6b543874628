#pragma once

#include "core/config/app_config.h"

#include <QCoroTask>
#include <QString>
#include <functional>

namespace velmora {

class PlatformRegistry;

// The fixed start-up order of the app, before and up to the first frame.
class StartupSequence {
public:
    StartupSequence(PlatformRegistry& platform, AppConfig config);

    // Steps before anything is shown: fonts, licences, error hooks, then the
    // configuration guard. False when the guard failed; guardMessage() says why.
    [[nodiscard]] bool runEarlySteps();
    [[nodiscard]] const QString& guardMessage() const { return m_guardMessage; }

    // Restores folder grants (failures swallowed), sets up the window, starts
    // the user interface through startUi, then shows the window.
    [[nodiscard]] QCoro::Task<> runWindowSteps(std::function<void()> startUi);

    // Window size and limits the app asks for.
    static constexpr qreal kWindowWidth = 1200;
    static constexpr qreal kWindowHeight = 800;
    static constexpr qreal kMinWidth = 800;
    static constexpr qreal kMinHeight = 500;

private:
    [[nodiscard]] QCoro::Task<> restoreFolderGrants();
    [[nodiscard]] QCoro::Task<> setUpWindow();

    PlatformRegistry& m_platform;
    AppConfig m_config;
    QString m_guardMessage;
};

// Error hooks: toolkit warnings are not presented to the user.
void installErrorHooks();

} // namespace velmora
