#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <optional>

namespace velmora {

class AppDatabase;
class DetailLayoutPreference;
class FilePicker;
class PersistentAccess;
class PhotoRelinker;
class PreferencesStore;
enum class RelinkOneOutcome;

// The writes of an open book's page. Callers await the tasks; failures
// propagate (DetailPageActions turns them into what is shown).
class DetailBookActions : public QObject {
    Q_OBJECT
public:
    // Without a store every write fails with a StateError.
    DetailBookActions(AppDatabase* database, DetailLayoutPreference* preference, QObject* parent = nullptr);
    // Relinking to another file picks it here and hands it to the relinker;
    // without a relinker every choice ends as noDestination.
    // `access` and `preferences` keep the chosen file readable after a
    // restart, as every other picker does; either may be null.
    void setRelinking(FilePicker* picker, PhotoRelinker* relinker, PersistentAccess* access = nullptr,
        PreferencesStore* preferences = nullptr);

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

private:
    AppDatabase& store() const;

    AppDatabase* m_database = nullptr;
    DetailLayoutPreference* m_preference = nullptr;
    FilePicker* m_picker = nullptr;
    PhotoRelinker* m_relinker = nullptr;
    PersistentAccess* m_access = nullptr;
    PreferencesStore* m_preferences = nullptr;
};

} // namespace velmora
