#include "platform/qt_file_picker.h"

#include <QCoroSignal>
#include <QFileDialog>
#include <QPointer>

namespace velmora {

namespace {
QString nameFilter(const QStringList& extensions)
{
    QStringList patterns;
    for (const QString& ext : extensions) {
        patterns << QStringLiteral("*.") + ext.toLower();
        if (ext.toLower() != ext.toUpper())
            patterns << QStringLiteral("*.") + ext.toUpper();
    }
    return QStringLiteral("画像 (%1)").arg(patterns.join(QLatin1Char(' ')));
}

QCoro::Task<std::optional<QString>> runDialog(QFileDialog* dialog)
{
    QPointer<QFileDialog> guard(dialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    const auto result = co_await qCoro(dialog, &QFileDialog::finished);
    if (!guard || result != QDialog::Accepted || guard->selectedFiles().isEmpty())
        co_return std::nullopt;
    co_return guard->selectedFiles().first();
}
} // namespace

QCoro::Task<std::optional<QString>> QtFilePicker::chooseFolder(QString title)
{
    auto* dialog = new QFileDialog(nullptr, title);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    co_return co_await runDialog(dialog);
}

QCoro::Task<std::optional<QString>> QtFilePicker::chooseFile(QString title, QStringList extensions)
{
    auto* dialog = new QFileDialog(nullptr, title);
    dialog->setFileMode(QFileDialog::ExistingFile);
    if (!extensions.isEmpty())
        dialog->setNameFilter(nameFilter(extensions));
    co_return co_await runDialog(dialog);
}

QCoro::Task<std::optional<QString>> QtFilePicker::chooseSaveLocation(
    QString title, QString suggestedName, QStringList extensions)
{
    auto* dialog = new QFileDialog(nullptr, title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(suggestedName);
    if (!extensions.isEmpty()) {
        QStringList patterns;
        for (const QString& ext : extensions)
            patterns << QStringLiteral("*.") + ext;
        dialog->setNameFilter(patterns.join(QLatin1Char(' ')));
    }
    co_return co_await runDialog(dialog);
}

} // namespace velmora
