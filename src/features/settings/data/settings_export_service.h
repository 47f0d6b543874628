#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>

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

    // Asks where, then writes the diary as it is then, off the window's thread.
    [[nodiscard]] QCoro::Task<Outcome> exportAll();

    // What the screen says afterwards; nothing for a cancel.
    [[nodiscard]] static QString messageOf(Outcome outcome);

private:
    // The path for the save panel's answer (see exportTargetPath); nothing when cancelled.
    [[nodiscard]] QCoro::Task<std::optional<QString>> pickTarget();

    AppDatabase& m_database;
    FilePicker* m_picker;
};

} // namespace velmora
