#pragma once

#include "core/database/live_query.h"
#include "core/models/custom_book_records.h"
#include "core/presentation/book_list_model.h"
#include "core/presentation/shelf_metrics.h"
#include "features/custom_book/domain/custom_shelf_book.h"

#include <memory>

namespace velmora {

// The hand-made books that hold at least one memory, most recently changed
// first, kept current from the memories and the book records.
class CustomBookListProvider : public velmora::BookListModel {
    Q_OBJECT
    QML_ELEMENT
    // The layout the shelf is drawn in; shelfHeight follows it.
    Q_PROPERTY(velmora::ShelfMetrics metrics READ metrics WRITE setMetrics NOTIFY shelfHeightChanged)
    // The tallest spine among the books in that layout; 0 without books.
    Q_PROPERTY(qreal shelfHeight READ shelfHeight NOTIFY shelfHeightChanged)
public:
    enum Role {
        BookIdRole = Qt::UserRole + 1,
        TitleRole,
        MemoryCountRole,
        CoverPhotoIdRole,
        CoverSourceRole,
        LocationRole,
        AverageLengthRole,
        MoodCountRole
    };

    explicit CustomBookListProvider(QObject* parent = nullptr);
    explicit CustomBookListProvider(AppDatabase* database, QObject* parent = nullptr);
    ~CustomBookListProvider() override;

    [[nodiscard]] const QList<CustomShelfBook>& books() const { return m_books; }
    [[nodiscard]] ShelfMetrics metrics() const { return m_metrics; }
    void setMetrics(const ShelfMetrics& metrics);
    [[nodiscard]] qreal shelfHeight() const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void shelfHeightChanged();

protected:
    void openSources(AppDatabase& database) override;
    void closeSources() override;
    void rebuild() override;
    void clearBooks() override { m_books.clear(); }

private:
    std::unique_ptr<LiveQuery<QList<MemoryItem>>> m_memories;
    std::unique_ptr<LiveQuery<QList<CustomBookRecord>>> m_records;
    QList<CustomShelfBook> m_books;
    ShelfMetrics m_metrics;
};

} // namespace velmora
