#pragma once

#include <QDateTime>
#include <QString>

namespace velmora {

// A library asset that already has a decision, with its shooting time.
struct DecidedAssetStamp {
    QString assetId;
    QDateTime takenAt;
    bool operator==(const DecidedAssetStamp&) const = default;
};

} // namespace velmora
