/*
 * Checks the step from a page address to the pages of an open book. An address is parsed into a
 * scope holding photo id, kind of book, book id and mood, and a resolver built from that scope
 * turns each fresh list of memories into page data or nothing. The resolver remembers what it has
 * already shown, so the order of the calls inside a test matters: a later list is judged against
 * the earlier one. Month, hand-made and mood books differ in what they do when the open photo
 * disappears, and the tests hold those differences apart.
 */
#include "../book_test_memories.h"
#include "features/memory_detail/domain/monthly_detail.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::at;
using testing::memory;

// Gives an empty list both for no data and for data without pages, so tests that must tell the two
// apart check the optional itself.
QList<qint64> idsOf(const std::optional<MonthlyDetailData>& data)
{
    QList<qint64> ids;
    if (data) {
        for (const MemoryItem& item : data->memories)
            ids.append(item.photo.id);
    }
    return ids;
}

// A bad address is reported but does not end the test; the default scope avoids reading an empty
// optional.
DetailScope scopeOf(const QString& location)
{
    const auto scope = detailScopeFromLocation(location);
    EXPECT_TRUE(scope) << location.toStdString();
    return scope.value_or(DetailScope{});
}

TEST(DetailScopeTest, LocationsGiveTheirBookOrNothing)
{
    struct Case {
        const char* location = nullptr;
        std::optional<DetailScope> scope;
    };
    const QString calm = QStringLiteral("calm");
    // A book id that is zero or not a number is dropped and the month opens instead. The scope
    // parameter is stricter: an unknown scope, a mood scope without a known mood, or one combined
    // with a book id rejects the whole address.
    const Case cases[] = {
        {"/memories/12", DetailScope{12, DetailScopeKind::Month, std::nullopt, std::nullopt}},
        {"/memories/12?book=0", DetailScope{12, DetailScopeKind::Month, std::nullopt, std::nullopt}},
        {"/memories/12?book=x", DetailScope{12, DetailScopeKind::Month, std::nullopt, std::nullopt}},
        {"/memories/12?book=3", DetailScope{12, DetailScopeKind::CustomBook, 3, std::nullopt}},
        {"/memories/12?book=3&mood=calm", DetailScope{12, DetailScopeKind::CustomBook, 3, calm}},
        {"/memories/12?mood=calm", DetailScope{12, DetailScopeKind::Month, std::nullopt, calm}},
        {"/memories/12?scope=mood&mood=calm", DetailScope{12, DetailScopeKind::MoodBook, std::nullopt, calm}},
        {"/memories/12?scope=mood&mood=calm&book=3", std::nullopt},
        {"/memories/12?scope=mood", std::nullopt},
        {"/memories/12?scope=mood&mood=angry", std::nullopt},
        {"/memories/12?scope=year", std::nullopt},
        {"/memories/abc", std::nullopt},
        {"/memories", std::nullopt},
        {"/settings/12", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(detailScopeFromLocation(QString::fromUtf8(c.location)), c.scope) << c.location;
}

TEST(DetailBookResolverTest, MonthBookOpensAtThePhotoInMemoryOrder)
{
    DetailBookResolver resolver(scopeOf(QStringLiteral("/memories/2")));
    // Given in id order, not date order, so the resolver has to sort.
    const QList<MemoryItem> month = {
        memory(1, at(2026, 3, 1)), memory(2, at(2026, 3, 20)), memory(3, at(2026, 3, 9)), memory(4, at(2026, 3, 20))};
    const auto data = resolver.fromMonth(MonthKey{2026, 3}, month);
    ASSERT_TRUE(data);
    // Newest first; equal dates put the larger photo id first.
    EXPECT_EQ(idsOf(data), (QList<qint64>{4, 2, 3, 1}));
    // Photo 2 shares 20 March with photo 4 and sorts behind it, which makes it the second page.
    EXPECT_EQ(data->initialIndex, 1);
    EXPECT_EQ(data->year, 2026);
    EXPECT_EQ(data->month, 3);
    EXPECT_EQ(detailMonthTitle(*data), QStringLiteral("2026年3月"));

    // The photo's memory was deleted: not found.
    EXPECT_FALSE(resolver.fromMonth(MonthKey{2026, 3}, {month[0], month[2]}));
    // An emptied month is not found, unlike an emptied hand-made book, which stays open.
    EXPECT_FALSE(resolver.fromMonth(MonthKey{2026, 3}, {}));
}

TEST(DetailBookResolverTest, MoodFilterKeepsThePhotosOfItsFirstList)
{
    // Without scope=mood this is still the month book, narrowed to one mood; the title therefore
    // shows both month and mood.
    DetailBookResolver resolver(scopeOf(QStringLiteral("/memories/1?mood=calm")));
    const MemoryItem calmOne = memory(1, at(2026, 3, 1), {QStringLiteral("calm")});
    const MemoryItem other = memory(2, at(2026, 3, 2), {QStringLiteral("happy")});
    const auto first = resolver.fromMonth(MonthKey{2026, 3}, {calmOne, other});
    EXPECT_EQ(idsOf(first), QList<qint64>{1});
    EXPECT_EQ(detailMonthTitle(*first), QStringLiteral("2026年3月 ・ しみじみ"));

    // A calm meaning written later on the other photo adds no page.
    const MemoryItem otherNowCalm = memory(2, at(2026, 3, 2), {QStringLiteral("happy"), QStringLiteral("calm")});
    // Photo 2 now carries the mood too, but the pages were settled by the first list, so the same
    // resolver still gives photo 1 alone.
    EXPECT_EQ(idsOf(resolver.fromMonth(MonthKey{2026, 3}, {calmOne, otherNowCalm})), QList<qint64>{1});
}

TEST(DetailBookResolverTest, CustomBookStaysOpenAfterTheOpenPageIsTakenOut)
{
    DetailBookResolver resolver(scopeOf(QStringLiteral("/memories/2?book=7")));
    CustomBook book{7, QStringLiteral("旅"), {memory(3, at(2026, 5, 1)), memory(2, at(2025, 1, 1))}, std::nullopt};
    const auto opened = resolver.fromCustomBook(book);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->initialIndex, 1);
    // The year is that of the page being opened, photo 2 from January 2025, not that of the first
    // page.
    EXPECT_EQ(opened->year, 2025);
    EXPECT_EQ(detailScopeLabel(*opened), QStringLiteral("旅"));
    EXPECT_EQ(detailMonthTitle(*opened), QStringLiteral("旅"));

    // Takes out photo 2, the very photo the address names. The resolver has already opened the
    // book, so it falls back to the first page.
    book.memories.removeLast();
    const auto after = resolver.fromCustomBook(book);
    ASSERT_TRUE(after);
    EXPECT_EQ(idsOf(after), QList<qint64>{3});
    EXPECT_EQ(after->initialIndex, 0);

    // Emptied while open: still the book, without pages, while its page
    // closes (never "not found"); a book that is gone is not found.
    book.memories.clear();
    const auto emptied = resolver.fromCustomBook(book);
    ASSERT_TRUE(emptied);
    EXPECT_TRUE(emptied->memories.isEmpty());
    EXPECT_EQ(detailScopeLabel(*emptied), QStringLiteral("旅"));
    EXPECT_FALSE(resolver.fromCustomBook(std::nullopt));

    // A photo the book never held is not found, even though the book has pages.
    DetailBookResolver stranger(scopeOf(QStringLiteral("/memories/9?book=7")));
    // This resolver has not opened the book before, so the missing photo 9 cannot count as a page
    // taken out while reading.
    EXPECT_FALSE(
        stranger.fromCustomBook(CustomBook{7, QStringLiteral("旅"), {memory(3, at(2026, 5, 1))}, std::nullopt}));
}

TEST(DetailBookResolverTest, MoodBookKeepsItsPagesAndOrderWhileOpen)
{
    const QString calm = QStringLiteral("calm");
    DetailBookResolver resolver(scopeOf(QStringLiteral("/memories/2?scope=mood&mood=calm")));
    // Photo 4 starts with another mood and stays out of the first list.
    QList<MemoryItem> all = {memory(1, at(2026, 1, 1), {calm}), memory(2, at(2026, 2, 1), {calm}),
        memory(3, at(2026, 3, 1), {calm}), memory(4, at(2026, 4, 1), {QStringLiteral("tear")})};
    const auto opened = resolver.fromAllMemories(all);
    EXPECT_EQ(idsOf(opened), (QList<qint64>{3, 2, 1}));
    EXPECT_EQ(opened->initialIndex, 1);
    EXPECT_EQ(detailMonthTitle(*opened), QStringLiteral("しみじみ"));

    // A new calm memory elsewhere adds no page; a newer date moves nothing.
    all[3] = memory(4, at(2026, 4, 1), {calm});
    // By date photo 1 would now come first, yet the order 3, 2, 1 from the opening holds.
    all[0] = memory(1, at(2027, 1, 1), {calm});
    EXPECT_EQ(idsOf(resolver.fromAllMemories(all)), (QList<qint64>{3, 2, 1}));

    // The open photo deleted: the first page; every page deleted: nothing.
    all.removeAt(1);
    const auto without = resolver.fromAllMemories(all);
    EXPECT_EQ(idsOf(without), (QList<qint64>{3, 1}));
    EXPECT_EQ(without->initialIndex, 0);
    EXPECT_FALSE(resolver.fromAllMemories({all[3]}));

    // A photo without that mood does not open the book.
    DetailBookResolver other(scopeOf(QStringLiteral("/memories/4?scope=mood&mood=tear")));
    // The photo is the one in the address, but its mood is calm while the address asks for tear.
    EXPECT_FALSE(other.fromAllMemories({memory(4, at(2026, 4, 1), {calm})}));
}

} // namespace
} // namespace velmora
