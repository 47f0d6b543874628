#include "app/app_ui.h"

#include "app/app_services.h"
#include "core/photo/photo_image_provider.h"
#include "core/platform/platform_registry.h"
#include "core/platform/screen_info.h"
#include "core/presentation/tint_image_provider.h"
#include "core/theme/app_dimensions.h"
#include "core/theme/app_fonts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>

void qml_register_types_Velmora();

namespace velmora {

namespace {
void installJapanese()
{
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // The toolkit's own texts (dialog buttons, context menus) in Japanese, where shipped.
    for (const char* name : {"qtbase", "qtdeclarative"}) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QLocale(QLocale::Japanese), QLatin1String(name), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}
} // namespace

AppUi::AppUi(AppServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
}

AppUi::~AppUi()
{
    delete m_root;
}

void AppUi::configureEngine(QQmlEngine& engine, AppServices& services)
{
    qml_register_types_Velmora();
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.setUiLanguage(QStringLiteral("ja"));
    installJapanese();
    services.attachTo(&engine);
    if (!engine.imageProvider(QLatin1String(PhotoImageProvider::kProviderId)))
        engine.addImageProvider(QLatin1String(PhotoImageProvider::kProviderId), new PhotoImageProvider);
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
    if (dimensions && fonts) {
        fonts->setTextScale(dimensions->textScale());
        connect(dimensions, &AppDimensions::textScaleChanged, fonts, [dimensions, fonts] { fonts->setTextScale(dimensions->textScale()); });
    }

    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/Velmora/app/VelmoraApp.qml")));
    QObject* object = component.beginCreate(m_engine->rootContext());
    m_root = qobject_cast<QQuickItem*>(object);
    if (!m_root) {
        qWarning() << component.errors();
        delete object;
        return false;
    }
    if (window)
        m_root->setParentItem(window->contentItem());
    component.completeCreate();
    return true;
}

} // namespace velmora
