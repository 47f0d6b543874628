#include "app/app_services.h"
#include "app/app_ui.h"
#include "support/fake_platform.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQuickTest>

// Each QML test file gets an engine wired to app services over fake platform services.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        // Screens that read the store open a database of their own, never the user's.
        // A fresh folder per test file, so what one file saves never shows in the next.
        m_services.reset();
        qputenv("XDG_DATA_HOME", m_data.filePath(QString::number(++m_files)).toUtf8());
        m_platform = std::make_unique<velmora::testing::FakePlatform>();
        m_platform->preferences.values.insert(QStringLiteral("onboarding_complete"), true);
        m_services = std::make_unique<velmora::AppServices>(m_platform->registry, velmora::AppConfig::fromBuild());
        velmora::AppUi::configureEngine(*engine, *m_services);
    }

private:
    QTemporaryDir m_data;
    int m_files = 0;
    std::unique_ptr<velmora::testing::FakePlatform> m_platform;
    std::unique_ptr<velmora::AppServices> m_services;
};

QUICK_TEST_MAIN_WITH_SETUP(velmora, Setup)

#include "qml_test_main.moc"
