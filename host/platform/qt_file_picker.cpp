#include "platform/qt_file_picker.h"

#include <QCoroSignal>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

namespace velmora {

namespace {
QString nameFilter(const QString& label, const QStringList& extensions)
{
    QStringList patterns;
    for (const QString& ext : extensions) {
        patterns << QStringLiteral("*.") + ext.toLower();
        if (ext.toLower() != ext.toUpper())
            patterns << QStringLiteral("*.") + ext.toUpper();
    }
    return QStringLiteral("%1 (%2)").arg(label, patterns.join(QLatin1Char(' ')));
}

// Where photos usually are: the pictures folder, else home.
QString startFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

std::optional<QString> answerOf(const PortalFileChooser::Answer& answer)
{
    if (answer.outcome == PortalFileChooser::Outcome::Chosen)
        return answer.path;
    return std::nullopt;
}

// The dialog stays ours until it has answered: awaiting a signal resumes through
// the event loop, and a dialog deleted on close would take that resumption with it.
QCoro::Task<std::optional<QString>> runDialog(std::unique_ptr<QFileDialog> dialog, QPointer<QWindow> over)
{
    dialog->setWindowModality(Qt::ApplicationModal);
    if (over) {
        dialog->winId();
        if (QWindow* handle = dialog->windowHandle())
            handle->setTransientParent(over);
    }
    dialog->open();
    const auto result = co_await qCoro(dialog.get(), &QDialog::finished);
    std::optional<QString> answer;
    if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        answer = dialog->selectedFiles().constFirst();
    dialog.release()->deleteLater();
    co_return answer;
}
} // namespace

QtFilePicker::QtFilePicker(QWindow* window, QDBusConnection portalBus, QObject* parent)
    : FilePicker(parent)
    , m_window(window)
    , m_portal(std::move(portalBus))
{
}

QCoro::Task<std::optional<QString>> QtFilePicker::chooseFolder(QString title)
{
    const auto viaPortal = co_await m_portal.openFolder(m_window, title);
    if (viaPortal.outcome != PortalFileChooser::Outcome::Unavailable)
        co_return answerOf(viaPortal);
    auto dialog = std::make_unique<QFileDialog>(nullptr, title, startFolder());
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    co_return co_await runDialog(std::move(dialog), m_window);
}

QCoro::Task<std::optional<QString>> QtFilePicker::chooseFile(QString title, QStringList extensions)
{
    const auto viaPortal = co_await m_portal.openFile(m_window, title, extensions);
    if (viaPortal.outcome != PortalFileChooser::Outcome::Unavailable)
        co_return answerOf(viaPortal);
    auto dialog = std::make_unique<QFileDialog>(nullptr, title, startFolder());
    dialog->setFileMode(QFileDialog::ExistingFile);
    if (!extensions.isEmpty())
        dialog->setNameFilter(nameFilter(QStringLiteral("画像"), extensions));
    co_return co_await runDialog(std::move(dialog), m_window);
}

QCoro::Task<std::optional<QString>> QtFilePicker::chooseSaveLocation(
    QString title, QString suggestedName, QStringList extensions)
{
    const auto viaPortal = co_await m_portal.saveFile(m_window, title, suggestedName, extensions);
    if (viaPortal.outcome != PortalFileChooser::Outcome::Unavailable)
        co_return answerOf(viaPortal);
    auto dialog = std::make_unique<QFileDialog>(nullptr, title, QDir::homePath());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(suggestedName);
    // No default suffix: the dialog would add it, then ask to replace the file
    // of that name, and the caller's rule for a name without its extension (a
    // free "name (2).ext" beside a taken one) would never see what was typed.
    // A name typed whole is still confirmed before it is replaced.
    if (!extensions.isEmpty())
        dialog->setNameFilter(nameFilter(extensions.join(QLatin1Char('/')).toUpper(), extensions));
    co_return co_await runDialog(std::move(dialog), m_window);
}

} // namespace velmora
