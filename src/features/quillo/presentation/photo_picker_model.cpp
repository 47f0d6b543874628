/*
 * Runs one photo pick as a coroutine and reports its outcome through signals. The path from the
 * file picker is first given a lasting access grant and then read into a photo record; the pick
 * ends in a close request, a failed state or a ready photo. Services come from setServices() or,
 * failing that, from the engine once the component is complete. The saved-memory count runs apart
 * from the pick and touches neither flag.
 */
#include "features/quillo/presentation/photo_picker_model.h"

#include "core/context/app_context.h"
#include "core/photo/folder_access_grants.h"
#include "core/photo/image_extensions.h"
#include "core/platform/file_picker.h"
#include "core/platform/platform_registry.h"
#include "core/presentation/saved_memory_message.h"
#include "core/utils/fire_and_forget.h"
#include "features/quillo/data/folder_scan.h"
#include "features/quillo/data/quillo_store_calls.h"

#include <QCoroTask>
#include <QPointer>
#include <QQmlEngine>
#include <exception>

namespace velmora {

PhotoPickerModel::PhotoPickerModel(QObject* parent)
    : QObject(parent)
{
}

void PhotoPickerModel::setServices(
    AppDatabase* db, FilePicker* picker, PersistentAccess* access, PreferencesStore* preferences)
{
    m_db = db;
    m_picker = picker;
    m_access = access;
    m_preferences = preferences;
}

void PhotoPickerModel::componentComplete()
{
    // A picker set earlier through setServices() wins over the engine's services.
    if (m_picker)
        return;
    if (AppContext* services = AppContext::of(qmlEngine(this))) {
        auto& platform = services->platform();
        setServices(services->database(), platform.filePicker(), platform.persistentAccess(), platform.preferences());
    }
}

QString PhotoPickerModel::failureMessage() const
{
    return m_failed ? QStringLiteral("この画像は読み込めませんでした。\n別の画像を選び直してください。") : QString();
}

void PhotoPickerModel::pick()
{
    // A second call while the dialog is open would otherwise start a rival task on the same flags.
    if (m_running)
        return;
    m_running = true;
    m_failed = false;
    emit changed();
    fireAndForget("photo pick",
        [self = QPointer(this), picker = m_picker, access = m_access, preferences = m_preferences]() -> QCoro::Task<> {
            std::optional<QString> path;
            std::optional<NewPhotoData> photo;
            try {
                if (picker)
                    path = co_await picker->chooseFile(QStringLiteral("写真を選択"), photoFileExtensions());
                if (path && !path->isEmpty()) {
                    // The grant is requested before the file is read; when either service is
                    // absent, reading goes ahead without one.
                    if (access && preferences)
                        co_await FolderAccessGrants(access, preferences).persistAccess(*path);
                    photo = co_await buildPhotoDataFromFile(*path);
                }
            } catch (const std::exception& e) {
                // A picker or reader failure reads as an unusable file: the user can choose again.
                qWarning("photo pick failed: %s", e.what());
                photo.reset();
            }
            // The model may have been destroyed while the dialog or the read was awaited, so no
            // member is touched before this check.
            if (!self)
                co_return;
            // Cleared before the signals below, so a handler can call pick() again at once.
            self->m_running = false;
            if (!path || path->isEmpty()) {
                emit self->changed();
                emit self->closeRequested();
                co_return;
            }
            if (!photo) {
                self->m_failed = true;
                emit self->changed();
                co_return;
            }
            emit self->changed();
            emit self->photoReady(*photo);
        });
}

void PhotoPickerModel::announceSaved()
{
    fireAndForget("saved memory count", [self = QPointer(this), db = m_db]() -> QCoro::Task<> {
        int count = 0;
        try {
            if (db)
                count = co_await fetchSavedMemoryCount(*db);
        } catch (const std::exception& e) {
            qWarning("saved memory count unreadable: %s", e.what());
        }
        // A count of zero and a failed read both answer with an empty message, so the page gets an
        // answer either way while the model lives.
        if (self)
            emit self->savedMessageReady(count > 0 ? savedMemoryMessage(count) : QString());
    });
}

} // namespace velmora
