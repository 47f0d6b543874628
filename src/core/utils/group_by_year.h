#pragma once

#include <QHash>
#include <QList>
#include <algorithm>

namespace velmora {

template <class T> struct YearGroup {
    int year = 0;
    QList<T> items;
};

// Years newest first; within a year, items by sortKeyOf descending (equal
// keys keep their order). Shared by the month shelf and the passed shelf.
template <class T, class YearOf, class SortKeyOf>
[[nodiscard]] QList<YearGroup<T>> groupByYearDesc(const QList<T>& items, YearOf yearOf, SortKeyOf sortKeyOf)
{
    QList<YearGroup<T>> groups;
    QHash<int, qsizetype> groupOf;
    for (const T& item : items) {
        const int year = yearOf(item);
        const auto known = groupOf.constFind(year);
        if (known == groupOf.constEnd()) {
            groupOf.insert(year, groups.size());
            groups.append({year, {item}});
        } else {
            groups[*known].items.append(item);
        }
    }
    std::stable_sort(
        groups.begin(), groups.end(), [](const YearGroup<T>& a, const YearGroup<T>& b) { return a.year > b.year; });
    for (YearGroup<T>& group : groups)
        std::stable_sort(group.items.begin(), group.items.end(),
            [&](const T& a, const T& b) { return sortKeyOf(a) > sortKeyOf(b); });
    return groups;
}

} // namespace velmora
