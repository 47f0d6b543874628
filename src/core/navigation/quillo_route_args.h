#pragma once

#include "core/navigation/quillo_mode.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace velmora {

// A span of whole months in local time: from the first instant of the earlier
// month to the last instant (23:59:59.999) of the later one.
struct QuilloPeriodRange {
    QDateTime from;
    QDateTime to;

    // Texts of the form "YYYY-MM" (year 1–9999, month 1–12); swapped when out of order.
    [[nodiscard]] static std::optional<QuilloPeriodRange> fromYearMonth(const QString& fromText, const QString& toText);
    [[nodiscard]] QString fromYearMonthLabel() const;
    [[nodiscard]] QString toYearMonthLabel() const;
    bool operator==(const QuilloPeriodRange&) const = default;
};

// The arguments of a writing session, carried in the query of "/quillo/auto".
// QML reads them as a `quilloRouteArgs` value; what is not there reads as ""
// or 0.
struct QuilloRouteArgs {
    Q_GADGET
    QML_VALUE_TYPE(quilloRouteArgs)
    Q_PROPERTY(QString mode READ modeText)
    // "YYYY-MM" of the period's first and last month.
    Q_PROPERTY(QString fromMonth READ fromMonthText)
    Q_PROPERTY(QString toMonth READ toMonthText)
    Q_PROPERTY(int year READ yearValue)
    Q_PROPERTY(int month READ monthValue)
    Q_PROPERTY(QString path READ toQuilloPath)

public:
    QuilloMode mode = QuilloMode::Auto;
    std::optional<QuilloPeriodRange> range;
    std::optional<int> year;
    std::optional<int> month;

    [[nodiscard]] QString toQuilloPath() const;
    [[nodiscard]] QString modeText() const { return quilloModeName(mode); }
    [[nodiscard]] QString fromMonthText() const { return range ? range->fromYearMonthLabel() : QString(); }
    [[nodiscard]] QString toMonthText() const { return range ? range->toYearMonthLabel() : QString(); }
    [[nodiscard]] int yearValue() const { return year.value_or(0); }
    [[nodiscard]] int monthValue() const { return month.value_or(0); }
    [[nodiscard]] QString toQueryString() const;
    [[nodiscard]] static QuilloRouteArgs fromQuery(const QMap<QString, QString>& parameters);
    bool operator==(const QuilloRouteArgs&) const = default;
};

[[nodiscard]] size_t qHash(const QuilloRouteArgs& args, size_t seed = 0);

// The ":year" path parameter when it is an integer from 1 to 9999.
[[nodiscard]] std::optional<int> periodYearFromPath(const QString& yearText);
// Strict decimal integer parse; no signs, spaces or other characters.
[[nodiscard]] std::optional<int> parsePlainInt(const QString& text);

} // namespace velmora
