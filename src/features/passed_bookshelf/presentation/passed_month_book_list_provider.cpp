/*
 * Turns the live month summaries of passed photos into one row per year, each carrying its month
 * spines ready to draw. rebuild() makes books from the summaries and shelves from the books;
 * years(), spinesOf() and data() read the shelves. Spines are not stored but computed by
 * PassedSpine::fromSlot() at each request, with sizes for both layouts, so QML picks a size
 * without asking the model again.
 */
#include "features/passed_bookshelf/presentation/passed_month_book_list_provider.h"

#include "core/database/app_database.h"
#include "core/database/daos/passed_photos_dao.h"
#include "core/presentation/theme.h"

namespace velmora {

PassedSpine PassedSpine::fromSlot(const PassedMonthSlot& slot)
{
    PassedSpine spine;
    spine.month = slot.month;
    spine.topColor = Theme::passedSpineTop(slot.month);
    spine.bottomColor = Theme::passedSpineBottom(slot.month);
    // The faint fill is the month's own colour at 24% opacity on top and 20% below. It is set for
    // filled months as well, so the choice between the two pairs is left to the drawing side.
    spine.emptyTopColor = spine.topColor;
    spine.emptyTopColor.setAlphaF(0.24f);
    spine.emptyBottomColor = spine.bottomColor;
    spine.emptyBottomColor.setAlphaF(0.20f);
    const PassedShelfMetrics desktop = PassedShelfMetrics::desktop();
    const PassedShelfMetrics compact = PassedShelfMetrics::compact();
    // A slot without a book keeps count 0 and an empty location, which makes filled() false, and
    // takes the fixed empty sizes. Otherwise width and height both follow from the photo count.
    if (slot.book) {
        spine.count = slot.book->count;
        spine.location = slot.book->sessionLocation();
        spine.desktopWidth = desktop.spineWidth(spine.count);
        spine.desktopHeight = desktop.spineHeight(spine.count);
        spine.compactWidth = compact.spineWidth(spine.count);
        spine.compactHeight = compact.spineHeight(spine.count);
    } else {
        spine.desktopWidth = desktop.emptySpineWidth;
        spine.desktopHeight = desktop.emptySpineHeight;
        spine.compactWidth = compact.emptySpineWidth;
        spine.compactHeight = compact.emptySpineHeight;
    }
    return spine;
}

PassedMonthBookListProvider::PassedMonthBookListProvider(QObject* parent)
    : BookListModel(parent)
{
}

PassedMonthBookListProvider::PassedMonthBookListProvider(AppDatabase* database, QObject* parent)
    : BookListModel(parent)
{
    start(database);
}

PassedMonthBookListProvider::~PassedMonthBookListProvider() = default;

void PassedMonthBookListProvider::openSources(AppDatabase& database)
{
    m_summaries = database.passedPhotosDao().watchPassedMonthSummaries();
    // The member keeps ownership of the query; follow() only receives a pointer to it.
    follow(m_summaries.get(), nullptr);
}

void PassedMonthBookListProvider::closeSources()
{
    m_summaries.reset();
}

void PassedMonthBookListProvider::rebuild()
{
    // The loop below appends, so without clearing first an update would add the months a second
    // time.
    m_books.clear();
    for (const PassedPhotoMonthSummary& summary : *m_summaries->value())
        m_books.append(PassedPhotoMonthBook::fromSummary(summary));
    // Must follow the loop, since the shelves are grouped from the finished book list.
    m_shelves = passedYearShelves(m_books);
}

QList<int> PassedMonthBookListProvider::years() const
{
    QList<int> years;
    for (const PassedYearShelf& shelf : m_shelves)
        years.append(shelf.year);
    return years;
}

QList<PassedSpine> PassedMonthBookListProvider::spines(const PassedYearShelf& shelf)
{
    QList<PassedSpine> list;
    list.reserve(shelf.months.size());
    for (const PassedMonthSlot& slot : shelf.months)
        list.append(PassedSpine::fromSlot(slot));
    return list;
}

QList<PassedSpine> PassedMonthBookListProvider::spinesOf(int year) const
{
    for (const PassedYearShelf& shelf : m_shelves) {
        if (shelf.year == year)
            return spines(shelf);
    }
    // A year without a shelf gives an empty list, not a row of empty spines.
    return {};
}

int PassedMonthBookListProvider::rowCount(const QModelIndex& parent) const
{
    // Rows are years, not months: books from March 2024, May 2024 and June 2023 make two rows.
    return parent.isValid() ? 0 : int(m_shelves.size());
}

QVariant PassedMonthBookListProvider::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_shelves.size())
        return {};
    const PassedYearShelf& shelf = m_shelves[index.row()];
    switch (role) {
    case YearRole:
        return shelf.year;
    case SpinesRole:
        // The list is built anew on each read and wrapped with fromValue() because QVariant has no
        // constructor for this type.
        return QVariant::fromValue(spines(shelf));
    default:
        return {};
    }
}

QHash<int, QByteArray> PassedMonthBookListProvider::roleNames() const
{
    return {{YearRole, "year"}, {SpinesRole, "spines"}};
}

} // namespace velmora
