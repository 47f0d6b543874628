/*
 * Holds period counts as list rows and merges each new list into them in place. A merge removes
 * the values that are gone, then walks the new list updating or inserting, and last cuts what is
 * left behind. Each begin and end pair must enclose its change to the rows, or attached views lose
 * track of them.
 */
#include "features/quillo/presentation/period_list_model.h"

#include <algorithm>

namespace velmora {

PeriodListModel::PeriodListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int PeriodListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PeriodListModel::data(const QModelIndex& index, int role) const
{
    // Turns away a foreign, out-of-range or nested index, so at() below stays within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PeriodCount& row = m_rows.at(index.row());
    switch (role) {
    case ValueRole:
        return row.value;
    case TotalRole:
        return row.total;
    case RemainingRole:
        return row.remaining;
    default:
        return {};
    }
}

QHash<int, QByteArray> PeriodListModel::roleNames() const
{
    return {{ValueRole, "value"}, {TotalRole, "total"}, {RemainingRole, "remaining"}};
}

QList<int> PeriodListModel::values() const
{
    QList<int> values;
    values.reserve(m_rows.size());
    for (const PeriodCount& row : m_rows)
        values << row.value;
    return values;
}

void PeriodListModel::assign(const QList<PeriodCount>& rows)
{
    const QList<int> before = values();
    const int countBefore = count();
    const auto listed = [&rows](int value) {
        return std::any_of(rows.begin(), rows.end(), [value](const PeriodCount& row) { return row.value == value; });
    };
    // Backwards, so a removal does not shift the rows still to be checked.
    for (int i = count() - 1; i >= 0; --i) {
        if (!listed(m_rows.at(i).value)) {
            beginRemoveRows({}, i, i);
            m_rows.removeAt(i);
            endRemoveRows();
        }
    }
    // What is left is a subset of the new rows; each place now either holds
    // the new row's value or gets it inserted.
    for (int i = 0; i < int(rows.size()); ++i) {
        if (i < count() && m_rows.at(i).value == rows.at(i).value) {
            if (m_rows.at(i) != rows.at(i)) {
                m_rows[i] = rows.at(i);
                // The value is equal here, so only the counts are announced.
                emit dataChanged(index(i), index(i), {TotalRole, RemainingRole});
            }
            continue;
        }
        beginInsertRows({}, i, i);
        m_rows.insert(i, rows.at(i));
        endInsertRows();
    }
    // Rows listed in another order than before end up as duplicates behind.
    if (count() > int(rows.size())) {
        // Old 1, 2 against new 2, 1: inserting 2 in front gives 2, 1, 2, and the last row goes
        // here.
        beginRemoveRows({}, int(rows.size()), count() - 1);
        m_rows.resize(rows.size());
        endRemoveRows();
    }
    if (count() != countBefore)
        emit countChanged();
    if (values() != before)
        emit valuesChanged();
}

} // namespace velmora
