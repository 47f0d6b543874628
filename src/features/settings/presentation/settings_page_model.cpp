/*
 * Backs the settings page: it loads the statistics, keeps the default layout and starts the
 * export, the privacy page and the relink folder choice. Its services are passed in or taken from
 * the app context when QML completes the object, and the first reload follows. Slow work runs in
 * coroutines that hold the page through a QPointer and check it after waiting, since the page can
 * close meanwhile. Results come back as changed for the statistics, notify for short messages and
 * relinkFolderChosen for a folder.
 */
#include "features/settings/presentation/settings_page_model.h"

#include "core/config/app_config.h"
#include "core/config/detail_layout_preference.h"
#include "core/context/app_context.h"
#include "core/database/app_database.h"
#include "core/photo/photo_image_provider.h"
#include "core/platform/browser_launcher.h"
#include "core/platform/file_picker.h"
#include "core/platform/platform_registry.h"
#include "core/relink/relink_folder_chooser.h"
#include "core/utils/fire_and_forget.h"
#include "features/settings/data/settings_export_service.h"
#include "features/settings/data/settings_stats.h"
#include "features/settings/presentation/settings_texts.h"

#include <QQmlEngine>
#include <QUrl>

namespace velmora {

namespace {

constexpr char16_t kLoadFailed[] = u"読み込みに失敗しました。時間をおいてお試しください。";

} // namespace

SettingsPageModel::SettingsPageModel(QObject* parent)
    : QObject(parent)
{
}

SettingsPageModel::SettingsPageModel(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    // Services passed in are connected here, because componentComplete skips useContext when they
    // include a database.
    if (m_services.layoutPreference)
        connect(m_services.layoutPreference, &DetailLayoutPreference::changed, this, &SettingsPageModel::layoutChanged);
}

void SettingsPageModel::componentComplete()
{
    // The database stands for the whole set: when it is present, the services are taken as given
    // and none is looked up.
    if (!m_services.database) {
        QQmlEngine* engine = qmlEngine(this);
        if (const AppContext* context = AppContext::of(engine)) {
            useContext(*context);
            // Decoded photos live in the image provider of this engine, in memory and on disk.
            m_services.clearImageCache = [engine = QPointer<QQmlEngine>(engine)] {
                // The stored function holds the engine weakly and does nothing once the engine is
                // gone.
                if (!engine)
                    return;
                PhotoImageProvider::clearCachedPhotos(engine);
                // Also drops QML components that are no longer in use from the engine's cache.
                engine->trimComponentCache();
            };
        }
    }
    // Runs even when no database was found; the load then fails and the page shows its error text
    // instead of loading forever.
    reload();
}

void SettingsPageModel::useContext(const AppContext& context)
{
    PlatformRegistry& platform = context.platform();
    m_services.database = context.database();
    m_services.layoutPreference = context.shared<DetailLayoutPreference>();
    m_services.packageInfo = platform.packageInfo();
    m_services.browser = context.shared<BrowserLauncher>();
    m_services.privacyPolicyUrl = context.config().privacyPolicyUrl();
    m_services.picker = platform.filePicker();
    m_services.access = platform.persistentAccess();
    m_services.preferences = platform.preferences();
    if (m_services.layoutPreference) {
        // Connected before the load below starts, so a change announced by the load already
        // reaches the page.
        connect(m_services.layoutPreference, &DetailLayoutPreference::changed, this, &SettingsPageModel::layoutChanged);
        fireAndForget(
            "settings: layout preference", [preference = QPointer(m_services.layoutPreference)]() -> QCoro::Task<> {
                if (preference)
                    co_await preference->load();
            });
    }
}

QString SettingsPageModel::defaultLayout() const
{
    const auto* preference = m_services.layoutPreference;
    // Falls back to letter in two cases: there is no preference service, or it holds no layout
    // yet, as before its load has finished.
    return detailLayoutName(preference ? preference->layout().value_or(DetailLayout::letter) : DetailLayout::letter);
}

QString SettingsPageModel::defaultLayoutLabel() const
{
    // Any name other than "album" gets the letter label, which matches the fallback in
    // defaultLayout.
    return defaultLayout() == QLatin1String("album") ? SettingsTexts::albumLayout() : SettingsTexts::letterLayout();
}

QString SettingsPageModel::photoCountText() const
{
    return SettingsTexts::photoCount(m_photoCount);
}

QString SettingsPageModel::meaningCountText() const
{
    return SettingsTexts::itemCount(m_meaningCount);
}

QString SettingsPageModel::passedCountText() const
{
    return SettingsTexts::itemCount(m_passedCount);
}

QString SettingsPageModel::versionText() const
{
    return SettingsTexts::version(m_appVersion);
}

void SettingsPageModel::reload()
{
    m_loading = true;
    m_errorMessage.clear();
    Q_EMIT changed();
    // Each reload takes a new number. If one load holds 4 and a second reload makes it 5, the
    // answer to 4 no longer matches and is dropped, whichever finishes first.
    const int generation = ++m_loadGeneration;
    fireAndForget("settings: statistics", [self = QPointer(this), generation]() -> QCoro::Task<> {
        // Filled apart from the members, so a failed load leaves the earlier counts in place
        // beside the error text.
        SettingsStats stats;
        bool failed = false;
        try {
            if (!self->m_services.database)
                throw std::runtime_error("no database");
            auto load = loadSettingsStats(*self->m_services.database, self->m_services.packageInfo);
            stats = co_await std::move(load);
        } catch (...) {
            failed = true;
        }
        // A page that closed, or a newer reload, owns the screen now.
        if (!self || generation != self->m_loadGeneration)
            co_return;
        if (failed) {
            self->m_errorMessage = QString::fromUtf16(kLoadFailed);
        } else {
            self->m_photoCount = stats.photoCount;
            self->m_meaningCount = stats.meaningCount;
            self->m_passedCount = stats.passedCount;
            self->m_appVersion = stats.appVersion;
        }
        // Reached only by the newest load, so an outdated answer cannot end the loading state
        // early.
        self->m_loading = false;
        Q_EMIT self->changed();
    });
}

void SettingsPageModel::setDefaultLayout(const QString& layout)
{
    const auto chosen = detailLayoutFromName(layout);
    // An unknown layout name is ignored without a message.
    if (!chosen || !m_services.layoutPreference)
        return;
    // Success sends no message from here; the page learns of a new layout through the preference's
    // changed signal. Only an exception while saving is reported.
    fireAndForget("settings: default layout",
        [self = QPointer(this), preference = QPointer(m_services.layoutPreference), chosen]() -> QCoro::Task<> {
            try {
                if (preference)
                    co_await preference->setDefaultLayout(*chosen);
            } catch (...) {
                if (self)
                    Q_EMIT self->notify(QStringLiteral("保存できませんでした"), true);
            }
        });
}

void SettingsPageModel::clearImageCache()
{
    if (m_services.clearImageCache)
        m_services.clearImageCache();
    Q_EMIT notify(QStringLiteral("画像キャッシュを削除しました"), false);
}

void SettingsPageModel::exportData()
{
    // One export at a time: a second click while the save panel is open or the file is being
    // written does nothing.
    if (m_exporting || !m_services.database)
        return;
    m_exporting = true;
    fireAndForget("settings: export", [self = QPointer(this)]() -> QCoro::Task<> {
        // The service lives in the coroutine, so it lasts through the wait even if the page
        // closes. It refers to the database without owning it, so the database has to outlive the
        // export.
        SettingsExportService service(*self->m_services.database, self->m_services.picker);
        const SettingsExportService::Outcome outcome = co_await service.exportAll();
        if (!self)
            co_return;
        self->m_exporting = false;
        const QString message = SettingsExportService::messageOf(outcome);
        // A cancelled export has an empty message and stays silent; of the others, only Failed is
        // marked as an error.
        if (!message.isEmpty())
            Q_EMIT self->notify(message, outcome == SettingsExportService::Outcome::Failed);
    });
}

void SettingsPageModel::openPrivacyPolicy()
{
    fireAndForget("settings: privacy policy", [self = QPointer(this)]() -> QCoro::Task<> {
        bool failed = false;
        try {
            if (!self->m_services.browser)
                throw std::runtime_error("no browser");
            co_await self->m_services.browser->launch(QUrl(self->m_services.privacyPolicyUrl));
        } catch (...) {
            // Remembers a missing browser service and a failed launch alike, so both lead to the
            // same message below.
            failed = true;
        }
        if (self && failed)
            Q_EMIT self->notify(QStringLiteral("ブラウザを開けませんでした"), true);
    });
}

void SettingsPageModel::chooseRelinkFolder()
{
    // The flag keeps a second folder panel from opening while the first is waiting for its answer.
    if (m_choosingFolder || !m_services.picker)
        return;
    m_choosingFolder = true;
    fireAndForget("settings: relink folder", [self = QPointer(this)]() -> QCoro::Task<> {
        const Services& services = self->m_services;
        // The namespace is written out because the plain name would find this member function
        // first. The references into the page are read only to make the call, not after the wait.
        const std::optional<QString> folder
            = co_await velmora::chooseRelinkFolder(services.picker, services.access, services.preferences);
        if (!self)
            co_return;
        // Cleared for a cancelled choice too, so the user can choose again.
        self->m_choosingFolder = false;
        // The dialog opens only over a screen that is still shown.
        if (folder)
            Q_EMIT self->relinkFolderChosen(*folder);
    });
}

} // namespace velmora
