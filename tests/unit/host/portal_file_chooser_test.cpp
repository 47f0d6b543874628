/*
 * Runs the portal file chooser, and the picker that uses it, against a fake portal on a private
 * D-Bus daemon. A request goes from m_client through the daemon to FakePortal on m_service, which
 * returns a request path at once and sends the answer as a Response signal on that path. The tests
 * set the portal's fields before a call to choose the answer and read them afterwards to see what
 * was asked. FakePortal lives in the test's thread, so its slots run only while a test waits in
 * the event loop.
 */
#include "platform/portal_file_chooser.h"
#include "platform/qt_file_picker.h"
#include "support/test_async.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFileDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// A file chooser portal on a private bus: answers each request with the
// configured response, optionally before the method call has returned.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
    Q_PROPERTY(uint version READ version)
public:
    explicit FakePortal(QDBusConnection bus)
        : m_bus(std::move(bus))
    {
    }
    uint version() const { return portalVersion; }

    uint portalVersion = 4;
    // Response codes of the portal interface: 0 is a choice, 1 a cancel by the user, 2 any other
    // ending.
    uint responseCode = 0;
    QStringList uris;
    // Puts the signal on the bus ahead of the method's own reply. A client that subscribes only
    // once it has the reply would miss it and wait forever.
    bool answerBeforeReturning = false;
    // Grows with each request and is not cleared, so its size counts the requests over the
    // portal's whole life.
    QStringList methods;
    QString lastTitle;
    QVariantMap lastOptions;

public Q_SLOTS:
    // The trailing QDBusMessage is not an argument on the bus: QtDBus fills it with the incoming
    // call, and handle() takes the sender from it.
    QDBusObjectPath OpenFile(const QString&, const QString& title, const QVariantMap& options, const QDBusMessage& msg)
    {
        return handle(QStringLiteral("OpenFile"), title, options, msg);
    }
    QDBusObjectPath SaveFile(const QString&, const QString& title, const QVariantMap& options, const QDBusMessage& msg)
    {
        return handle(QStringLiteral("SaveFile"), title, options, msg);
    }

private:
    QDBusObjectPath handle(
        const QString& method, const QString& title, const QVariantMap& options, const QDBusMessage& msg)
    {
        methods << method;
        lastTitle = title;
        lastOptions = options;
        // The path follows the portal convention, so a client can work it out and subscribe before
        // it calls. A sender ":1.42" loses its colon and becomes "1_42"; with the token "abc" the
        // path ends in "/1_42/abc".
        QString sender = msg.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        // path is captured by value because the lambda may run after handle() has returned.
        // responseCode and uris are read through this, so they take the values they have when the
        // signal is sent.
        auto respond = [this, path] {
            QDBusMessage signal = QDBusMessage::createSignal(
                path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            signal << responseCode << QVariantMap{{QStringLiteral("uris"), uris}};
            m_bus.send(signal);
        };
        // The delayed branch passes this as the timer's context, so an answer still pending is
        // dropped if the portal is destroyed first.
        if (answerBeforeReturning)
            respond();
        else
            QTimer::singleShot(50, this, respond);
        return QDBusObjectPath(path);
    }

    QDBusConnection m_bus;
};

// A session bus of the test's own (a unix socket in a temporary folder).
class PrivateBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        // A skip here also skips the test body, but TearDown() still runs; killing a process that
        // was never started does nothing.
        if (daemon.isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed";
        // With --nofork the daemon stays the direct child that TearDown() can kill.
        // --print-address=1 makes it write its address to standard output, where the first line is
        // read below.
        m_daemon.start(daemon,
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                QStringLiteral("--print-address=1")});
        ASSERT_TRUE(m_daemon.waitForStarted(5000));
        ASSERT_TRUE(m_daemon.waitForReadyRead(5000));
        const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        // Two connections to one daemon give client and portal separate bus names, so calls and
        // signals really cross the bus.
        m_client = QDBusConnection::connectToBus(address, QStringLiteral("portal-test-client"));
        m_service = QDBusConnection::connectToBus(address, QStringLiteral("portal-test-service"));
        ASSERT_TRUE(m_client.isConnected());
        ASSERT_TRUE(m_service.isConnected());
    }
    void TearDown() override
    {
        // The next test uses the same connection names, and connectToBus() returns an existing
        // connection of that name, which would still belong to the daemon killed here.
        QDBusConnection::disconnectFromBus(QStringLiteral("portal-test-client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("portal-test-service"));
        m_daemon.kill();
        m_daemon.waitForFinished(2000);
    }
    // Until a test calls this, nobody owns the portal's name on the bus. The object is registered
    // before the name, so whoever sees the name can already call it. The caller owns the portal.
    std::unique_ptr<FakePortal> startPortal()
    {
        auto portal = std::make_unique<FakePortal>(m_service);
        EXPECT_TRUE(m_service.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal.get(),
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
        EXPECT_TRUE(m_service.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        return portal;
    }

    QProcess m_daemon;
    // QDBusConnection has no default constructor, so both members need some initial value; SetUp()
    // replaces it.
    QDBusConnection m_client{QString()};
    QDBusConnection m_service{QString()};
};

QFileDialog* visibleDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

// One chooser serves the cases in turn, so each request must also leave it ready for the next.
// Code 0 alone is not enough for Chosen: the https URI comes with code 0 and still counts as
// cancelled, with an empty path.
TEST_F(PrivateBus, PortalAnswersTheChosenFolderOrNothing)
{
    auto portal = startPortal();
    struct Case {
        const char* name;
        uint code;
        QStringList uris;
        bool early;
        PortalFileChooser::Outcome outcome;
        QString path;
    };
    // Non-ASCII letters and a space make the URI decoding matter; the cases send this folder once
    // fully percent-encoded and once in QUrl's default form.
    const QString folder = QStringLiteral("/home/me/写真/旅行 2024");
    const std::vector<Case> cases{
        {"chosen", 0, {QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded)}, false,
            PortalFileChooser::Outcome::Chosen, folder},
        {"answer before the call returned", 0, {QUrl::fromLocalFile(folder).toString()}, true,
            PortalFileChooser::Outcome::Chosen, folder},
        {"cancelled", 1, {}, false, PortalFileChooser::Outcome::Cancelled, {}},
        {"ended otherwise", 2, {}, false, PortalFileChooser::Outcome::Cancelled, {}},
        {"not a local file", 0, {QStringLiteral("https://example.invalid/a")}, false,
            PortalFileChooser::Outcome::Cancelled, {}},
    };
    PortalFileChooser chooser(m_client);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        portal->responseCode = c.code;
        portal->uris = c.uris;
        portal->answerBeforeReturning = c.early;
        const auto answer = await(chooser.openFolder(nullptr, QStringLiteral("フォルダを選択")), 5000);
        EXPECT_EQ(answer.outcome, c.outcome);
        EXPECT_EQ(answer.path, c.path);
        EXPECT_EQ(portal->lastTitle, QStringLiteral("フォルダを選択"));
        EXPECT_TRUE(portal->lastOptions.value(QStringLiteral("directory")).toBool());
    }
}

TEST_F(PrivateBus, SaveAsksWithTheSuggestedName)
{
    auto portal = startPortal();
    portal->uris = {QStringLiteral("file:///tmp/velmora_backup.json")};
    PortalFileChooser chooser(m_client);
    const auto answer = await(chooser.saveFile(
        nullptr, QStringLiteral("書き出し"), QStringLiteral("velmora_backup.json"), {QStringLiteral("json")}));
    EXPECT_EQ(answer.outcome, PortalFileChooser::Outcome::Chosen);
    EXPECT_EQ(answer.path, QStringLiteral("/tmp/velmora_backup.json"));
    EXPECT_EQ(portal->methods, QStringList{QStringLiteral("SaveFile")});
    EXPECT_EQ(
        portal->lastOptions.value(QStringLiteral("current_name")).toString(), QStringLiteral("velmora_backup.json"));
}

// Without a portal, or with one too old to choose folders, the picker opens
// Qt's own dialog; a portal that answered is never followed by a second dialog.
TEST_F(PrivateBus, PickerFallsBackToItsOwnDialogOnlyWithoutAPortal)
{
    {
        QtFilePicker picker(nullptr, m_client);
        // The outer optional says whether the coroutine has finished, the inner one is the
        // picker's answer. A cancelled dialog is thus told apart from one still waiting.
        std::optional<std::optional<QString>> answer;
        // The variables come in as parameters, not captures: a coroutine copies its parameters
        // into its frame, while captures live in the lambda object, which is gone at the end of
        // this statement.
        auto run = [](QtFilePicker* p, std::optional<std::optional<QString>>* out) -> QCoro::Task<> {
            out->emplace(co_await p->chooseFolder(QStringLiteral("フォルダを選択")));
        }(&picker, &answer);
        (void)QTest::qWaitFor([] { return visibleDialog() != nullptr; }, 5000);
        QFileDialog* dialog = visibleDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->reject();
        (void)QTest::qWaitFor([&] { return answer.has_value(); }, 5000);
        ASSERT_TRUE(answer.has_value());
        EXPECT_FALSE(answer->has_value());
    }

    auto portal = startPortal();
    {
        // A cancel in the portal is a final answer: the picker returns nothing, no Qt dialog
        // appears, and the portal has had exactly one request.
        portal->responseCode = 1;
        QtFilePicker picker(nullptr, m_client);
        EXPECT_EQ(await(picker.chooseFolder(QStringLiteral("フォルダを選択"))), std::nullopt);
        EXPECT_EQ(visibleDialog(), nullptr);
        EXPECT_EQ(portal->methods.size(), 1);
    }
    {
        portal->portalVersion = 2;
        PortalFileChooser chooser(m_client);
        EXPECT_EQ(await(chooser.openFolder(nullptr, QStringLiteral("フォルダを選択"))).outcome,
            PortalFileChooser::Outcome::Unavailable);
        // Still 1 from the block above, so the chooser turned the old portal down without sending
        // it a request.
        EXPECT_EQ(portal->methods.size(), 1);
    }
}

#include "portal_file_chooser_test.moc"
