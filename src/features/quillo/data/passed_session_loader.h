#pragma once

#include "features/quillo/domain/quillo_session.h"

#include <QCoroTask>
#include <QString>
#include <optional>

namespace velmora {

class AppDatabase;
struct QuilloRouteArgs;

// The photos of one month the user passed earlier, re-read from their files.
// Records without a file count as missing; the state tells the two empties apart.
[[nodiscard]] QCoro::Task<QuilloSessionState> loadDesktopPassedSession(QuilloRouteArgs args, AppDatabase& db);

} // namespace velmora
