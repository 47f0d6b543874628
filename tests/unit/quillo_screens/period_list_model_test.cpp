/*
 * Checks that handing PeriodListModel a new list turns into row inserts, moves, removals and data
 * changes instead of a reset, so views and persistent indexes keep their place. Each test calls
 * assign several times on one model, and every step builds on the rows the step before left.
 * QAbstractItemModelTester watches throughout and aborts on a wrong row signal, while signal spies
 * count what was announced.
 */
#include "features/quillo/presentation/period_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

using Rows = QList<PeriodCount>;

// Reads through data() as a view would, so the role mapping is tested too. An entry is {value,
// total, remaining}: {2024, 10, 3} gives 3 for RemainingRole and 10 for TotalRole.
QList<int> column(const PeriodListModel& model, int role)
{
    QList<int> values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.data(model.index(row), role).toInt();
    return values;
}

} // namespace

TEST(PeriodListModel, NewListsKeepTheRowsThatStay)
{
    PeriodListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy counts(&model, &PeriodListModel::countChanged);
    QSignalSpy values(&model, &PeriodListModel::valuesChanged);

    model.assign({{2024, 10, 4}, {2021, 2, 2}});
    const QPersistentModelIndex kept = model.index(1);
    // A scan finds an older year and a newer one; a decision lowers a count.
    model.assign({{2025, 1, 1}, {2024, 10, 3}, {2021, 2, 2}, {2019, 5, 5}});
    EXPECT_EQ(column(model, PeriodListModel::ValueRole), (QList<int>{2025, 2024, 2021, 2019}));
    EXPECT_EQ(column(model, PeriodListModel::RemainingRole), (QList<int>{1, 3, 2, 5}));
    EXPECT_EQ(column(model, PeriodListModel::TotalRole), (QList<int>{1, 10, 2, 5}));
    ASSERT_TRUE(kept.isValid());
    EXPECT_EQ(kept.row(), 2) << "the row of 2021 moved down with the insert above it";
    EXPECT_EQ(model.values(), (QList<int>{2025, 2024, 2021, 2019}));

    const int valueSignals = int(values.count());
    // Only the remaining count of 2025 falls, from 1 to 0. The years are the same, so
    // valuesChanged must stay quiet.
    model.assign({{2025, 1, 0}, {2024, 10, 3}, {2021, 2, 2}, {2019, 5, 5}});
    EXPECT_EQ(values.count(), valueSignals) << "only a count changed";

    model.assign({{2024, 10, 3}, {2019, 5, 5}});
    EXPECT_FALSE(kept.isValid()) << "2021 went";
    EXPECT_EQ(model.values(), (QList<int>{2024, 2019}));
    EXPECT_EQ(resets.count(), 0);
    // The row count went 0 to 2, 2 to 4, stayed at 4, then fell to 2, which makes three changes in
    // four assigns.
    EXPECT_EQ(counts.count(), 3);
}

TEST(PeriodListModel, ARowListedInAnotherOrderEndsInTheNewOrder)
{
    PeriodListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.assign({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    // One call mixes all kinds of change: 3 moves from the last row to the first and loses its
    // remaining count, 2 goes, and 1 stays.
    model.assign({{3, 3, 0}, {1, 1, 1}});
    EXPECT_EQ(model.rows(), (Rows{{3, 3, 0}, {1, 1, 1}}));
    model.assign({});
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(model.data(model.index(0), PeriodListModel::ValueRole), QVariant());
}
