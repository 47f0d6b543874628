#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <utility>

namespace velmora {

class AppDatabase;
class DetailLayoutPreference;
class FilePicker;
class PersistentAccess;
class PhotoRelinker;
class PreferencesStore;
enum class RelinkOneOutcome;

// The writes of an open book's page. C++ callers await the tasks (failures
// propagate); QML calls the invokables, which answer a request number and
// later emit succeeded or failed with it.
class DetailBookActions : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit DetailBookActions(QObject* parent = nullptr);
    DetailBookActions(AppDatabase* database, DetailLayoutPreference* preference, QObject* parent = nullptr);
    // Relinking to another file picks it here and hands it to the relinker;
    // without a relinker every choice ends as noDestination.
    // `access` and `preferences` keep the chosen file readable after a
    // restart, as every other picker does; either may be null.
    void setRelinking(FilePicker* picker, PhotoRelinker* relinker, PersistentAccess* access = nullptr,
        PreferencesStore* preferences = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    // A quarter turn clockwise.
    [[nodiscard]] QCoro::Task<> rotatePhotoTask(qint64 photoId);
    // "album" or "letter"; any other name is an ArgumentError.
    [[nodiscard]] QCoro::Task<> setDetailLayoutTask(qint64 photoId, QString layout);
    // The photo becomes the cover of the month book of (year, month).
    [[nodiscard]] QCoro::Task<> setCoverPhotoTask(qint64 photoId, int year, int month);
    [[nodiscard]] QCoro::Task<> setMeaningStickyColorTask(qint64 meaningId, quint32 argb);
    [[nodiscard]] QCoro::Task<> setDefaultLayoutTask(QString layout);
    // Nothing when the picker was cancelled.
    [[nodiscard]] QCoro::Task<std::optional<RelinkOneOutcome>> relinkToFileTask(qint64 photoId, QString currentPath);
    // The notification for an outcome: its text, and whether it is an error.
    [[nodiscard]] static std::pair<QString, bool> relinkMessage(RelinkOneOutcome outcome);

    Q_INVOKABLE int rotatePhoto(qint64 photoId);
    Q_INVOKABLE int setDetailLayout(qint64 photoId, const QString& layout);
    Q_INVOKABLE int setCoverPhoto(qint64 photoId, int year, int month);
    // argb as QML reads a colour's number (0xAARRGGBB).
    Q_INVOKABLE int setMeaningStickyColor(qint64 meaningId, double argb);
    Q_INVOKABLE int setDefaultLayout(const QString& layout);
    // Ends with relinkFinished: an empty message when the picker was cancelled.
    Q_INVOKABLE int relinkToFile(qint64 photoId, const QString& currentPath);

Q_SIGNALS:
    void succeeded(int request);
    void failed(int request, const QString& message);
    void relinkFinished(int request, const QString& message, bool isError);

private:
    AppDatabase& store() const;
    int track(std::function<QCoro::Task<>()> work);

    AppDatabase* m_database = nullptr;
    DetailLayoutPreference* m_preference = nullptr;
    FilePicker* m_picker = nullptr;
    PhotoRelinker* m_relinker = nullptr;
    PersistentAccess* m_access = nullptr;
    PreferencesStore* m_preferences = nullptr;
    int m_nextRequest = 0;
};

} // namespace velmora
