/*
 * Lets QML ask the user for a folder and reports the pick through a signal. componentComplete
 * takes the platform services from the engine's context; choose then starts chooseRelinkFolder as
 * a detached coroutine, and m_choosing keeps a second dialog from opening while it runs.
 */
#include "core/relink/relink_folder_chooser.h"

#include "core/context/app_context.h"
#include "core/photo/folder_access_grants.h"
#include "core/platform/file_picker.h"
#include "core/platform/platform_registry.h"
#include "core/utils/fire_and_forget.h"

#include <QPointer>
#include <QQmlEngine>

namespace velmora {

QCoro::Task<std::optional<QString>> chooseRelinkFolder(
    FilePicker* picker, PersistentAccess* access, PreferencesStore* preferences)
{
    if (!picker)
        co_return std::nullopt;
    std::optional<QString> folder;
    // A picker that throws gives the same result as a cancelled dialog.
    try {
        folder = co_await picker->chooseFolder(QStringLiteral("写真のあるフォルダを選ぶ"));
    } catch (...) {
        co_return std::nullopt;
    }
    if (!folder || folder->isEmpty())
        co_return std::nullopt;
    // Without both services the folder is still returned, only with no access persisted for it.
    if (access && preferences)
        co_await FolderAccessGrants(access, preferences).persistAccess(*folder);
    co_return folder;
}

RelinkFolderChooser::RelinkFolderChooser(QObject* parent)
    : QObject(parent)
{
}

void RelinkFolderChooser::setServices(FilePicker* picker, PersistentAccess* access, PreferencesStore* preferences)
{
    m_picker = picker;
    m_access = access;
    m_preferences = preferences;
}

void RelinkFolderChooser::componentComplete()
{
    // A picker set through setServices beforehand keeps all three services from being replaced.
    if (m_picker)
        return;
    if (AppContext* services = AppContext::of(qmlEngine(this))) {
        auto& platform = services->platform();
        setServices(platform.filePicker(), platform.persistentAccess(), platform.preferences());
    }
}

void RelinkFolderChooser::choose()
{
    if (m_choosing || !m_picker)
        return;
    m_choosing = true;
    emit choosingChanged();
    fireAndForget("relink folder",
        [self = QPointer(this), picker = m_picker, access = m_access, preferences = m_preferences]() -> QCoro::Task<> {
            const std::optional<QString> folder = co_await chooseRelinkFolder(picker, access, preferences);
            if (!self)
                co_return;
            // Cleared before chosen goes out, so a handler can call choose again at once. A
            // cancelled dialog also resets the flag but emits no chosen.
            self->m_choosing = false;
            emit self->choosingChanged();
            if (folder)
                emit self->chosen(*folder);
        });
}

} // namespace velmora
