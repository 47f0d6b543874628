/*
 * Decides what the session screen shows and what its keys do, as plain functions without state of
 * their own. chooseQuilloView() tests the inputs in a fixed order and takes the first view that
 * fits, then derives the key that tells one shown photo or view from the next. The controller
 * calls it on each rebuild.
 */
#include "features/quillo/presentation/quillo_session_view.h"

#include "features/quillo/application/quillo_session_texts.h"

namespace velmora {

namespace {
QString viewName(QuilloView view)
{
    switch (view) {
    case QuilloView::Loading:
        return QStringLiteral("Loading");
    case QuilloView::Error:
        return QStringLiteral("Error");
    case QuilloView::Scanning:
        return QStringLiteral("Scanning");
    case QuilloView::Closing:
        return QStringLiteral("Closing");
    case QuilloView::AllDone:
        return QStringLiteral("AllDone");
    case QuilloView::Photo:
        return QStringLiteral("Photo");
    }
    return {};
}

// Preparing comes before counting: with a scanCount of 12 it says 12 memories are being prepared,
// and below 1 it leaves the number out. While still counting, 12 gives "12枚見つけました" and 0 gives no
// text.
QString scanningMessage(const QuilloViewInputs& in)
{
    if (in.resolving || in.restoring)
        return in.scanCount < 1 ? QStringLiteral("記憶を見せる準備をしています")
                                : QString::number(in.scanCount) + QStringLiteral("の記憶を見せる準備をしています");
    if (in.scanCount > 0)
        return QString::number(in.scanCount) + QStringLiteral("枚見つけました");
    return {};
}
} // namespace

QuilloViewChoice chooseQuilloView(const QuilloViewInputs& in)
{
    QuilloViewChoice out;
    const bool scanning = in.folderSession && (in.busy || in.restoring);
    // The order of these branches is the rule. An error waits until busy ends, so a new scan shows
    // its progress and not the last failure.
    if (!in.scanError.isEmpty() && !in.busy) {
        out.view = QuilloView::Error;
        out.message = in.scanError;
    } else if (scanning) {
        out.view = QuilloView::Scanning;
        out.spinner = in.resolving || in.restoring;
        out.message = scanningMessage(in);
    } else if ((in.loaderLoading && !in.loaderHasValue) || in.restoring) {
        // Loading shows only while there is no value yet, or during a restore. A reload that still
        // has a value falls through, so the all-done view does not flicker; a failed reload is
        // passed over in the same way.
        out.view = QuilloView::Loading;
    } else if (in.loaderFailed && !in.loaderHasValue) {
        out.view = QuilloView::Error;
        out.message = QString::fromUtf8(quillo_texts::kLoadFailed);
    } else if (!in.folderSession && !in.busy && in.photoCount == 0
        && in.loaderValue.status == QuilloSessionStatus::Empty
        && in.loaderValue.emptyReason == QuilloEmptyReason::NoFolderSelected) {
        // Nothing this screen can show on the desktop (a period session, or
        // passed photos without a month): it closes itself.
        out.view = QuilloView::Closing;
    } else if (in.photoCount == 0 || !in.currentPhoto
        || (in.mode != QuilloMode::Passed && in.allProcessed && !in.holdCurrentPhoto)) {
        // With all photos processed, Auto and Period end here unless the current photo is held.
        // Passed mode goes on showing processed photos until the cursor has no current one.
        out.view = QuilloView::AllDone;
    } else {
        out.view = QuilloView::Photo;
    }

    switch (out.view) {
    case QuilloView::AllDone:
        out.viewKey = QStringLiteral("done:") + quilloModeName(in.mode);
        break;
    case QuilloView::Photo: {
        // currentPhoto is set here, as the branch above takes the empty case. A photo without a
        // key is told apart by its time, to the millisecond.
        const QString key = quilloPhotoKey(in.currentPhoto->photo);
        out.viewKey
            = QStringLiteral("photo:") + (key.isEmpty() ? in.currentPhoto->takenAt.toString(Qt::ISODateWithMs) : key);
        break;
    }
    default:
        // The name alone is the key, so a rising scan count changes the message without restarting
        // the transition.
        out.viewKey = viewName(out.view);
        break;
    }
    return out;
}

QString quilloAllDoneTitle(QuilloMode mode)
{
    switch (mode) {
    case QuilloMode::Period:
        return QStringLiteral("この期間は綴り終えました");
    case QuilloMode::Passed:
        return QStringLiteral("この月は綴り終えました");
    case QuilloMode::Auto:
        break;
    }
    return QStringLiteral("全部綴りました！");
}

// Space moves on: it passes an undecided photo and leaves a reacted one. A
// passed or written photo stays where it is.
QuilloKeyAction quilloSpaceAction(QuilloPhotoDecision decision)
{
    switch (decision) {
    case QuilloPhotoDecision::Undecided:
        return QuilloKeyAction::Pass;
    case QuilloPhotoDecision::Reacted:
        return QuilloKeyAction::Advance;
    case QuilloPhotoDecision::Passed:
    case QuilloPhotoDecision::Written:
        break;
    }
    return QuilloKeyAction::None;
}

// Enter writes, except on a photo that already has its words.
QuilloKeyAction quilloEnterAction(QuilloPhotoDecision decision)
{
    return decision == QuilloPhotoDecision::Written ? QuilloKeyAction::None : QuilloKeyAction::OpenEditor;
}

} // namespace velmora
