#pragma once

#include "core/database/row_records.h"
#include "core/database/sql_connection.h"

namespace velmora::rows {

// Column lists in record order. Queries always name their columns: tables that
// were upgraded in place keep their columns in a different physical order.
// Prefix with an alias ("p.") through the *Columns(alias) forms for joins.
QString photoColumns(const QString& alias = {});
QString meaningColumns(const QString& alias = {});
QString monthlyBookPreferenceColumns(const QString& alias = {});
QString passedPhotoColumns(const QString& alias = {});
QString userSettingColumns(const QString& alias = {});
QString periodVisitColumns(const QString& alias = {});
QString customBookColumns(const QString& alias = {});
QString customBookPhotoColumns(const QString& alias = {});

#define VELMORA_COUNT_COLUMN(field, column, Type, definition) +1
inline constexpr int kPhotoColumnCount = 0 VELMORA_PHOTOS_COLUMNS(VELMORA_COUNT_COLUMN);
inline constexpr int kMeaningColumnCount = 0 VELMORA_MEANINGS_COLUMNS(VELMORA_COUNT_COLUMN);
#undef VELMORA_COUNT_COLUMN

// Read a record starting at column `first` of the row.
Photo photo(const SqlRow& row, int first = 0);
Meaning meaning(const SqlRow& row, int first = 0);
MonthlyBookPreference monthlyBookPreference(const SqlRow& row, int first = 0);
PassedPhoto passedPhoto(const SqlRow& row, int first = 0);
UserSetting userSetting(const SqlRow& row, int first = 0);
PeriodVisitStatusData periodVisit(const SqlRow& row, int first = 0);
CustomBookRow customBook(const SqlRow& row, int first = 0);
CustomBookPhoto customBookPhoto(const SqlRow& row, int first = 0);

} // namespace velmora::rows
