/*
 * Supplies a folder selection screen with the folder used last and with the result of a folder
 * picker. Both jobs run as coroutines that capture copies of the service pointers and a QPointer
 * to the model, and touch the model only after checking that it still exists. componentComplete
 * looks up the services if no database was set and starts the first read; refresh repeats the read
 * without raising the loading flag. Results reach the screen through changed, folderChosen and
 * pickFailed.
 */
#include "features/quillo/presentation/quillo_mode_select_model.h"

#include "core/context/app_context.h"
#include "core/photo/folder_access_grants.h"
#include "core/platform/file_picker.h"
#include "core/platform/platform_registry.h"
#include "core/utils/fire_and_forget.h"
#include "features/quillo/data/quillo_store_calls.h"

#include <QCoroTask>
#include <QDir>
#include <QPointer>
#include <QQmlEngine>
#include <exception>
#include <stdexcept>

namespace velmora {

QuilloModeSelectModel::QuilloModeSelectModel(QObject* parent)
    : QObject(parent)
{
}

void QuilloModeSelectModel::setServices(
    AppDatabase* db, FilePicker* picker, PersistentAccess* access, PreferencesStore* preferences)
{
    m_db = db;
    m_picker = picker;
    m_access = access;
    m_preferences = preferences;
}

void QuilloModeSelectModel::componentComplete()
{
    // The database stands for all four services: once it is set, none of the others is looked up
    // here.
    if (!m_db) {
        if (AppContext* services = AppContext::of(qmlEngine(this))) {
            auto& platform = services->platform();
            setServices(
                services->database(), platform.filePicker(), platform.persistentAccess(), platform.preferences());
        }
    }
    load();
}

void QuilloModeSelectModel::load()
{
    m_loading = true;
    emit changed();
    fetchLastFolder();
}

void QuilloModeSelectModel::refresh()
{
    // While the first load is running, its answer will do, so no second read is started.
    if (!m_loading)
        fetchLastFolder();
}

void QuilloModeSelectModel::fetchLastFolder()
{
    // Numbers this read. If reads 2 and 3 overlap, the counter stands at 3 and the answer of read
    // 2 is dropped, whichever arrives first.
    const int generation = ++m_generation;
    fireAndForget("last folder", [self = QPointer(this), db = m_db, generation]() -> QCoro::Task<> {
        std::optional<QString> path;
        try {
            // Without a database the path stays empty and the code below still ends the loading
            // state.
            if (db)
                path = co_await fetchLastFolderPath(*db);
        } catch (const std::exception& e) {
            // Without the last folder the screen simply offers no resume card.
            qWarning("last folder unreadable: %s", e.what());
        }
        if (!self || generation != self->m_generation)
            co_return;
        // A folder deleted or moved since cannot be resumed.
        self->m_lastFolder = (path && !path->isEmpty() && QDir(*path).exists()) ? *path : QString();
        self->m_loading = false;
        emit self->changed();
    });
}

QString QuilloModeSelectModel::lastPathSegment(const QString& path)
{
    // For C:\photos/trip the backslash is at 2 and the slash at 9, so the text from 10 on is
    // "trip". With no separator both searches give -1 and the whole path is returned.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

void QuilloModeSelectModel::pickFolder()
{
    if (m_picking)
        return;
    m_picking = true;
    emit changed();
    fireAndForget("folder pick",
        [self = QPointer(this), picker = m_picker, access = m_access, preferences = m_preferences]() -> QCoro::Task<> {
            std::optional<QString> folder;
            QString failure;
            try {
                if (!picker)
                    throw std::runtime_error("folder picker unavailable");
                folder = co_await picker->chooseFolder(QStringLiteral("フォルダを選択"));
                // Access is persisted before folderChosen goes out; if that throws, the pick is
                // reported as failed and the folder is dropped. Without access or preferences the
                // step is skipped.
                if (folder && !folder->isEmpty() && access && preferences)
                    co_await FolderAccessGrants(access, preferences).persistAccess(*folder);
            } catch (const std::exception& e) {
                failure = QString::fromUtf8(e.what());
                folder.reset();
            }
            if (!self)
                co_return;
            // Cleared before the result signals, so a handler of either one can start another
            // pick.
            self->m_picking = false;
            emit self->changed();
            if (!failure.isEmpty()) {
                qWarning("folder pick failed: %s", qPrintable(failure));
                emit self->pickFailed(failure);
            } else if (folder && !folder->isEmpty()) {
                // A pick that ends with no folder and no error emits neither signal, only changed.
                emit self->folderChosen(*folder);
            }
        });
}

} // namespace velmora
