/*
 * Exports the diary to a file the user picks and turns the result into a message. exportAll drives
 * it: pickTarget waits for the save panel and settles the path, then the shared writer fills the
 * file. A cancelled panel travels as an empty optional and a failure as an exception, and both end
 * as an Outcome.
 */
#include "features/settings/data/settings_export_service.h"

#include "core/database/app_database.h"
#include "core/io/diary_export.h"
#include "core/platform/file_picker.h"
#include "core/utils/app_error.h"

#include <QFileInfo>

namespace velmora {

QString exportTargetPath(const QString& chosen, const std::function<bool(const QString&)>& exists)
{
    // A name that already ends in ".json" is returned without asking exists, so a file at that
    // path remains the target.
    if (chosen.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return chosen;
    QString path = chosen + QStringLiteral(".json");
    // With "diary" chosen and "diary.json" taken, n = 2 tries "diary (2).json", then "diary
    // (3).json". arg works on the suffix alone, so a "%1" in the chosen name stays as typed.
    for (int n = 2; exists(path); ++n)
        path = chosen + QStringLiteral(" (%1).json").arg(n);
    return path;
}

SettingsExportService::SettingsExportService(AppDatabase& database, FilePicker* picker)
    : m_database(database)
    , m_picker(picker)
{
}

QCoro::Task<std::optional<QString>> SettingsExportService::pickTarget()
{
    // Thrown inside the coroutine, so it reaches exportAll at its co_await.
    if (!m_picker)
        throw StateError(QStringLiteral("no save panel"));
    const QStringList extensions{QStringLiteral("json")};
    const std::optional<QString> chosen = co_await m_picker->chooseSaveLocation(
        QStringLiteral("データを保存"), QStringLiteral("velmora_export.json"), extensions);
    if (!chosen)
        co_return std::nullopt;
    co_return exportTargetPath(*chosen, [](const QString& candidate) { return QFileInfo::exists(candidate); });
}

QCoro::Task<SettingsExportService::Outcome> SettingsExportService::exportAll()
{
    try {
        const std::optional<QString> target = co_await pickTarget();
        if (!target)
            co_return Outcome::Cancelled;
        // The same writer as `velmora --export`, so both give the same bytes.
        co_await writeDiaryExport(m_database, *target);
        co_return Outcome::Written;
    } catch (const std::exception&) {
        co_return Outcome::Failed;
    }
}

QString SettingsExportService::messageOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Written:
        return QStringLiteral("データを書き出しました");
    case Outcome::Failed:
        return QStringLiteral("エクスポートに失敗しました");
    // Leaves the switch for the empty string, which callers take as nothing to say.
    case Outcome::Cancelled:
        break;
    }
    return {};
}

} // namespace velmora
