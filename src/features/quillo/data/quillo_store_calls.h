#pragma once

#include <QCoroTask>
#include <QSet>
#include <QString>
#include <optional>

namespace velmora {

class AppDatabase;

// Thin reads and writes the session and period screens need, each one store call.
[[nodiscard]] QCoro::Task<QSet<QString>> fetchRegisteredLocalPaths(AppDatabase& db);
[[nodiscard]] QCoro::Task<QSet<QString>> fetchPassedLocalPaths(AppDatabase& db);
// The folder scanned last on this computer, if any.
[[nodiscard]] QCoro::Task<std::optional<QString>> fetchLastFolderPath(AppDatabase& db);
[[nodiscard]] QCoro::Task<> saveLastFolderPath(AppDatabase& db, QString path);
[[nodiscard]] QCoro::Task<> markMonthVisited(AppDatabase& db, int year, int month);
// Photos with at least one meaning: the number the saved-memory card counts.
[[nodiscard]] QCoro::Task<int> fetchSavedMemoryCount(AppDatabase& db);

} // namespace velmora
