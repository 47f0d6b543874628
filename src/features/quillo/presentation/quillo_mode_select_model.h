#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

class AppDatabase;
class PersistentAccess;
class FilePicker;
class PreferencesStore;

// State of the mode selection: the folder to resume and the folder pick.
// Navigation stays with the page; this object only says where to go.
class QuilloModeSelectModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // Empty when there is nothing to resume.
    Q_PROPERTY(QString lastFolderPath READ lastFolderPath NOTIFY changed)
    Q_PROPERTY(QString resumeSubtitle READ resumeSubtitle NOTIFY changed)
    Q_PROPERTY(bool picking READ picking NOTIFY changed)
public:
    explicit QuilloModeSelectModel(QObject* parent = nullptr);

    // Explicit services, for use outside QML; call load() afterwards.
    void setServices(AppDatabase* db, FilePicker* picker, PersistentAccess* access, PreferencesStore* preferences);
    void load();
    // Reads the last folder again without hiding the cards: the screen is
    // shown again after a session that may have changed it.
    Q_INVOKABLE void refresh();

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] const QString& lastFolderPath() const { return m_lastFolder; }
    [[nodiscard]] QString resumeSubtitle() const { return lastPathSegment(m_lastFolder); }
    [[nodiscard]] bool picking() const { return m_picking; }

    // Opens the folder picker unless a pick is running.
    Q_INVOKABLE void pickFolder();

    // The text after the last slash or backslash; empty for a trailing separator.
    [[nodiscard]] static QString lastPathSegment(const QString& path);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    // A folder was chosen and its access persisted: start a session over it.
    void folderChosen(const QString& folder);
    void pickFailed(const QString& message);

private:
    AppDatabase* m_db = nullptr;
    FilePicker* m_picker = nullptr;
    PersistentAccess* m_access = nullptr;
    PreferencesStore* m_preferences = nullptr;
    bool m_loading = true;
    bool m_picking = false;
    QString m_lastFolder;
    // Drops the answer of a read that a later one superseded.
    int m_generation = 0;

    void fetchLastFolder();
};

} // namespace velmora
