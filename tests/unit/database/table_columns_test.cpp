#include "core/database/companions.h"
#include "core/database/row_mappers.h"
#include "support/database_fixture.h"

using namespace velmora;
using velmora::testing::await;

namespace {

// Distinct values per column, so a column written or read in another column's place shows; with `nulls`, every
// nullable column is set to NULL explicitly instead.
struct Samples {
    bool nulls = false;
    qint64 n = 0;

    void fill(qint64& v) { v = 100 + ++n; }
    void fill(QString& v) { v = QStringLiteral("v%1").arg(++n); }
    void fill(bool& v) { v = true; }
    void fill(QDateTime& v) { v = QDateTime::fromSecsSinceEpoch(1700000000 + ++n); }
    template <class T> void fill(std::optional<T>& v)
    {
        if (nulls) {
            v.reset();
            return;
        }
        T value;
        fill(value);
        v = value;
    }
};

class TableColumnsTest : public velmora::testing::DatabaseTest {};

// Every column of every table goes out through its change record and comes back through its mapper unchanged, with
// values and with NULLs set explicitly; a column that either side skipped or misplaced would come back different.
TEST_F(TableColumnsTest, EveryColumnRoundTripsThroughChangeRecordAndMapper)
{
    sql(QStringLiteral("PRAGMA foreign_keys = OFF")); // the sample keys point nowhere
    Samples samples; // one counter over both passes, so keys stay unique
    for (const bool nulls : {false, true}) {
        samples.nulls = nulls;
#define VELMORA_FILL(field, column, Type, definition)                                                                  \
    samples.fill(expected.field);                                                                                      \
    change.field = expected.field;
#define VELMORA_ROUND_TRIP(table, Record, Companion, mapper, COLUMNS, constraints)                                     \
    {                                                                                                                  \
        SCOPED_TRACE(#table);                                                                                          \
        Record expected;                                                                                               \
        Companion change;                                                                                              \
        COLUMNS(VELMORA_FILL)                                                                                          \
        const Record read = await(m_db->run([change](SqlConnection& c) {                                               \
            const qint64 rowId = insertRow(c, change);                                                                 \
            Record record;                                                                                             \
            c.select(QStringLiteral("SELECT ") + rows::mapper##Columns()                                               \
                    + QStringLiteral(" FROM " #table " WHERE rowid = ?"),                                              \
                {rowId}, [&](const SqlRow& r) { record = rows::mapper(r); });                                          \
            return record;                                                                                             \
        }));                                                                                                           \
        EXPECT_TRUE(read == expected) << "nulls " << nulls;                                                            \
    }
        VELMORA_TABLES(VELMORA_ROUND_TRIP)
#undef VELMORA_ROUND_TRIP
#undef VELMORA_FILL
    }
}

// The columns an insert must name are read from the column definitions; these are the ones that have no value
// unless the caller gives one.
TEST_F(TableColumnsTest, RequiredColumnsAreTheNotNullOnesWithoutDefault)
{
    const auto names = [](std::initializer_list<const char*> list) {
        QStringList out;
        for (const char* name : list)
            out << QString::fromLatin1(name);
        return out;
    };
    EXPECT_EQ(PhotosCompanion::requiredColumns(), names({"client_photo_id"}));
    EXPECT_EQ(MeaningsCompanion::requiredColumns(), names({"photo_id", "client_memory_id"}));
    EXPECT_EQ(MonthlyBookPreferencesCompanion::requiredColumns(), names({"year", "month", "cover_photo_id"}));
    EXPECT_EQ(PassedPhotosCompanion::requiredColumns(), names({}));
    EXPECT_EQ(UserSettingsCompanion::requiredColumns(), names({"key", "value"}));
    EXPECT_EQ(PeriodVisitStatusCompanion::requiredColumns(), names({"year", "month", "status"}));
    EXPECT_EQ(CustomBooksCompanion::requiredColumns(), names({"client_book_id", "title"}));
    EXPECT_EQ(CustomBookPhotosCompanion::requiredColumns(), names({"book_id", "photo_id"}));
}

} // namespace
