#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace velmora {

// Developer switches of the app, used by scripts/screenshot:
//   --developer         make the developer routes (/gallery, /dev/…) routable
//   --route PATH        navigate there once the window is up
//   --extra TEXT        the extra value of that navigation (e.g. a session's folder)
//   --size WxH          resize the window
//   --screenshot FILE   save a PNG of the window after --delay ms (default 1500) and quit
//   --onboarding-page N the introduction opens on page N (0 to 10)
//   --click NAME        click the visible item with this objectName halfway
//                       through --delay (opens a panel for a screenshot)
//   --first-frame-exit  print how long the shown window waited for its first
//                       frame and end the process at that frame (start-up bench)
struct DevOptions {
    QString route;
    QString extra;
    QSize size;
    QString screenshotPath;
    int delayMs = 1500;
    int onboardingPage = 0;
    QString clickObjectName;
    bool developerRoutes = false;
    bool firstFrameExit = false;

    [[nodiscard]] static DevOptions parse(const QStringList& arguments);
};

} // namespace velmora
