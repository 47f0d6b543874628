#pragma once

#include <QCoroTask>
#include <QObject>
#include <QStringList>

namespace velmora {

class ShareService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // True when the files were handed to a share target.
    [[nodiscard]] virtual QCoro::Task<bool> shareFiles(QStringList paths, QString text) = 0;
};

} // namespace velmora
