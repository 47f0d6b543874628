#pragma once

#include "core/navigation/quillo_mode.h"
#include "core/photo/new_photo_data.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace velmora {

// One photo of a session; takenAt orders the session and dates new rows and pass records.
struct UnprocessedPhoto {
    NewPhotoData photo;
    QDateTime takenAt;
    friend bool operator==(const UnprocessedPhoto&, const UnprocessedPhoto&) = default;
};

enum class QuilloSessionStatus { Ready, Empty };
enum class QuilloEmptyReason { NoFolderSelected, NoAvailablePhotos, MissingFiles };

// What a session loader answers. Starts empty with no folder selected.
struct QuilloSessionState {
    QList<UnprocessedPhoto> photos;
    QuilloSessionStatus status = QuilloSessionStatus::Empty;
    std::optional<QuilloEmptyReason> emptyReason = QuilloEmptyReason::NoFolderSelected;
    friend bool operator==(const QuilloSessionState&, const QuilloSessionState&) = default;
};

enum class QuilloPhotoDecision { Undecided, Passed, Reacted, Written };

// The stored mood facts of one photo.
struct QuilloMoodState {
    QString moodKey;
    bool writtenHasMood = false;
    friend bool operator==(const QuilloMoodState&, const QuilloMoodState&) = default;
};

// Decisions already stored for a session's photos, by photo key.
struct QuilloDecisionKeys {
    QSet<QString> passedKeys;
    QSet<QString> reactedKeys;
    QSet<QString> writtenKeys;
    friend bool operator==(const QuilloDecisionKeys&, const QuilloDecisionKeys&) = default;
};

// The asset identifier when present and non-empty, else the local path, else "".
[[nodiscard]] QString quilloPhotoKey(const NewPhotoData& photo);

} // namespace velmora

// Moved by memcpy when a list grows, like the photo data it holds.
Q_DECLARE_TYPEINFO(velmora::UnprocessedPhoto, Q_RELOCATABLE_TYPE);
