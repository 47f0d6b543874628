#pragma once

#include "core/navigation/route_matching.h"

namespace velmora {

// The app's routes: which page each location shows.
[[nodiscard]] const RouteTable& appRoutes();
[[nodiscard]] const QList<RouteDefinition>& routeTable();
[[nodiscard]] RouteMatch matchLocation(const QString& location, bool developerRoutes = false);

} // namespace velmora
