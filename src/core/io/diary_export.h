#pragma once

#include <QCoroTask>
#include <QString>

struct sqlite3;

namespace velmora {

// Takes a store as it is, for reading only: this version's and sound, and from
// then on the connection refuses every write. AppError otherwise.
void prepareReadOnlyDiary(sqlite3* db);

// Writes the backup file of the store at `database` to `target` (the same
// bytes as the export from the settings). The store is only read: a missing
// file, one of another version or a damaged one is refused with AppError and
// never created, upgraded or written.
[[nodiscard]] QCoro::Task<> exportDiaryFile(QString database, QString target);

class AppDatabase;

// Writes the backup file of the open store to `target` in one atomic step,
// reading and writing on the store's worker. AppError when it cannot.
[[nodiscard]] QCoro::Task<> writeDiaryExport(AppDatabase& store, QString target);

} // namespace velmora
