#pragma once

#include "features/memory_detail/presentation/detail_action_outcome.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace velmora {

class AppDatabase;
class CustomBookActions;
class DetailBookActions;
class DetailBookModel;
class DetailLayoutPreference;
class FilePicker;
class PersistentAccess;
class PhotoRelinker;
class PreferencesStore;

// What the open book's controls do to a page, from the call to the outcome
// the reader is told about. Which store write a page's action becomes
// depends on the kind of book; the tasks never throw: a failure is an
// outcome with its error text. QML awaits the same tasks as QmlTasks.
class DetailPageActions : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(velmora::DetailBookModel* book READ book WRITE setBook NOTIFY bookChanged REQUIRED)
public:
    explicit DetailPageActions(QObject* parent = nullptr);
    // Starts at once over `database` (tests and C++ callers); the preference may be null.
    DetailPageActions(AppDatabase* database, DetailLayoutPreference* preference, QObject* parent = nullptr);
    ~DetailPageActions() override;

    // See DetailBookActions::setRelinking.
    void setRelinking(FilePicker* picker, PhotoRelinker* relinker, PersistentAccess* access = nullptr,
        PreferencesStore* preferences = nullptr);

    void classBegin() override {}
    // In QML the store and the relinking come from the engine's app services.
    void componentComplete() override;

    [[nodiscard]] DetailBookModel* book() const { return m_book; }
    void setBook(DetailBookModel* book);

    // Only in a hand-made book; closeBook when it was the book's last page.
    [[nodiscard]] QCoro::Task<DetailActionOutcome> removeFromBookTask(qint64 photoId);
    // The cover of the hand-made book, or of the page's month; nothing in a mood book.
    [[nodiscard]] QCoro::Task<DetailActionOutcome> setAsCoverTask(qint64 photoId);
    // Picks another file for the page's photo; nothing shown when cancelled.
    [[nodiscard]] QCoro::Task<DetailActionOutcome> relinkToFileTask(qint64 photoId, QString currentPath);
    // Letter and album swap; nothing is shown.
    [[nodiscard]] QCoro::Task<DetailActionOutcome> toggleLayoutTask(qint64 photoId);
    // A quarter turn clockwise; nothing is shown.
    [[nodiscard]] QCoro::Task<DetailActionOutcome> rotatePhotoTask(qint64 photoId);
    // argb as QML reads a colour's number (0xAARRGGBB); nothing is shown.
    [[nodiscard]] QCoro::Task<DetailActionOutcome> setStickyColorTask(qint64 meaningId, double argb);

    Q_INVOKABLE QCoro::QmlTask removeFromBook(qint64 photoId);
    Q_INVOKABLE QCoro::QmlTask setAsCover(qint64 photoId);
    Q_INVOKABLE QCoro::QmlTask relinkToFile(qint64 photoId, const QString& currentPath);
    Q_INVOKABLE QCoro::QmlTask toggleLayout(qint64 photoId);
    Q_INVOKABLE QCoro::QmlTask rotatePhoto(qint64 photoId);
    Q_INVOKABLE QCoro::QmlTask setStickyColor(qint64 meaningId, double argb);
    // The add-to-book sheet's ending ("added" with the title, or "failed");
    // any other kind shows nothing.
    Q_INVOKABLE static velmora::DetailActionOutcome addToBookOutcome(const QString& kind, const QString& title);

Q_SIGNALS:
    void bookChanged();

private:
    QPointer<DetailBookModel> m_book;
    std::unique_ptr<DetailBookActions> m_writes;
    std::unique_ptr<CustomBookActions> m_bookWrites;
};

} // namespace velmora
