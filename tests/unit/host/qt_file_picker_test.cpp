#include "app/app_ui.h"
#include "platform/qt_file_picker.h"
#include "support/temp_files.h"
#include "support/test_async.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// Counts how often the caller is resumed and keeps the last answer.
struct Caller {
    int resumed = 0;
    std::optional<QString> answer;
};

QCoro::Task<> callAndCount(QCoro::Task<std::optional<QString>> task, Caller* caller)
{
    caller->answer = co_await std::move(task);
    ++caller->resumed;
}

QFileDialog* visibleDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

QFileDialog* waitForDialog(int timeoutMs = 5000)
{
    (void)QTest::qWaitFor([] { return visibleDialog() != nullptr; }, timeoutMs);
    return visibleDialog();
}

std::unique_ptr<QtFilePicker> qtDialogPicker()
{
    return std::make_unique<QtFilePicker>(nullptr, QDBusConnection(QStringLiteral("velmora-no-portal")));
}

struct WayOut {
    const char* name;
    std::function<void(QFileDialog*, const QString& chosen)> act;
    bool answers;
};

const std::vector<WayOut>& waysOut()
{
    static const std::vector<WayOut> ways{
        {"choose",
            [](QFileDialog* d, const QString& chosen) {
                d->selectFile(chosen);
                static_cast<QDialog*>(d)->accept();
            },
            true},
        {"cancel button",
            [](QFileDialog* d, const QString&) {
                auto* box = d->findChild<QDialogButtonBox*>();
                ASSERT_NE(box, nullptr);
                box->button(QDialogButtonBox::Cancel)->click();
            },
            false},
        {"escape key", [](QFileDialog* d, const QString&) { QTest::keyClick(d, Qt::Key_Escape); }, false},
        {"window closed", [](QFileDialog* d, const QString&) { d->close(); }, false},
    };
    return ways;
}

} // namespace

// Every way out of the real dialog resumes the caller exactly once, with the
// chosen path or with nothing, and the dialog does not outlive the answer.
TEST(QtFilePicker, EveryWayOutOfTheFolderDialogResumesTheCallerOnce)
{
    QTemporaryDir root;
    const QString chosen = root.filePath(QStringLiteral("旅行 2024"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    auto picker = qtDialogPicker();
    for (const WayOut& way : waysOut()) {
        SCOPED_TRACE(way.name);
        Caller caller;
        auto run = callAndCount(picker->chooseFolder(QStringLiteral("フォルダを選択")), &caller);
        QPointer<QFileDialog> dialog = waitForDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("フォルダを選択"));
        dialog->setDirectory(root.path());
        way.act(dialog, chosen);
        QTest::qWait(300);
        EXPECT_EQ(caller.resumed, 1);
        if (way.answers)
            EXPECT_EQ(caller.answer.value_or(QString()), chosen);
        else
            EXPECT_FALSE(caller.answer.has_value());
        EXPECT_TRUE(dialog.isNull());
    }
}

TEST(QtFilePicker, FileAndSaveDialogsAnswerTheChosenPath)
{
    QTemporaryDir root;
    const QString photo = writeFile(root.filePath(QStringLiteral("海.jpg")));
    auto picker = qtDialogPicker();

    Caller opened;
    auto open = callAndCount(picker->chooseFile(QStringLiteral("写真を選択"), {QStringLiteral("jpg")}), &opened);
    QFileDialog* dialog = waitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    dialog->setDirectory(root.path());
    dialog->selectFile(photo);
    static_cast<QDialog*>(dialog)->accept();
    QTest::qWait(200);
    EXPECT_EQ(opened.resumed, 1);
    EXPECT_EQ(opened.answer.value_or(QString()), photo);

    Caller saved;
    auto save = callAndCount(picker->chooseSaveLocation(
                                 QStringLiteral("書き出し"), QStringLiteral("velmora.json"), {QStringLiteral("json")}),
        &saved);
    dialog = waitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    dialog->setDirectory(root.path());
    dialog->selectFile(root.filePath(QStringLiteral("velmora.json")));
    static_cast<QDialog*>(dialog)->accept();
    QTest::qWait(200);
    EXPECT_EQ(saved.resumed, 1);
    EXPECT_EQ(saved.answer.value_or(QString()), root.filePath(QStringLiteral("velmora.json")));
}

// The fallback dialog speaks the interface's language, not the toolkit's English.
TEST(QtFilePicker, OwnDialogIsInJapanese)
{
    ASSERT_EQ(AppUi::installJapanese(), 2) << "Qt's Japanese translations are not installed";
    auto picker = qtDialogPicker();
    Caller caller;
    auto run = callAndCount(picker->chooseFolder(QStringLiteral("フォルダを選択")), &caller);
    QFileDialog* dialog = waitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->labelText(QFileDialog::LookIn), QStringLiteral("Look in:"));
    const auto* box = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* button : box->buttons())
        EXPECT_FALSE(
            button->text().contains(QLatin1String("Cancel")) || button->text().contains(QLatin1String("Choose")))
            << qPrintable(button->text());
    dialog->reject();
    QTest::qWait(200);
    EXPECT_EQ(caller.resumed, 1);
}
