/*
 * Shows file dialogs through the desktop portal over D-Bus. The open and save calls check the
 * interface version, build their options and go through request(), which subscribes to the
 * Response signal, sends the method call and suspends until the user has answered. A default
 * Answer{} comes back when the portal is too old, absent or refuses the call; once a response has
 * arrived the outcome is Chosen or Cancelled. The cached version and the request counter are
 * shared by the calls on one chooser.
 */
#include "platform/portal_file_chooser.h"

#include <QCoroDBusPendingCall>
#include <QCoroSignal>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QUrl>
#include <QWindow>

namespace velmora {

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kOpenFile = QStringLiteral("OpenFile");
const QString kSaveFile = QStringLiteral("SaveFile");
// Limits only the wait for the method reply, which carries a request handle; the time the user
// spends in the dialog is not limited.
constexpr int kCallTimeoutMs = 5000;

// a(sa(us)): named filters of glob (0) or MIME type (1) rules.
struct FilterRule {
    // Must stay unsigned: an int would be sent as "i" and break the (us) signature.
    uint type = 0;
    QString pattern;
};
struct Filter {
    QString name;
    QList<FilterRule> rules;
};

// The order of the fields is the wire format, so the reading operator must mirror it.
QDBusArgument& operator<<(QDBusArgument& arg, const FilterRule& rule)
{
    arg.beginStructure();
    arg << rule.type << rule.pattern;
    arg.endStructure();
    return arg;
}
const QDBusArgument& operator>>(const QDBusArgument& arg, FilterRule& rule)
{
    arg.beginStructure();
    arg >> rule.type >> rule.pattern;
    arg.endStructure();
    return arg;
}
// The list goes out as an array through the FilterRule operator, which gives (sa(us)).
QDBusArgument& operator<<(QDBusArgument& arg, const Filter& filter)
{
    arg.beginStructure();
    arg << filter.name << filter.rules;
    arg.endStructure();
    return arg;
}
const QDBusArgument& operator>>(const QDBusArgument& arg, Filter& filter)
{
    arg.beginStructure();
    arg >> filter.name >> filter.rules;
    arg.endStructure();
    return arg;
}
} // namespace
} // namespace velmora

// These macros must stand at global scope and before the types are registered, which is why the
// namespace is closed and reopened around them.
Q_DECLARE_METATYPE(velmora::FilterRule)
Q_DECLARE_METATYPE(velmora::Filter)

namespace velmora {

namespace {
// The static initializer runs once per process, however many choosers are built.
void registerTypes()
{
    static const bool done = [] {
        qDBusRegisterMetaType<FilterRule>();
        qDBusRegisterMetaType<QList<FilterRule>>();
        qDBusRegisterMetaType<Filter>();
        qDBusRegisterMetaType<QList<Filter>>();
        return true;
    }();
    Q_UNUSED(done);
}

QVariant filtersFor(const QString& name, const QStringList& extensions)
{
    Filter filter{name, {}};
    for (const QString& ext : extensions) {
        // Globs are case-sensitive: offer both spellings.
        filter.rules << FilterRule{0, QStringLiteral("*.") + ext.toLower()};
        // An extension without letters, such as "001", would otherwise list the same glob twice.
        if (ext.toLower() != ext.toUpper())
            filter.rules << FilterRule{0, QStringLiteral("*.") + ext.toUpper()};
    }
    return QVariant::fromValue(QList<Filter>{filter});
}

// Receives the Response signal of one request, and keeps it: it may come
// before anybody waits for it.
class PortalResponse : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool received = false;
    // Starts as "ended another way", so an object that got no response cannot pass for a choice.
    uint code = 2;
    QVariantMap results;
Q_SIGNALS:
    void answered();
public Q_SLOTS:
    void onResponse(uint response, const QVariantMap& answer)
    {
        // Only the first response counts; a later one must not replace results already kept.
        if (received)
            return;
        received = true;
        code = response;
        results = answer;
        emit answered();
    }
};

// Works out the request's path before the call is made: the bus name ":1.42" and the token
// "velmora900_1" end in "/request/1_42/velmora900_1".
QString requestPath(const QDBusConnection& bus, const QString& token)
{
    QString sender = bus.baseService();
    sender.remove(0, sender.startsWith(QLatin1Char(':')) ? 1 : 0);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}
} // namespace

PortalFileChooser::PortalFileChooser(QDBusConnection bus)
    : m_bus(std::move(bus))
{
    // Has to happen before a filter list is sent, since QtDBus cannot marshal unregistered types.
    registerTypes();
}

// Writes an X11 window id in hexadecimal, so 0x3a00007 becomes "x11:3a00007". Without a window, or
// on another platform, the empty text means no parent.
QString PortalFileChooser::parentWindowId(QWindow* window)
{
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    return QStringLiteral("x11:") + QString::number(window->winId(), 16);
}

// Asks once and keeps the answer, including the 0 that stands for no connection or a failed call,
// so later calls on this object do not ask again.
QCoro::Task<uint> PortalFileChooser::version()
{
    if (m_version)
        co_return *m_version;
    uint answer = 0;
    if (m_bus.isConnected()) {
        QDBusMessage get = QDBusMessage::createMethodCall(
            kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << kInterface << QStringLiteral("version");
        QDBusPendingReply<QDBusVariant> reply = co_await m_bus.asyncCall(get, kCallTimeoutMs);
        // The property arrives wrapped in a D-Bus variant, hence the two steps to reach the
        // number.
        if (reply.isValid())
            answer = reply.value().variant().toUInt();
    }
    m_version = answer;
    co_return answer;
}

QCoro::Task<PortalFileChooser::Answer> PortalFileChooser::openFolder(QWindow* parent, QString title)
{
    // Choosing folders came with version 3 of the interface.
    const uint interfaceVersion = co_await version();
    if (interfaceVersion < 3)
        co_return Answer{};
    const QVariantMap options{{QStringLiteral("directory"), true}, {QStringLiteral("modal"), true}};
    co_return co_await request(parent, kOpenFile, title, options);
}

QCoro::Task<PortalFileChooser::Answer> PortalFileChooser::openFile(
    QWindow* parent, QString title, QStringList extensions)
{
    const uint interfaceVersion = co_await version();
    if (interfaceVersion < 1)
        co_return Answer{};
    QVariantMap options{{QStringLiteral("modal"), true}};
    if (!extensions.isEmpty())
        options.insert(QStringLiteral("filters"), filtersFor(QStringLiteral("画像"), extensions));
    co_return co_await request(parent, kOpenFile, title, options);
}

QCoro::Task<PortalFileChooser::Answer> PortalFileChooser::saveFile(
    QWindow* parent, QString title, QString suggestedName, QStringList extensions)
{
    const uint interfaceVersion = co_await version();
    if (interfaceVersion < 1)
        co_return Answer{};
    QVariantMap options{{QStringLiteral("modal"), true}, {QStringLiteral("current_name"), suggestedName}};
    // The filter's label is made from the extensions: "json" and "zip" show as "JSON/ZIP".
    if (!extensions.isEmpty())
        options.insert(QStringLiteral("filters"), filtersFor(extensions.join(QLatin1Char('/')).toUpper(), extensions));
    co_return co_await request(parent, kSaveFile, title, options);
}

QCoro::Task<PortalFileChooser::Answer> PortalFileChooser::request(
    QWindow* parent, QString method, QString title, QVariantMap options)
{
    // The process id keeps programs apart and the counter keeps requests apart: the second request
    // of process 900 is "velmora900_2".
    const QString token = QStringLiteral("velmora%1_%2").arg(QCoreApplication::applicationPid()).arg(++m_requests);
    options.insert(QStringLiteral("handle_token"), token);

    // Listen before asking: the answer may come before the call returns.
    PortalResponse response;
    QString listening = requestPath(m_bus, token);
    // The slot is matched by its text, so this signature must agree with onResponse. The receiver
    // lives in the coroutine frame and keeps its address while suspended.
    m_bus.connect(kService, listening, kRequestInterface, QStringLiteral("Response"), &response,
        SLOT(onResponse(uint, QVariantMap)));

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call << parentWindowId(parent) << title << options;
    QDBusPendingReply<QDBusObjectPath> handle = co_await m_bus.asyncCall(call, kCallTimeoutMs);
    if (!handle.isValid()) {
        m_bus.disconnect(kService, listening, kRequestInterface, QStringLiteral("Response"), &response,
            SLOT(onResponse(uint, QVariantMap)));
        qWarning("file chooser portal: %s", qPrintable(handle.error().message()));
        co_return Answer{};
    }
    // Older portals name the request differently.
    if (handle.value().path() != listening) {
        // Moves the subscription to the path the portal really uses; the answer is signalled
        // there, not on the predicted one.
        m_bus.disconnect(kService, listening, kRequestInterface, QStringLiteral("Response"), &response,
            SLOT(onResponse(uint, QVariantMap)));
        listening = handle.value().path();
        m_bus.connect(kService, listening, kRequestInterface, QStringLiteral("Response"), &response,
            SLOT(onResponse(uint, QVariantMap)));
    }

    // A response that came during the call has already emitted answered(), and waiting for that
    // signal now would never end.
    if (!response.received)
        co_await qCoro(&response, &PortalResponse::answered);
    m_bus.disconnect(kService, listening, kRequestInterface, QStringLiteral("Response"), &response,
        SLOT(onResponse(uint, QVariantMap)));
    // 0: chosen, 1: cancelled by the user, 2: ended another way.
    const QStringList uris = response.results.value(QStringLiteral("uris")).toStringList();
    // Codes 1 and 2 and an empty list are all reported as Cancelled.
    if (response.code != 0 || uris.isEmpty())
        co_return Answer{Outcome::Cancelled, {}};
    const QUrl url(uris.constFirst());
    if (!url.isLocalFile())
        co_return Answer{Outcome::Cancelled, {}};
    co_return Answer{Outcome::Chosen, url.toLocalFile()};
}

} // namespace velmora

#include "portal_file_chooser.moc"
