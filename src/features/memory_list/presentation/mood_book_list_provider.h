/*
 * Declares the list model behind the mood shelf, which holds one live query and the books grouped
 * from it. The base class drives the protected overrides: sources are opened, the books rebuilt
 * from them, and both can be dropped separately.
 */
#pragma once

#include "core/database/live_query.h"
#include "core/presentation/book_list_model.h"
#include "features/memory_list/domain/mood_book.h"

#include <memory>

namespace velmora {

// The ten mood books in the mood table's order, empty ones too, kept current
// from the memories.
class MoodBookListProvider : public velmora::BookListModel {
    Q_OBJECT
    QML_ELEMENT
public:
    // Numbering starts above Qt::UserRole to stay clear of Qt's built-in roles.
    enum Role { MoodRole = Qt::UserRole + 1, MemoryCountRole, CoverPhotoIdRole, CoverSourceRole, LocationRole };

    explicit MoodBookListProvider(QObject* parent = nullptr);
    explicit MoodBookListProvider(AppDatabase* database, QObject* parent = nullptr);
    ~MoodBookListProvider() override;

    // Refers to the model's own list, which the next rebuild replaces; copy it to keep a state
    // across updates.
    [[nodiscard]] const QList<MoodBook>& books() const { return m_books; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    void openSources(AppDatabase& database) override;
    void closeSources() override { m_memories.reset(); }
    void rebuild() override;
    void clearBooks() override { m_books.clear(); }

private:
    std::unique_ptr<LiveQuery<QList<MemoryItem>>> m_memories;
    QList<MoodBook> m_books;
};

} // namespace velmora
