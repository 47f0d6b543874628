#pragma once

#include "core/platform/file_picker.h"
#include "platform/portal_file_chooser.h"

#include <QPointer>
#include <QWindow>

namespace velmora {

// The desktop's file chooser through its portal where one answers on
// `portalBus`, else Qt's own dialogs (in the interface's language).
class QtFilePicker : public FilePicker {
    Q_OBJECT
public:
    // Dialogs open over `window`.
    QtFilePicker(QWindow* window, QDBusConnection portalBus, QObject* parent = nullptr);
    QCoro::Task<std::optional<QString>> chooseFolder(QString title) override;
    QCoro::Task<std::optional<QString>> chooseFile(QString title, QStringList extensions) override;
    QCoro::Task<std::optional<QString>> chooseSaveLocation(
        QString title, QString suggestedName, QStringList extensions) override;

private:
    QPointer<QWindow> m_window;
    PortalFileChooser m_portal;
};

} // namespace velmora
