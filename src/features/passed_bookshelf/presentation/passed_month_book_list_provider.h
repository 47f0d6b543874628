#pragma once

#include "core/database/live_query.h"
#include "core/presentation/book_list_model.h"
#include "features/passed_bookshelf/presentation/passed_shelf.h"

#include <QColor>
#include <QList>
#include <memory>

namespace velmora {

// One month's place on the passed shelf, as QML draws it.
struct PassedSpine {
    Q_GADGET
    QML_VALUE_TYPE(passedSpine)
    Q_PROPERTY(int month MEMBER month CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)
    Q_PROPERTY(bool filled READ filled CONSTANT)
    // The writing session over this month's passed photos; "" when empty.
    Q_PROPERTY(QString location MEMBER location CONSTANT)
    Q_PROPERTY(QColor topColor MEMBER topColor CONSTANT)
    Q_PROPERTY(QColor bottomColor MEMBER bottomColor CONSTANT)
    // An empty month's faint fill.
    Q_PROPERTY(QColor emptyTopColor MEMBER emptyTopColor CONSTANT)
    Q_PROPERTY(QColor emptyBottomColor MEMBER emptyBottomColor CONSTANT)
    Q_PROPERTY(int desktopWidth MEMBER desktopWidth CONSTANT)
    Q_PROPERTY(qreal desktopHeight MEMBER desktopHeight CONSTANT)
    Q_PROPERTY(int compactWidth MEMBER compactWidth CONSTANT)
    Q_PROPERTY(qreal compactHeight MEMBER compactHeight CONSTANT)

public:
    int month = 0;
    int count = 0;
    QString location;
    QColor topColor;
    QColor bottomColor;
    QColor emptyTopColor;
    QColor emptyBottomColor;
    int desktopWidth = 0;
    qreal desktopHeight = 0;
    int compactWidth = 0;
    qreal compactHeight = 0;

    [[nodiscard]] bool filled() const { return count > 0; }
    [[nodiscard]] static PassedSpine fromSlot(const PassedMonthSlot& slot);
};

// The passed shelf: one row per year that has passed photos, newest first,
// each with its twelve month spines. Kept current from the store, so passing
// or taking back a photo anywhere changes it at once.
class PassedMonthBookListProvider : public velmora::BookListModel {
    Q_OBJECT
    QML_ELEMENT
    // The years of the rows, newest first.
    Q_PROPERTY(QList<int> years READ years NOTIFY changed)
    Q_PROPERTY(velmora::PassedShelfMetrics desktopMetrics READ desktopMetrics CONSTANT)
    Q_PROPERTY(velmora::PassedShelfMetrics compactMetrics READ compactMetrics CONSTANT)
public:
    enum Role { YearRole = Qt::UserRole + 1, SpinesRole };

    explicit PassedMonthBookListProvider(QObject* parent = nullptr);
    explicit PassedMonthBookListProvider(AppDatabase* database, QObject* parent = nullptr);
    ~PassedMonthBookListProvider() override;

    [[nodiscard]] const QList<PassedPhotoMonthBook>& books() const { return m_books; }
    [[nodiscard]] const QList<PassedYearShelf>& shelves() const { return m_shelves; }
    [[nodiscard]] QList<int> years() const;
    [[nodiscard]] static PassedShelfMetrics desktopMetrics() { return PassedShelfMetrics::desktop(); }
    [[nodiscard]] static PassedShelfMetrics compactMetrics() { return PassedShelfMetrics::compact(); }
    // The twelve spines of a year's row, January first; none for a year
    // without passed photos.
    Q_INVOKABLE QList<velmora::PassedSpine> spinesOf(int year) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    void openSources(AppDatabase& database) override;
    void closeSources() override;
    void rebuild() override;
    void clearBooks() override
    {
        m_books.clear();
        m_shelves.clear();
    }

private:
    [[nodiscard]] static QList<PassedSpine> spines(const PassedYearShelf& shelf);

    std::unique_ptr<LiveQuery<QList<PassedPhotoMonthSummary>>> m_summaries;
    QList<PassedPhotoMonthBook> m_books;
    QList<PassedYearShelf> m_shelves;
};

} // namespace velmora
