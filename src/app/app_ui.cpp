/*
 * Brings up the QML engine and the root item, and takes them down again. Engine preparation is
 * static, so it also works on an engine made elsewhere; start() runs it first, then sets the text
 * scale, and only then creates the root. On destruction the photo provider is shut down and the
 * root deleted before the engine member is released.
 */
#include "app/app_ui.h"

#include "app/app_services.h"
#include "core/photo/photo_image_provider.h"
#include "core/platform/platform_registry.h"
#include "core/platform/screen_info.h"
#include "core/presentation/app_dimensions.h"
#include "core/presentation/app_fonts.h"
#include "core/presentation/tint_image_provider.h"

#include <QCoreApplication>
#include <QCoroQml>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTranslator>

// Generated by Qt's QML module tooling at global scope, so it has to be declared outside the
// namespace.
void qml_register_types_Velmora();

namespace velmora {

int AppUi::installJapanese()
{
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    // -1 means not tried yet. Later calls return the first count, even 0, so translators are never
    // installed twice.
    static int installed = -1;
    if (installed >= 0)
        return installed;
    installed = 0;
    for (const char* name : {"qtbase", "qtdeclarative"}) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        // Looks for names such as qtbase_ja in Qt's translations folder.
        if (translator->load(QLocale(QLocale::Japanese), QLatin1String(name), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(translator);
            ++installed;
        } else {
            qWarning("no Japanese translation of %s: the toolkit's dialogs stay in English", name);
            delete translator;
        }
    }
    return installed;
}

AppUi::AppUi(AppServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
}

AppUi::~AppUi()
{
    // The engine may be kept alive by its pixmap reader; its decodes must not be.
    if (m_engine) {
        if (PhotoImageProvider* photos = PhotoImageProvider::of(m_engine.get()))
            photos->shutdown();
    }
    // setParentItem() sets only the visual parent, not an owner, so the root is deleted here,
    // while its engine still exists.
    delete m_root;
}

void AppUi::configureEngine(QQmlEngine& engine, AppServices& services)
{
    qml_register_types_Velmora();
    // Invokables answer QCoro::QmlTask; QML awaits them with .then().
    QCoro::Qml::registerTypes();
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.setUiLanguage(QStringLiteral("ja"));
    installJapanese();
    services.attachTo(&engine);
    // An engine configured twice keeps its first provider, and with it the cache.
    if (!engine.imageProvider(QLatin1String(PhotoImageProvider::kProviderId))) {
        // Sized for the screen the app opens on: a few photos at display size.
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Device pixels: a 1920×1080 logical screen at ratio 2 gives 3840×2160.
        const QSize pixels = screen ? screen->size() * screen->devicePixelRatio() : QSize(1920, 1080);
        engine.addImageProvider(QLatin1String(PhotoImageProvider::kProviderId),
            new PhotoImageProvider(PhotoImageCache::budgetFor(pixels), PhotoDiskCache::defaultFolder()));
    }
    registerPresentationImageProviders(engine);
}

bool AppUi::start(QQuickWindow* window)
{
    m_engine = std::make_unique<QQmlEngine>();
    configureEngine(*m_engine, m_services);

    auto* dimensions = m_engine->singletonInstance<AppDimensions*>(qmlTypeId("Velmora", 1, 0, "AppDimensions"));
    auto* fonts = m_engine->singletonInstance<AppFonts*>(qmlTypeId("Velmora", 1, 0, "AppFonts"));
    if (const ScreenInfo* screen = m_services.platform().screenInfo(); screen && dimensions)
        dimensions->setSystemTextScale(screen->textScaleFactor());
    // The system scale is already set, so this first copy includes it; the connection carries
    // later changes.
    if (dimensions && fonts) {
        fonts->setTextScale(dimensions->textScale());
        connect(dimensions, &AppDimensions::textScaleChanged, fonts,
            [dimensions, fonts] { fonts->setTextScale(dimensions->textScale()); });
    }

    // Qt.quit() only asks the engine; the application is ours to end.
    connect(
        m_engine.get(), &QQmlEngine::quit, QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);

    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/Velmora/app/VelmoraApp.qml")));
    // Creation is split in two so that the root gets its visual parent before completeCreate()
    // finishes its bindings and runs Component.onCompleted.
    QObject* object = component.beginCreate(m_engine->rootContext());
    m_root = qobject_cast<QQuickItem*>(object);
    if (!m_root) {
        qWarning() << component.errors();
        // Reached with null when creation failed, or with an object whose type is not a
        // QQuickItem.
        delete object;
        return false;
    }
    if (window)
        m_root->setParentItem(window->contentItem());
    component.completeCreate();
    return true;
}

} // namespace velmora
