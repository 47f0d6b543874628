#pragma once

#include "core/database/table_columns.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace velmora {

// One record per table row, every column under its camel-case name (the fields
// come from the table's column list in table_columns.h). Times are local
// date-times (stored as epoch seconds), truth values booleans, nullable
// columns optional.

#define VELMORA_RECORD_FIELD(field, column, Type, definition) Type field{};

struct Photo {
    VELMORA_PHOTOS_COLUMNS(VELMORA_RECORD_FIELD)
    bool operator==(const Photo&) const = default;
};

struct Meaning {
    VELMORA_MEANINGS_COLUMNS(VELMORA_RECORD_FIELD)
    bool operator==(const Meaning&) const = default;
};

struct MonthlyBookPreference {
    VELMORA_MONTHLY_BOOK_PREFERENCES_COLUMNS(VELMORA_RECORD_FIELD)
    bool operator==(const MonthlyBookPreference&) const = default;
};

struct PassedPhoto {
    VELMORA_PASSED_PHOTOS_COLUMNS(VELMORA_RECORD_FIELD)
    bool operator==(const PassedPhoto&) const = default;
};

struct UserSetting {
    VELMORA_USER_SETTINGS_COLUMNS(VELMORA_RECORD_FIELD)
    bool operator==(const UserSetting&) const = default;
};

struct PeriodVisitStatusData {
    VELMORA_PERIOD_VISIT_STATUS_COLUMNS(VELMORA_RECORD_FIELD)
    bool operator==(const PeriodVisitStatusData&) const = default;
};

struct CustomBookRow {
    VELMORA_CUSTOM_BOOKS_COLUMNS(VELMORA_RECORD_FIELD)
    bool operator==(const CustomBookRow&) const = default;
};

struct CustomBookPhoto {
    VELMORA_CUSTOM_BOOK_PHOTOS_COLUMNS(VELMORA_RECORD_FIELD)
    bool operator==(const CustomBookPhoto&) const = default;
};

#undef VELMORA_RECORD_FIELD

} // namespace velmora
