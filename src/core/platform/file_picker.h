#pragma once

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <optional>

namespace velmora {

// System open and save panels. Every call answers the chosen absolute path,
// or nothing when the user cancelled.
class FilePicker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> chooseFolder(QString title) = 0;
    // extensions without dots, e.g. {"jpg", "heic"}
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> chooseFile(QString title, QStringList extensions) = 0;
    // The save panel answers the name as the user gave it: adding the
    // extension, and so finding a free name, is the caller's rule.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> chooseSaveLocation(
        QString title, QString suggestedName, QStringList extensions)
        = 0;
};

} // namespace velmora
