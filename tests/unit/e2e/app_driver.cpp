/*
 * Builds the complete app over a fake platform and a temporary home folder, and turns test calls
 * into real window events. The constructors funnel into start(), which redirects the XDG folders
 * first, then builds the platform, the services and the UI in that order; the destructor takes
 * them down in reverse. Items are found by objectName in the visible item tree. Clicks go to the
 * place where an item has come to rest, and keys wait for running page transitions. Each wait runs
 * the event loop, so the app keeps working and items may come and go meanwhile.
 */
#include "app_driver.h"

#include "core/account/account_services.h"
#include "core/config/app_config.h"
#include "core/database/app_database.h"
#include "core/maintenance/startup_maintenance.h"
#include "core/navigation/router.h"
#include "core/utils/fire_and_forget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace velmora::testing {

namespace {
// Depth first, parent before children. A hidden item ends the search of its whole branch, so a
// page that is kept but not shown cannot answer for one on screen.
QQuickItem* findVisible(QQuickItem* item, const QString& name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findVisible(child, name))
            return found;
    }
    return nullptr;
}
// Stack views refuse input while a page slides in or out.
bool anyStackBusy(QQuickItem* item)
{
    if (!item)
        return false;
    // Matched by class name through the meta-object, which also covers derived types and needs no
    // header of the stack view.
    if (item->inherits("QQuickStackView") && item->property("busy").toBool())
        return true;
    for (QQuickItem* child : item->childItems()) {
        if (anyStackBusy(child))
            return true;
    }
    return false;
}
} // namespace

AppDriver::AppDriver()
{
    start(std::nullopt);
}

AppDriver::AppDriver(const QByteArray& storeBytes)
{
    start(storeBytes);
}

// The configuration is the built one with just the address replaced. It goes to start() by value,
// which can then move it into the services.
AppDriver::AppDriver(const QString& apiBaseUrl, const std::function<void(FakePlatform&)>& prepare)
{
    AppConfig config = AppConfig::fromBuild();
    config.apiBaseUrl = apiBaseUrl;
    start(std::nullopt, config, prepare);
}

// The order matters throughout: environment, fake platform, store file, services, UI. Each step
// reads what the earlier ones set up.
void AppDriver::start(
    const std::optional<QByteArray>& storeBytes, AppConfig config, const std::function<void(FakePlatform&)>& prepare)
{
    // An unset variable reads as an empty array, and the destructor puts it back as set but empty,
    // which the XDG rules treat like unset.
    m_oldData = qgetenv("XDG_DATA_HOME");
    m_oldConfig = qgetenv("XDG_CONFIG_HOME");
    m_oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", m_home.filePath(QStringLiteral("cache")).toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    m_platform = std::make_unique<FakePlatform>();
    // Inserted ahead of `prepare`, so a test can still overwrite or remove it.
    m_platform->preferences.values.insert(QStringLiteral("onboarding_complete"), true);
    if (storeBytes) {
        // Asked for only now that XDG_DATA_HOME points into the temporary folder. The fresh home
        // has no subfolders yet, hence the mkpath, and the file must be complete before the
        // services are built.
        const QString path = AppDatabase::defaultFilePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // A failed open or a short write marks the test as failed, but start-up still goes on.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(*storeBytes) == storeBytes->size());
    }
    // The last chance to change the platform before the services are built over its registry.
    if (prepare)
        prepare(*m_platform);
    m_services = std::make_unique<AppServices>(m_platform->registry, std::move(config));
    if (storeBytes)
        m_services->startupMaintenance()->start();
    // As the program does once the store is known to be usable.
    AccountServices* account = m_services->account();
    fireAndForget("account start", [account] { return account->start(true); });
    m_ui = std::make_unique<AppUi>(*m_services);
    // The window belongs to the fake platform, not to the UI. It gets its size before the UI
    // starts in it, so the first layout is already 1200 by 800.
    QQuickWindow* w = window();
    w->resize(1200, 800);
    w->show();
    EXPECT_TRUE(m_ui->start(w));
    w->requestActivate();
}

AppDriver::~AppDriver()
{
    // The UI refers to the services and the services to the platform's registry, so each goes
    // before what it uses. The environment returns only afterwards, while m_home, declared first,
    // is removed last of all.
    m_ui.reset();
    m_services.reset();
    m_platform.reset();
    qputenv("XDG_DATA_HOME", m_oldData);
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
    qputenv("XDG_CACHE_HOME", m_oldCache);
}

QQuickWindow* AppDriver::window() const
{
    return m_platform->window.quickWindow();
}

bool AppDriver::waitFor(const std::function<bool()>& pred, int timeoutMs)
{
    return QTest::qWaitFor(pred, timeoutMs);
}

void AppDriver::settle(int ms)
{
    QTest::qWait(ms);
}

// Looks once without waiting; null can mean hidden as well as absent. Don't keep the pointer
// across a wait, since events may delete the item.
QQuickItem* AppDriver::find(const QString& objectName) const
{
    return findVisible(window()->contentItem(), objectName);
}

bool AppDriver::waitForItem(const QString& objectName, int timeoutMs)
{
    return waitFor([&] { return find(objectName) != nullptr; }, timeoutMs);
}

std::optional<QPointF> AppDriver::restingCentre(const QString& objectName)
{
    // Wait until the item stands still: screens slide in.
    QPointF last(-1, -1);
    // Counts samples in a row that match the one before. With x at 40, 12, 0, 0, 0, 0 it goes 0,
    // 0, 0, 1, 2, 3, and the sixth sample ends the wait. A missing item resets it, so repeated
    // (-1, -1) readings never count as rest.
    int still = 0;
    waitFor([&] {
        QQuickItem* item = find(objectName);
        const QPointF now = item ? item->mapToScene(QPointF(0, 0)) : QPointF(-1, -1);
        still = (item && now == last) ? still + 1 : 0;
        last = now;
        // Spaces the samples out and lets animations advance between them; without it, equal
        // readings could simply come from the same frame.
        settle(30);
        return still >= 3 && !anyStackBusy(window()->contentItem());
    });
    // Looked up again because the wait ran events. Its result is not used: after a timeout an item
    // that still moves gives its present centre, and just a missing one gives nullopt.
    QQuickItem* item = find(objectName);
    if (!item)
        return std::nullopt;
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

std::optional<QPointF> AppDriver::clickTarget(const QString& objectName)
{
    // Two clicks closer than the double-click interval are one double click
    // to Qt; a person stamping twice is slower than that. The wait comes
    // first, so the place is read after it: a panel may still be growing.
    if (m_sinceClick.isValid() && m_sinceClick.elapsed() < 500)
        settle(500 - int(m_sinceClick.elapsed()));
    const std::optional<QPointF> centre = restingCentre(objectName);
    if (!centre)
        return std::nullopt;
    // Restarted only when there is something to click, so a failed lookup leaves the spacing as it
    // was. A click 200 ms after the last one waits another 300 ms above.
    m_sinceClick.start();
    return centre;
}

// True means that the events were sent to the window at that point, not that the item handled
// them: whatever lies on top there gets them first.
bool AppDriver::click(const QString& objectName, Qt::MouseButton button)
{
    const std::optional<QPointF> centre = clickTarget(objectName);
    if (!centre)
        return false;
    QTest::mousePress(window(), button, Qt::NoModifier, centre->toPoint());
    QTest::mouseRelease(window(), button, Qt::NoModifier, centre->toPoint(), 30);
    return true;
}

// Counts as one click for the spacing, so the next click keeps its distance from this one too.
bool AppDriver::doubleClick(const QString& objectName)
{
    const std::optional<QPointF> centre = clickTarget(objectName);
    if (!centre)
        return false;
    // Press, release, press, release: the second press is what Qt reports as a double click.
    QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, centre->toPoint());
    return true;
}

// The key goes to the window and from there to whatever has focus. If a stack is still busy after
// the timeout, the key is sent all the same.
void AppDriver::key(int key, Qt::KeyboardModifiers modifiers)
{
    waitFor([&] { return !anyStackBusy(window()->contentItem()); });
    QTest::keyClick(window(), Qt::Key(key), modifiers);
}

void AppDriver::type(const QString& text)
{
    // Sends the text itself with no key code, so Japanese needs no keyboard layout. It goes by
    // UTF-16 unit: a character outside the basic plane arrives as two events.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

bool AppDriver::startFolderSession(const QString& folder)
{
    if (!waitForItem(QStringLiteral("homeQuilloButton")) || !click(QStringLiteral("homeQuilloButton")))
        return false;
    if (!waitForItem(QStringLiteral("modeCardFolder")))
        return false;
    // The answer has to be in place before the click that makes the app ask for a folder.
    m_platform->filePicker.folderAnswer = folder;
    return click(QStringLiteral("modeCardFolder")) && waitForItem(QStringLiteral("quilloPhotoStage"))
        && waitFor([this] {
               QQuickItem* position = find(QStringLiteral("quilloPositionText"));
               // The blank and slash matter: "1 / 12" passes, while "10 / 12" and "11 / 12" do
               // not.
               return position && position->property("text").toString().startsWith(QStringLiteral("1 / "));
           });
}

QString AppDriver::topScreen() const
{
    return m_services->router()->top().screen;
}

} // namespace velmora::testing

namespace velmora::testing {

// Without the variable it returns before settling, so calls left in a test cost no time. The
// folder must exist already, as saving an image does not create it.
void AppDriver::shot(const QString& name, int settleMs)
{
    const QString dir = qEnvironmentVariable("VELMORA_E2E_SHOTS");
    if (dir.isEmpty())
        return;
    settle(settleMs);
    window()->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace velmora::testing
