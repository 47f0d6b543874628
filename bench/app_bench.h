#pragma once

// What the whole-app benchmarks share: the app over the fake platform in an
// offscreen window, waiting without a deadline that could hide a broken run,
// and the figures they report.
#include "app/app_services.h"
#include "app/app_ui.h"
#include "core/config/app_config.h"
#include "event_wait.h"
#include "support/fake_platform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>

namespace velmora::bench {

inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline double spread(const QList<double>& values)
{
    return *std::max_element(values.begin(), values.end()) - *std::min_element(values.begin(), values.end());
}

inline QQuickItem* findNamed(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// The whole app in an offscreen window of the given size, with its store
// under a throw-away home; onboarding is done.
class AppUnderBench {
public:
    AppUnderBench(int width, int height)
        : m_oldData(qgetenv("XDG_DATA_HOME"))
        , m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
        // The app's store goes under the throw-away home, not the shared test folder.
        QStandardPaths::setTestModeEnabled(false);
        platform = std::make_unique<testing::FakePlatform>();
        platform->preferences.values.insert(QStringLiteral("onboarding_complete"), true);
        services = std::make_unique<AppServices>(platform->registry, AppConfig::fromBuild());
        ui = std::make_unique<AppUi>(*services);
        window = platform->window.quickWindow();
        window->resize(width, height);
        window->show();
        if (!ui->start(window))
            qFatal("the app did not start");
    }
    ~AppUnderBench()
    {
        ui.reset();
        services.reset();
        platform.reset();
        QStandardPaths::setTestModeEnabled(true);
        qputenv("XDG_DATA_HOME", m_oldData);
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }

    std::unique_ptr<testing::FakePlatform> platform;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<AppUi> ui;
    QQuickWindow* window = nullptr;

private:
    QTemporaryDir m_home;
    QByteArray m_oldData, m_oldConfig;
};

} // namespace velmora::bench
