#pragma once

#include "core/platform/file_picker.h"

namespace velmora {

// Qt's file dialogs; the desktop portal is used where one runs.
class QtFilePicker : public FilePicker {
    Q_OBJECT
public:
    using FilePicker::FilePicker;
    QCoro::Task<std::optional<QString>> chooseFolder(QString title) override;
    QCoro::Task<std::optional<QString>> chooseFile(QString title, QStringList extensions) override;
    QCoro::Task<std::optional<QString>> chooseSaveLocation(
        QString title, QString suggestedName, QStringList extensions) override;
};

} // namespace velmora
