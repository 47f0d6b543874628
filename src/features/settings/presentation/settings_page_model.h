#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace velmora {

class AppContext;
class AppDatabase;
class BrowserLauncher;
class DetailLayoutPreference;
class FilePicker;
class PackageInfo;
class PersistentAccess;
class PhotoImageProvider;
class PreferencesStore;

// The settings screen: what has been written, and the app-wide operations.
// Statistics load on reload() and stay as they were while the page is open.
class SettingsPageModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// True from reload() until the statistics or the error are in.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    /// The load failure shown with "再試行"; empty otherwise.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(int photoCount READ photoCount NOTIFY changed)
    Q_PROPERTY(int meaningCount READ meaningCount NOTIFY changed)
    Q_PROPERTY(int passedCount READ passedCount NOTIFY changed)
    Q_PROPERTY(QString appVersion READ appVersion NOTIFY changed)
    /// The counts and the version as the rows show them: "12 枚", "3 件", "バージョン 1.0.0".
    Q_PROPERTY(QString photoCountText READ photoCountText NOTIFY changed)
    Q_PROPERTY(QString meaningCountText READ meaningCountText NOTIFY changed)
    Q_PROPERTY(QString passedCountText READ passedCountText NOTIFY changed)
    Q_PROPERTY(QString versionText READ versionText NOTIFY changed)
    /// "letter" or "album": the look a page opens in when it has none.
    Q_PROPERTY(QString defaultLayout READ defaultLayout NOTIFY layoutChanged)
    /// "日記風" or "貼り紙風".
    Q_PROPERTY(QString defaultLayoutLabel READ defaultLayoutLabel NOTIFY layoutChanged)
public:
    struct Services {
        AppDatabase* database = nullptr;
        DetailLayoutPreference* layoutPreference = nullptr;
        PackageInfo* packageInfo = nullptr;
        BrowserLauncher* browser = nullptr;
        QString privacyPolicyUrl{};
        FilePicker* picker = nullptr;
        PersistentAccess* access = nullptr;
        PreferencesStore* preferences = nullptr;
        std::function<void()> clearImageCache{};
    };

    explicit SettingsPageModel(QObject* parent = nullptr);
    SettingsPageModel(Services services, QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString errorMessage() const { return m_errorMessage; }
    [[nodiscard]] int photoCount() const { return m_photoCount; }
    [[nodiscard]] int meaningCount() const { return m_meaningCount; }
    [[nodiscard]] int passedCount() const { return m_passedCount; }
    [[nodiscard]] QString appVersion() const { return m_appVersion; }
    [[nodiscard]] QString photoCountText() const;
    [[nodiscard]] QString meaningCountText() const;
    [[nodiscard]] QString passedCountText() const;
    [[nodiscard]] QString versionText() const;
    [[nodiscard]] QString defaultLayout() const;
    [[nodiscard]] QString defaultLayoutLabel() const;

    Q_INVOKABLE void reload();
    // Ignores any name but "letter" and "album".
    Q_INVOKABLE void setDefaultLayout(const QString& layout);
    // Empties the decoded photos; says so with a notification.
    Q_INVOKABLE void clearImageCache();
    // Asks where and writes the backup; reports with a notification.
    Q_INVOKABLE void exportData();
    Q_INVOKABLE void openPrivacyPolicy();
    // Asks for the folder the photos moved to; relinkFolderChosen follows
    // unless the panel was cancelled.
    Q_INVOKABLE void chooseRelinkFolder();

Q_SIGNALS:
    void changed();
    void layoutChanged();
    void notify(const QString& message, bool isError);
    void relinkFolderChosen(const QString& folder);

private:
    void useContext(const AppContext& context);

    Services m_services;
    bool m_loading = true;
    QString m_errorMessage;
    int m_photoCount = 0;
    int m_meaningCount = 0;
    int m_passedCount = 0;
    QString m_appVersion;
    int m_loadGeneration = 0;
    bool m_exporting = false;
    bool m_choosingFolder = false;
};

} // namespace velmora
