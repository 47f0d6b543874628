#pragma once

#include "core/navigation/quillo_mode.h"
#include "features/quillo/domain/quillo_session.h"

#include <QString>
#include <optional>

namespace velmora {

// What a writing-session screen shows. QuilloSessionController::View mirrors
// these values for QML.
enum class QuilloView { Loading, Error, Scanning, Closing, AllDone, Photo };

// Everything the choice of view depends on; nothing else is read.
struct QuilloViewInputs {
    bool folderSession = false; // the screen was opened on a folder
    bool busy = false;
    bool restoring = false;
    bool resolving = false;
    int scanCount = 0;
    QString scanError;
    // The passed-session loader.
    bool loaderLoading = true;
    bool loaderFailed = false;
    bool loaderHasValue = false;
    QuilloSessionState loaderValue;
    QuilloMode mode = QuilloMode::Auto;
    int photoCount = 0;
    bool allProcessed = false;
    std::optional<UnprocessedPhoto> currentPhoto;
    // The current photo stays while its reaction's stamp lands, and while the
    // user looks back at it from the all-done view.
    bool holdCurrentPhoto = false;
};

struct QuilloViewChoice {
    QuilloView view = QuilloView::Loading;
    QString message;
    bool spinner = false;
    // Changes whenever another photo or view is shown.
    QString viewKey;
    friend bool operator==(const QuilloViewChoice&, const QuilloViewChoice&) = default;
};

[[nodiscard]] QuilloViewChoice chooseQuilloView(const QuilloViewInputs& in);

// The all-done title for the session's mode.
[[nodiscard]] QString quilloAllDoneTitle(QuilloMode mode);

// What a key does on the photo view, by the current photo's decision.
enum class QuilloKeyAction { None, Pass, Advance, OpenEditor };
[[nodiscard]] QuilloKeyAction quilloSpaceAction(QuilloPhotoDecision decision);
[[nodiscard]] QuilloKeyAction quilloEnterAction(QuilloPhotoDecision decision);

} // namespace velmora
