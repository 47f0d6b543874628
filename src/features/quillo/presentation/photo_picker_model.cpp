#include "features/quillo/presentation/photo_picker_model.h"

#include "core/context/app_context.h"
#include "core/photo/folder_access_grants.h"
#include "core/photo/image_extensions.h"
#include "core/platform/file_picker.h"
#include "core/platform/platform_registry.h"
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
    if (m_picker)
        return;
    if (AppContext* services = AppContext::of(qmlEngine(this))) {
        auto& platform = services->platform();
        setServices(services->database(), platform.filePicker(), platform.persistentAccess(), platform.preferences());
    }
}

QString PhotoPickerModel::savedMessage(int count)
{
    return QString::number(count) + QStringLiteral("つ目の記憶を綴じた");
}

void PhotoPickerModel::pick()
{
    if (m_running)
        return;
    m_running = true;
    m_failed = false;
    emit changed();
    [](QPointer<PhotoPickerModel> self, FilePicker* picker, PersistentAccess* access,
        PreferencesStore* preferences) -> QCoro::Task<> {
        std::optional<QString> path;
        std::optional<NewPhotoData> photo;
        try {
            if (picker)
                path = co_await picker->chooseFile(QStringLiteral("写真を選択"), photoFileExtensions());
            if (path && !path->isEmpty()) {
                if (access && preferences)
                    co_await FolderAccessGrants(access, preferences).persistAccess(*path);
                photo = co_await buildPhotoDataFromFile(*path);
            }
        } catch (const std::exception& e) {
            // A picker or reader failure reads as an unusable file: the user can choose again.
            qWarning("photo pick failed: %s", e.what());
            photo.reset();
        }
        if (!self)
            co_return;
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
        QVariantMap map;
        map.insert(QStringLiteral("assetId"), photo->assetId ? QVariant(*photo->assetId) : QVariant());
        map.insert(QStringLiteral("localPath"), photo->localPath ? QVariant(*photo->localPath) : QVariant());
        map.insert(QStringLiteral("takenAt"), photo->takenAt);
        map.insert(QStringLiteral("title"), photo->title ? QVariant(*photo->title) : QVariant());
        map.insert(QStringLiteral("width"), photo->width);
        map.insert(QStringLiteral("height"), photo->height);
        emit self->photoReady(map);
    }(this, m_picker, m_access, m_preferences);
}

void PhotoPickerModel::announceSaved()
{
    [](QPointer<PhotoPickerModel> self, AppDatabase* db) -> QCoro::Task<> {
        int count = 0;
        try {
            if (db)
                count = co_await fetchSavedMemoryCount(*db);
        } catch (const std::exception& e) {
            qWarning("saved memory count unreadable: %s", e.what());
        }
        if (self)
            emit self->savedMessageReady(count > 0 ? savedMessage(count) : QString());
    }(this, m_db);
}

} // namespace velmora
