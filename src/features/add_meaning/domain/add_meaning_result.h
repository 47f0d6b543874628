#pragma once

#include <QString>
#include <QVariantMap>

namespace velmora {

// What the append editor answers when it added a meaning.
struct AddMeaningResult {
    qint64 photoId = 0;
    qint64 meaningId = 0;
    QString message = QStringLiteral("綴りを追加しました");

    // {photoId, meaningId, message} for QML callers.
    [[nodiscard]] QVariantMap toVariantMap() const
    {
        return {{QStringLiteral("photoId"), photoId}, {QStringLiteral("meaningId"), meaningId},
            {QStringLiteral("message"), message}};
    }
    friend bool operator==(const AddMeaningResult&, const AddMeaningResult&) = default;
};

} // namespace velmora
