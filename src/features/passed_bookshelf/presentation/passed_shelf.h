#pragma once

#include "core/models/passed_photo_records.h"
#include "core/utils/group_by_year.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace velmora {

// One month of photos passed for later.
struct PassedPhotoMonthBook {
    int year = 0;
    int month = 0;
    int count = 0;

    [[nodiscard]] static PassedPhotoMonthBook fromSummary(const PassedPhotoMonthSummary& s)
    {
        return {s.year, s.month, s.count};
    }
    // Where opening the book goes: a writing session over that month's passed photos.
    [[nodiscard]] QString sessionLocation() const;
    bool operator==(const PassedPhotoMonthBook&) const = default;
};

// The sizes of one passed shelf; one set for wide windows, one for compact ones.
struct PassedShelfMetrics {
    Q_GADGET
    QML_VALUE_TYPE(passedShelfMetrics)
    Q_PROPERTY(int emptySpineWidth MEMBER emptySpineWidth CONSTANT)
    Q_PROPERTY(int emptySpineHeight MEMBER emptySpineHeight CONSTANT)
    Q_PROPERTY(qreal yearLabelSize MEMBER yearLabelSize CONSTANT)
    Q_PROPERTY(qreal monthLabelSize MEMBER monthLabelSize CONSTANT)
    Q_PROPERTY(qreal countLabelSize MEMBER countLabelSize CONSTANT)
    Q_PROPERTY(qreal pendingLabelSize MEMBER pendingLabelSize CONSTANT)

public:
    int emptySpineWidth = 50;
    int emptySpineHeight = 224;
    int baseSpineWidth = 72;
    int minSpineWidth = 80;
    int maxSpineWidth = 176;
    qreal baseSpineHeight = 246;
    qreal minSpineHeight = 250;
    qreal maxSpineHeight = 380;
    qreal yearLabelSize = 34;
    qreal monthLabelSize = 26;
    qreal countLabelSize = 20;
    qreal pendingLabelSize = 13;

    [[nodiscard]] static PassedShelfMetrics desktop();
    [[nodiscard]] static PassedShelfMetrics compact();

    // A filled month's spine: whole-number width, height grows by half a point per photo.
    [[nodiscard]] int spineWidth(int count) const;
    [[nodiscard]] qreal spineHeight(int count) const;
};

// A place on a year's shelf: a month, filled or not.
struct PassedMonthSlot {
    int month = 0;
    std::optional<PassedPhotoMonthBook> book;
    bool operator==(const PassedMonthSlot&) const = default;
};

struct PassedYearShelf {
    int year = 0;
    QList<PassedMonthSlot> months; // always twelve, January first
};

// Years newest first, months newest first within a year.
[[nodiscard]] QList<YearGroup<PassedPhotoMonthBook>> groupPassedByYear(const QList<PassedPhotoMonthBook>& books);
// One shelf per year that has passed photos, each with its twelve months.
[[nodiscard]] QList<PassedYearShelf> passedYearShelves(const QList<PassedPhotoMonthBook>& books);

} // namespace velmora
