#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// What the append editor answers when it added a meaning. QML reads it as an
// `addMeaningResult` value.
struct AddMeaningResult {
    Q_GADGET
    QML_VALUE_TYPE(addMeaningResult)
    Q_PROPERTY(qint64 photoId MEMBER photoId)
    Q_PROPERTY(qint64 meaningId MEMBER meaningId)
    Q_PROPERTY(QString message MEMBER message)

public:
    qint64 photoId = 0;
    qint64 meaningId = 0;
    QString message = QStringLiteral("綴りを追加しました");

    friend bool operator==(const AddMeaningResult&, const AddMeaningResult&) = default;
};

} // namespace velmora
