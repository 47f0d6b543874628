/*
 * Opens the picker's real Qt dialogs, acts on them as a user would and checks what the awaiting
 * caller gets back. Each test starts a coroutine that runs until the dialog is up, finds that
 * dialog among the application's top-level widgets, acts on it and lets the event loop run so the
 * coroutine can resume. The coroutines write their results through plain pointers, so the target
 * has to stay alive until the dialog has been answered. One test puts the export service on top of
 * the picker to see which file the export ends up writing.
 */
#include "app/app_ui.h"
#include "core/database/app_database.h"
#include "features/settings/data/settings_export_service.h"
#include "platform/qt_file_picker.h"
#include "support/temp_files.h"
#include "support/test_async.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// Counts how often the caller is resumed and keeps the last answer.
struct Caller {
    // Kept apart from the answer because an empty answer after a cancel looks the same as never
    // having been resumed.
    int resumed = 0;
    std::optional<QString> answer;
};

// The task is taken by value so that it lives in this coroutine's frame while suspended. The count
// goes up after the answer is stored, so resumed == 1 means the answer can be read.
QCoro::Task<> callAndCount(QCoro::Task<std::optional<QString>> task, Caller* caller)
{
    caller->answer = co_await std::move(task);
    ++caller->resumed;
}

QFileDialog* shownFileDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // A dialog that was closed but not yet deleted can still be in the list; the visibility
        // check passes over it.
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// The result of the wait is dropped because the second lookup tells the same: after a timeout the
// caller gets null and has to check for it.
QFileDialog* waitForDialog(int timeoutMs = 5000)
{
    (void)QTest::qWaitFor([] { return shownFileDialog() != nullptr; }, timeoutMs);
    return shownFileDialog();
}

// No bus connection was ever opened under this name, so the object is a disconnected one. The
// picker then has no portal to call and falls back to its own QFileDialog, which the test can
// reach.
std::unique_ptr<QtFilePicker> qtDialogPicker()
{
    return std::make_unique<QtFilePicker>(nullptr, QDBusConnection(QStringLiteral("velmora-no-portal")));
}

struct WayOut {
    const char* name;
    std::function<void(QFileDialog*, const QString& chosen)> act;
    // True when this way out must yield the chosen path, false when the caller must be resumed
    // with nothing.
    bool answers;
};

const std::vector<WayOut>& waysOut()
{
    static const std::vector<WayOut> ways{
        {"choose",
            [](QFileDialog* d, const QString& chosen) {
                d->selectFile(chosen);
                // QFileDialog makes accept() protected while QDialog has it public. The cast only
                // gets past the access check; the call is virtual, so QFileDialog's own version
                // still runs.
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

// The outcome stays empty until the export has finished, so has_value() serves as the sign that it
// is done.
QCoro::Task<> exportInto(SettingsExportService* service, std::optional<SettingsExportService::Outcome>* outcome)
{
    *outcome = co_await service->exportAll();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers every "replace it?" box the dialog opens with `button`, and counts them.
class ReplaceQuestions : public QObject {
public:
    // Accepting a save dialog on an existing name blocks inside the message box's own event loop,
    // so the test's next line cannot answer it. A timer still fires in that loop and can press the
    // button.
    explicit ReplaceQuestions(QMessageBox::StandardButton button)
    {
        connect(&m_timer, &QTimer::timeout, this, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A box without the wanted button is some other message; it is neither counted nor
            // pressed.
            if (!box || !box->isVisible() || !box->button(button))
                return;
            ++asked;
            box->button(button)->click();
        });
        m_timer.start(50);
    }
    int asked = 0;

private:
    QTimer m_timer;
};

} // namespace

// A name typed without ".json" beside a backup.json: the fallback dialog
// neither adds the extension nor asks to replace that file, so the export's
// rule picks "backup (2).json" and the old backup stays as it was. A name
// typed whole is still confirmed before the file of that name is replaced.
TEST(QtFilePicker, SaveDialogLeavesANameWithoutItsExtensionToTheNameRule)
{
    QTemporaryDir root;
    const QString old = writeFile(root.filePath(QStringLiteral("backup.json")), QByteArray("old backup"));
    AppDatabase db(root.filePath(QStringLiteral("velmora.sqlite")));
    auto picker = qtDialogPicker();
    SettingsExportService service(db, picker.get());

    {
        // Were the dialog to ask, the user would say yes.
        ReplaceQuestions replace(QMessageBox::Yes);
        std::optional<SettingsExportService::Outcome> outcome;
        auto run = exportInto(&service, &outcome);
        QFileDialog* dialog = waitForDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(root.path());
        dialog->selectFile(QStringLiteral("backup"));
        static_cast<QDialog*>(dialog)->accept();
        // The dialog closes before the file is written, so the wait is for the outcome and not for
        // the dialog.
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 10000));
        EXPECT_EQ(*outcome, SettingsExportService::Outcome::Written);
        EXPECT_EQ(replace.asked, 0);
        EXPECT_EQ(fileBytes(old), QByteArray("old backup"));
        // The first three bytes are the UTF-8 byte order mark, and the bracket after them opens a
        // JSON array.
        EXPECT_TRUE(fileBytes(root.filePath(QStringLiteral("backup (2).json"))).startsWith("\xEF\xBB\xBF["));
    }

    // The answerer that says yes ended with the block above, so it cannot press a button in this
    // second question.
    ReplaceQuestions keep(QMessageBox::No);
    Caller caller;
    auto ask = callAndCount(
        picker->chooseSaveLocation(QStringLiteral("データを保存"), QStringLiteral("x.json"), {QStringLiteral("json")}),
        &caller);
    QFileDialog* dialog = waitForDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(root.path());
    dialog->selectFile(QStringLiteral("backup.json"));
    static_cast<QDialog*>(dialog)->accept();
    // The No has been pressed by the time accept() returns, and the file dialog is still up behind
    // it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return keep.asked > 0; }, 5000));
    EXPECT_EQ(caller.resumed, 0) << "a declined replace leaves the dialog open";
    // Giving up after the declined replace is what finally resumes the caller, once and with no
    // path.
    dialog->reject();
    QTest::qWait(200);
    EXPECT_EQ(caller.resumed, 1);
    EXPECT_FALSE(caller.answer.has_value());
    EXPECT_EQ(fileBytes(old), QByteArray("old backup"));
}

// Every way out of the real dialog resumes the caller exactly once, with the
// chosen path or with nothing, and the dialog does not outlive the answer.
TEST(QtFilePicker, EveryWayOutOfTheFolderDialogResumesTheCallerOnce)
{
    QTemporaryDir root;
    const QString chosen = root.filePath(QStringLiteral("旅行 2024"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    auto picker = qtDialogPicker();
    // One picker serves all the rounds, so anything left over from one way out would show in the
    // next.
    for (const WayOut& way : waysOut()) {
        SCOPED_TRACE(way.name);
        Caller caller;
        auto run = callAndCount(picker->chooseFolder(QStringLiteral("フォルダを選択")), &caller);
        // QPointer turns null when the dialog is destroyed, which the last check of the round
        // reads. A raw pointer would be left dangling.
        QPointer<QFileDialog> dialog = waitForDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("フォルダを選択"));
        dialog->setDirectory(root.path());
        way.act(dialog, chosen);
        // A fixed wait, not one that ends at the first resume, so that a second resume would have
        // time to show in the count.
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
    // The first dialog has been answered and is no longer visible, so the lookup can only return
    // the new one.
    dialog = waitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    dialog->setDirectory(root.path());
    // No file of this name exists in the fresh folder, so no replace question comes up and none
    // has to be answered.
    dialog->selectFile(root.filePath(QStringLiteral("velmora.json")));
    static_cast<QDialog*>(dialog)->accept();
    QTest::qWait(200);
    EXPECT_EQ(saved.resumed, 1);
    EXPECT_EQ(saved.answer.value_or(QString()), root.filePath(QStringLiteral("velmora.json")));
}

// The fallback dialog speaks the interface's language, not the toolkit's English.
TEST(QtFilePicker, OwnDialogIsInJapanese)
{
    // Checked before any dialog is opened: with another result the test stops here, and the label
    // checks below never run on an untranslated dialog.
    ASSERT_EQ(AppUi::installJapanese(), 2) << "Qt's Japanese translations are not installed";
    auto picker = qtDialogPicker();
    Caller caller;
    auto run = callAndCount(picker->chooseFolder(QStringLiteral("フォルダを選択")), &caller);
    QFileDialog* dialog = waitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->labelText(QFileDialog::LookIn), QStringLiteral("Look in:"));
    const auto* box = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* button : box->buttons()) {
        // Button texts can carry a shortcut marker such as "&Choose", so the English word is
        // searched for inside the text and not compared whole.
        EXPECT_FALSE(
            button->text().contains(QLatin1String("Cancel")) || button->text().contains(QLatin1String("Choose")))
            << qPrintable(button->text());
    }
    // The waiting coroutine points at the local caller, so the dialog is ended and the resume
    // awaited before the test returns.
    dialog->reject();
    QTest::qWait(200);
    EXPECT_EQ(caller.resumed, 1);
}
