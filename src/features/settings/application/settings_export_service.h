#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>

namespace velmora {

class AppDatabase;
class FilePicker;

// Where the backup goes for the name chosen in the save panel: the name as it
// is when it ends in ".json" (in any case), else with ".json" appended, and
// " (2)", " (3)", … before it while that name is taken.
[[nodiscard]] QString exportTargetPath(const QString& chosen, const std::function<bool(const QString&)>& exists);

// The export from the settings: the backup file of the whole diary, where the
// user says.
class SettingsExportService {
public:
    enum class Outcome { Written, Cancelled, Failed };

    SettingsExportService(AppDatabase& database, FilePicker* picker);

    // Asks where, then writes `json` with a byte order mark there in one step.
    // True when written, false when cancelled; AppError when the write failed.
    [[nodiscard]] QCoro::Task<bool> saveToPickedPath(QString json);

    // Reads the diary as it is now, asks where and writes it.
    [[nodiscard]] QCoro::Task<Outcome> exportAll();

    // What the screen says afterwards; nothing for a cancel.
    [[nodiscard]] static QString messageOf(Outcome outcome);

private:
    AppDatabase& m_database;
    FilePicker* m_picker;
};

} // namespace velmora
