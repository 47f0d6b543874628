#pragma once

#include "core/database/live_query.h"
#include "core/presentation/book_list_model.h"
#include "core/presentation/shelf_metrics.h"
#include "core/utils/group_by_year.h"
#include "features/memory_list/domain/monthly_memory_book.h"
#include "features/memory_list/presentation/month_spine_slot.h"

#include <memory>

namespace velmora {

// The month books, newest month first, kept current from the memories and
// the chosen month covers. QML sections them by the year role.
class MonthBookListProvider : public velmora::BookListModel {
    Q_OBJECT
    QML_ELEMENT
    // The years that hold memories, newest first.
    Q_PROPERTY(QList<int> years READ years NOTIFY changed)
public:
    enum Role {
        YearRole = Qt::UserRole + 1,
        MonthRole,
        MemoryCountRole,
        CoverPhotoIdRole,
        CoverSourceRole,
        LocationRole,
        AverageLengthRole,
        MoodCountRole
    };

    explicit MonthBookListProvider(QObject* parent = nullptr);
    explicit MonthBookListProvider(AppDatabase* database, QObject* parent = nullptr);
    ~MonthBookListProvider() override;

    [[nodiscard]] const QList<MonthlyMemoryBook>& books() const { return m_books; }
    [[nodiscard]] QList<YearGroup<MonthlyMemoryBook>> booksByYear() const { return groupBooksByYear(m_books); }

    [[nodiscard]] QList<int> years() const { return m_years; }
    // The month of a year on its shelf; an empty slot when it has no book.
    Q_INVOKABLE velmora::MonthSpineSlot slotAt(int year, int month) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    void openSources(AppDatabase& database) override;
    void closeSources() override;
    void rebuild() override;
    void clearBooks() override;

private:
    std::unique_ptr<LiveQuery<QList<MemoryItem>>> m_memories;
    std::unique_ptr<LiveQuery<QList<MonthlyBookPreference>>> m_preferences;
    QList<MonthlyMemoryBook> m_books;
    QList<SpineStats> m_stats; // per book
    QList<int> m_years;
    QHash<int, qsizetype> m_bookOfMonth; // year * 100 + month → book
};

} // namespace velmora
