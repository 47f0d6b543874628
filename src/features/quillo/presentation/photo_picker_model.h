#pragma once

#include "core/photo/new_photo_data.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace velmora {

class AppDatabase;
class PersistentAccess;
class FilePicker;
class PreferencesStore;

// The single-photo pick: file picker, access grant, photo record. The page
// opens the editor for the photo and navigates.
class PhotoPickerModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool running READ running NOTIFY changed)
    // The picked file could not be read as a photo.
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    // What the error view says while failed; "" otherwise.
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY changed)
public:
    explicit PhotoPickerModel(QObject* parent = nullptr);

    void setServices(AppDatabase* db, FilePicker* picker, PersistentAccess* access, PreferencesStore* preferences);

    [[nodiscard]] bool running() const { return m_running; }
    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] QString failureMessage() const;

    // Opens the file picker unless a pick is running.
    Q_INVOKABLE void pick();
    // Counts the saved memories and answers with savedMessageReady (empty when unreadable).
    Q_INVOKABLE void announceSaved();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    // Nothing was picked: close the screen.
    void closeRequested();
    void photoReady(const velmora::NewPhotoData& photo);
    void savedMessageReady(const QString& message);

private:
    AppDatabase* m_db = nullptr;
    FilePicker* m_picker = nullptr;
    PersistentAccess* m_access = nullptr;
    PreferencesStore* m_preferences = nullptr;
    bool m_running = false;
    bool m_failed = false;
};

} // namespace velmora
