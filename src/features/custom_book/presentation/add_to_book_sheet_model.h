#pragma once

#include "core/models/custom_book_records.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QList>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace velmora {

class AppDatabase;
class CustomBookActions;
template <class T> class LiveQuery;

// What the add-to-book sheet ends with, as QML's addToBookOutcome.
struct AddToBookOutcome {
    Q_GADGET
    QML_VALUE_TYPE(addToBookOutcome)
    // "added" or "failed".
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    // The book the photo went into; empty when it failed.
    Q_PROPERTY(QString title MEMBER title CONSTANT)
public:
    QString kind;
    QString title;
    bool operator==(const AddToBookOutcome&) const = default;
};

// The add-to-book sheet for one photo: the hand-made books, kept current, one
// row each, and the new-book form. Only one add or create runs at a time.
// When it ends, finished(outcome) carries kind "added" with the book's title,
// or "failed"; a sheet closed earlier simply drops the model, so nothing
// is reported.
class AddToBookSheetModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(qint64 photoId READ photoId WRITE setPhotoId NOTIFY photoIdChanged)
    // No value from the store yet.
    Q_PROPERTY(bool loading READ loading NOTIFY booksChanged)
    Q_PROPERTY(int count READ count NOTIFY booksChanged)
    // The user asked for a new book.
    Q_PROPERTY(bool newBookMode READ newBookMode WRITE setNewBookMode NOTIFY newBookModeChanged)
    // The form shows when asked for or when there are no books yet.
    Q_PROPERTY(bool showNewBookForm READ showNewBookForm NOTIFY formChanged)
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY titleTextChanged)
    Q_PROPERTY(bool titleValid READ titleValid NOTIFY titleTextChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    enum Role {
        BookIdRole = Qt::UserRole + 1,
        TitleRole,
        PhotoCountRole,
        // The book holds the photo already: the row is disabled.
        ContainsPhotoRole,
        // "入っています" or the photo count with "枚".
        TrailingTextRole,
    };
    Q_ENUM(Role)

    explicit AddToBookSheetModel(QObject* parent = nullptr);
    // Starts at once (tests and C++ callers).
    AddToBookSheetModel(AppDatabase* database, qint64 photoId, QObject* parent = nullptr);
    ~AddToBookSheetModel() override;

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] qint64 photoId() const { return m_photoId; }
    void setPhotoId(qint64 id);
    [[nodiscard]] bool loading() const;
    [[nodiscard]] int count() const { return rowCount(); }
    [[nodiscard]] bool newBookMode() const { return m_newBookMode; }
    void setNewBookMode(bool on);
    [[nodiscard]] bool showNewBookForm() const { return m_newBookMode || (!loading() && m_books.isEmpty()); }
    [[nodiscard]] QString titleText() const { return m_titleText; }
    void setTitleText(const QString& text);
    [[nodiscard]] bool titleValid() const;
    [[nodiscard]] bool busy() const { return m_busy; }

    // Adds the photo to the book of `row` unless busy or the book holds it.
    Q_INVOKABLE void addToBook(int row);
    // Makes a book with the typed title, the photo in it, unless busy or the
    // title does not normalise.
    Q_INVOKABLE void createBook();

Q_SIGNALS:
    void photoIdChanged();
    void booksChanged();
    void newBookModeChanged();
    void formChanged();
    void titleTextChanged();
    void busyChanged();
    void finished(const velmora::AddToBookOutcome& outcome);

private:
    void start(AppDatabase* database);
    void refresh();
    void setBusy(bool on);
    void run(QCoro::Task<> job, QString title);

    AppDatabase* m_database = nullptr;
    std::unique_ptr<CustomBookActions> m_actions;
    std::unique_ptr<LiveQuery<QList<CustomBookRecord>>> m_source;
    QList<CustomBookRecord> m_books;
    qint64 m_photoId = 0;
    bool m_newBookMode = false;
    QString m_titleText;
    bool m_busy = false;
};

} // namespace velmora
