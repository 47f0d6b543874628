#include "app/app_services.h"
#include "app/app_ui.h"
#include "features/quillo/presentation/period_list_model.h"
#include "support/fake_platform.h"
#include "support/photo_files.h"
#include "support/temp_files.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQuickTest>

// Lets QML tests steer the fake platform ("TestPlatform" in module VelmoraTest).
class TestPlatform : public QObject {
    Q_OBJECT
public:
    void setPlatform(velmora::testing::FakePlatform* platform) { m_platform = platform; }
    // An empty text answers "cancelled".
    Q_INVOKABLE void setFolderAnswer(const QString& path) { m_platform->filePicker.folderAnswer = answer(path); }
    Q_INVOKABLE void setFileAnswer(const QString& path) { m_platform->filePicker.fileAnswer = answer(path); }
    Q_INVOKABLE QStringList calls() const { return m_platform->log.calls; }
    Q_INVOKABLE void clearCalls() { m_platform->log.calls.clear(); }
    // Writes a file under a temporary folder and answers its path.
    Q_INVOKABLE QString writeFile(const QString& name, const QByteArray& bytes)
    {
        return velmora::testing::writeFile(m_files.filePath(name), bytes);
    }
    Q_INVOKABLE QString tempPath() const { return m_files.path(); }
    // A year or month list of rows {value, total, remaining}; kept until the run ends,
    // so the collector never takes it from the screen it was given to.
    Q_INVOKABLE velmora::PeriodListModel* periodList(const QVariantList& rows)
    {
        QList<velmora::PeriodCount> counts;
        for (const QVariant& row : rows) {
            const QVariantMap map = row.toMap();
            counts.append({map.value(QStringLiteral("value")).toInt(), map.value(QStringLiteral("total")).toInt(),
                map.value(QStringLiteral("remaining")).toInt()});
        }
        auto* model = new velmora::PeriodListModel(this);
        model->assign(counts);
        return model;
    }
    // Writes a readable JPEG photo under the temporary folder and answers its path.
    Q_INVOKABLE QString writePhoto(const QString& name, int width, int height)
    {
        QString path = m_files.filePath(name);
        velmora::testing::writeTestImage(path, width, height, "JPEG");
        return path;
    }

private:
    static std::optional<QString> answer(const QString& path)
    {
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }
    velmora::testing::FakePlatform* m_platform = nullptr;
    QTemporaryDir m_files;
};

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
        // Registered once; every test file's engine then steers its own fakes.
        if (!m_testPlatform) {
            m_testPlatform = std::make_unique<TestPlatform>();
            qmlRegisterSingletonInstance("VelmoraTest", 1, 0, "TestPlatform", m_testPlatform.get());
        }
        m_testPlatform->setPlatform(m_platform.get());
    }

private:
    QTemporaryDir m_data;
    int m_files = 0;
    std::unique_ptr<velmora::testing::FakePlatform> m_platform;
    std::unique_ptr<velmora::AppServices> m_services;
    std::unique_ptr<TestPlatform> m_testPlatform;
};

QUICK_TEST_MAIN_WITH_SETUP(velmora, Setup)

#include "qml_test_main.moc"
#include "support/temp_files.h"
