#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace velmora {

class AppDatabase;

// The hand-made book operations. C++ callers await the tasks (failures
// propagate); QML calls the invokables, which answer a request number and
// later emit succeeded or failed with it.
class CustomBookActions : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit CustomBookActions(QObject* parent = nullptr);
    // Starts at once over `database` (tests and C++ callers).
    explicit CustomBookActions(AppDatabase* database, QObject* parent = nullptr);

    void classBegin() override {}
    // In QML the store comes from the engine's app services.
    void componentComplete() override;

    [[nodiscard]] AppDatabase* database() const { return m_database; }

    // Answers the new book's id; the photo is in it already. A title that
    // does not normalise is an ArgumentError naming "title".
    [[nodiscard]] QCoro::Task<qint64> createBookTask(qint64 photoId, QString title);
    // Adding a photo the book holds leaves a single link.
    [[nodiscard]] QCoro::Task<> addPhotoTask(qint64 bookId, qint64 photoId);
    [[nodiscard]] QCoro::Task<> removePhotoTask(qint64 bookId, qint64 photoId);
    [[nodiscard]] QCoro::Task<> setCoverTask(qint64 bookId, qint64 photoId);
    // A title that does not normalise is an ArgumentError naming "title"; the
    // book is left as it was.
    [[nodiscard]] QCoro::Task<> renameBookTask(qint64 bookId, QString title);
    // Removes the binding only; photos and meanings stay.
    [[nodiscard]] QCoro::Task<> deleteBookTask(qint64 bookId);

    // succeeded(request, new book id)
    Q_INVOKABLE int createBook(qint64 photoId, const QString& title);
    // The others succeed with an undefined value.
    Q_INVOKABLE int addPhoto(qint64 bookId, qint64 photoId);
    Q_INVOKABLE int removePhoto(qint64 bookId, qint64 photoId);
    Q_INVOKABLE int setCover(qint64 bookId, qint64 photoId);
    Q_INVOKABLE int renameBook(qint64 bookId, const QString& title);
    Q_INVOKABLE int deleteBook(qint64 bookId);

Q_SIGNALS:
    void succeeded(int request, const QVariant& value);
    void failed(int request, const QString& message);

private:
    AppDatabase& store() const;
    // Runs `work` detached; reports its end under a new request number.
    int track(std::function<QCoro::Task<QVariant>()> work);

    AppDatabase* m_database = nullptr;
    int m_nextRequest = 0;
};

} // namespace velmora
