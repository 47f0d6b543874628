#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace velmora {

class FilePicker;
class PersistentAccess;
class PreferencesStore;

// Asks for the folder the lost photos are in now, and keeps access to it
// across restarts. Nothing when the user cancels or the picker fails.
[[nodiscard]] QCoro::Task<std::optional<QString>> chooseRelinkFolder(
    FilePicker* picker, PersistentAccess* access, PreferencesStore* preferences);

// The same for a screen: `chosen` once a folder is picked, one pick at a time.
class RelinkFolderChooser : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool choosing READ choosing NOTIFY choosingChanged)
public:
    explicit RelinkFolderChooser(QObject* parent = nullptr);

    // Explicit services, for use outside QML.
    void setServices(FilePicker* picker, PersistentAccess* access, PreferencesStore* preferences);

    [[nodiscard]] bool choosing() const { return m_choosing; }
    Q_INVOKABLE void choose();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void choosingChanged();
    void chosen(const QString& folder);

private:
    FilePicker* m_picker = nullptr;
    PersistentAccess* m_access = nullptr;
    PreferencesStore* m_preferences = nullptr;
    bool m_choosing = false;
};

} // namespace velmora
