#pragma once

#include <QString>
#include <optional>

#include "core/database/store_refusal.h"

namespace velmora {

// What the user is told when the store cannot be used: what happened, that
// the file was left as it is, where it is, and what to do.
struct StoreProblemText {
    QString title;
    QString body;
};

// `reason` is empty for a failure other than a refused file (no access, a full
// disk); `detail` is the technical reason, in the library's words, so it comes
// last, after what the user can read and do; `upgrading` says the failure
// came while an older file was being brought up to date.
[[nodiscard]] StoreProblemText storeProblemText(
    std::optional<StoreRefusal::Reason> reason, const QString& path, const QString& detail, bool upgrading = false);

} // namespace velmora
