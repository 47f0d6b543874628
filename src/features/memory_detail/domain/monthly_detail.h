#pragma once

#include "core/models/custom_book_records.h"
#include "core/models/memory_item.h"
#include "core/navigation/detail_scope.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace velmora {

// A book as the open book reads it; never without pages.
struct MonthlyDetailData {
    DetailScopeKind kind = DetailScopeKind::Month;
    int year = 0;
    int month = 0;
    QList<MemoryItem> memories; // the pages, in memory order
    int initialIndex = 0;
    std::optional<QString> mood;
    std::optional<qint64> bookId;
    std::optional<QString> bookTitle;
    bool operator==(const MonthlyDetailData&) const = default;
};

// The calendar month (local time) of a memory's taken date, else its creation.
struct MonthKey {
    int year = 0;
    int month = 0;
    bool operator==(const MonthKey&) const = default;
};
[[nodiscard]] MonthKey memoryMonthKey(const MemoryPhoto& photo);

// Turns what the store says into the pages of one open book. It remembers
// across values what the book must keep while it is open: the photos of a
// mood filter, a mood book's order, that a custom book once held the photo.
// One instance per open book; a new book starts afresh.
class DetailBookResolver {
public:
    explicit DetailBookResolver(DetailScope scope);

    [[nodiscard]] const DetailScope& scope() const { return m_scope; }

    // The memories of the photo's month (any order).
    [[nodiscard]] std::optional<MonthlyDetailData> fromMonth(MonthKey key, const QList<MemoryItem>& memories);
    // The book as read, or nothing when it is gone.
    [[nodiscard]] std::optional<MonthlyDetailData> fromCustomBook(const std::optional<CustomBook>& book);
    // Every memory (any order).
    [[nodiscard]] std::optional<MonthlyDetailData> fromAllMemories(const QList<MemoryItem>& memories);

private:
    QList<MemoryItem> applyMoodFilter(QList<MemoryItem> memories);

    DetailScope m_scope;
    std::optional<QSet<qint64>> m_moodPhotos;
    std::optional<QList<qint64>> m_frozenOrder;
    bool m_foundOnce = false;
};

// "本の題 ・ 気分", either alone, or nothing.
[[nodiscard]] std::optional<QString> detailScopeLabel(const MonthlyDetailData& data);
// "2026年3月 ・ …" for a month book; the scope label for the others.
[[nodiscard]] QString detailMonthTitle(const MonthlyDetailData& data);

} // namespace velmora
