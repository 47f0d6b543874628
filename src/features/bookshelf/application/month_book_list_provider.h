/*
 * Declares the list model of month books, which fills the hooks of BookListModel with two live
 * queries and one grouped list. openSources creates the queries and rebuild derives m_books from
 * them; closeSources and clearBooks undo those two steps separately. C++ callers read through
 * books and booksByYear what QML reads through the roles.
 */
#pragma once

#include "core/database/live_query.h"
#include "features/bookshelf/application/book_list_model.h"
#include "features/bookshelf/domain/group_by_year.h"
#include "features/bookshelf/domain/monthly_memory_book.h"

#include <memory>

namespace velmora {

// The month books, newest month first, kept current from the memories and
// the chosen month covers. QML sections them by the year role.
class MonthBookListProvider : public BookListModel {
    Q_OBJECT
    QML_ELEMENT
public:
    // A new role needs a case in data and a name in roleNames, or QML cannot read it.
    enum Role {
        YearRole = Qt::UserRole + 1,
        MonthRole,
        MemoryCountRole,
        CoverPhotoIdRole,
        CoverSourceRole,
        LocationRole
    };

    explicit MonthBookListProvider(QObject* parent = nullptr);
    explicit MonthBookListProvider(AppDatabase* database, QObject* parent = nullptr);
    ~MonthBookListProvider() override;

    // A reference to the live list: its contents change with the next rebuild or clearBooks.
    [[nodiscard]] const QList<MonthlyMemoryBook>& books() const { return m_books; }
    // Grouped afresh on every call.
    [[nodiscard]] QList<YearGroup<MonthlyMemoryBook>> booksByYear() const { return groupBooksByYear(m_books); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    void openSources(AppDatabase& database) override;
    void closeSources() override;
    void rebuild() override;
    void clearBooks() override { m_books.clear(); }

private:
    std::unique_ptr<LiveQuery<QList<MemoryItem>>> m_memories;
    std::unique_ptr<LiveQuery<QList<MonthlyBookPreference>>> m_preferences;
    QList<MonthlyMemoryBook> m_books;
};

} // namespace velmora
