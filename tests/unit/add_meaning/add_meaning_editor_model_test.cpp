/*
 * Tests the editor model with its save and append notifiers, first over a fake repository and
 * finally over a real database that refuses writes. The fake records each call and then waits on a
 * gate, which lets a test hold a save or a mood lookup open while it acts on the editor. The
 * notifiers belong to the fixture and outlive the editors, so a running save or an old failure is
 * visible to the next editor. Results are read from the editor's signals, the draft and the
 * notifier's status.
 */
#include "core/database/app_database.h"
#include "features/add_meaning/application/add_meaning_save_notifiers.h"
#include "features/add_meaning/data/add_meaning_repository.h"
#include "features/add_meaning/domain/add_meaning_errors.h"
#include "features/add_meaning/presentation/add_meaning_editor_model.h"
#include "support/test_async.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Opens when the test says so; store calls wait on it.
class Gate : public QObject {
    Q_OBJECT
public:
    // Open from the start, so tests that don't care about timing never suspend in the fake.
    bool open = true;
    // Only wakes the calls already waiting; the flag is left alone, so the caller sets open first
    // if later calls are to pass.
    void release() { Q_EMIT opened(); }
Q_SIGNALS:
    void opened();
};

// Both writing calls record their arguments before they wait, so a held call already counts. A set
// fail runs only after the gate has opened, which makes the failure arrive as late as a success
// would.
class FakeRepository : public AddMeaningRepository {
public:
    struct Call {
        QString body;
        QString mood;
        NewPhotoData photo;
        qint64 photoId = 0;
    };
    QList<Call> calls;
    Gate gate;
    void release()
    {
        // The flag goes first because emitting can resume code that calls the store again; with
        // the gate still marked closed, that call would wait for a signal already past.
        gate.open = true;
        gate.release();
    }
    std::function<void()> fail; // throws, when set
    QString storedMood;
    Gate moodGate;

    QCoro::Task<> saveNewMemory(QString body, QString mood, NewPhotoData photo) override
    {
        // A photoId of 0 marks a new memory; an append records the real id and leaves the photo at
        // its default.
        calls.append({body, mood, photo, 0});
        co_await wait(gate);
        if (fail)
            fail();
    }
    QCoro::Task<qint64> addMeaningToExisting(QString body, QString mood, qint64 photoId) override
    {
        calls.append({body, mood, {}, photoId});
        co_await wait(gate);
        if (fail)
            fail();
        // An arbitrary id that the append result has to carry back as meaningId.
        co_return 77;
    }
    QCoro::Task<QString> findCurrentReactionMood(qint64) override
    {
        co_await wait(moodGate);
        co_return storedMood;
    }

private:
    static QCoro::Task<> wait(Gate& gate)
    {
        // Checked before waiting because signals are not remembered: a call arriving after the
        // release would otherwise hang.
        if (gate.open)
            co_return;
        auto opened = qCoro(&gate, &Gate::opened);
        co_await opened;
    }
};

class EditorModelTest : public ::testing::Test {
protected:
    // Replaces the current editor. Properties and notifiers are in place before start(), and the
    // append editor's mood lookup already waits on moodGate when this returns.
    void makeEditor(bool append)
    {
        model = std::make_unique<AddMeaningEditorModel>();
        model->setProperty("append", append);
        model->setProperty("photoId", qint64(5));
        model->setProperty("photo", QVariant::fromValue(photo()));
        model->setSaveNotifier(&saveNotifier);
        model->setAppendNotifier(&appendNotifier);
        model->start();
    }
    // No asset identifier and no title: they must stay absent, not turn into "".
    static NewPhotoData photo()
    {
        NewPhotoData p;
        p.localPath = QStringLiteral("/p/a.jpg");
        p.takenAt = QDateTime(QDate(2023, 8, 1), QTime(9, 30));
        p.width = 40;
        p.height = 30;
        return p;
    }
    static void settle()
    {
        // Several rounds, since one resumed coroutine may queue work for the next. This does not
        // wait for time to pass, so it suits only the fake repository.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // Declaration order matters: the notifiers are built on the repository, and the model,
    // declared last, is destroyed before everything it uses.
    FakeRepository repository;
    AddMeaningSaveNotifier saveNotifier{repository};
    AddMeaningAppendNotifier appendNotifier{repository};
    std::unique_ptr<AddMeaningEditorModel> model;
};

TEST_F(EditorModelTest, RepeatedRequestsWhileSavingSaveOnce)
{
    for (const bool append : {false, true}) {
        // The repository lives through both rounds, so the calls of the first must not count in
        // the second.
        repository.calls.clear();
        // release() left the gate open in the previous round; it is closed again so that the save
        // is still running when the repeated requests come.
        repository.gate.open = false;
        makeEditor(append);
        QSignalSpy savedMemory(model.get(), &AddMeaningEditorModel::savedMemory);
        QSignalSpy savedMeaning(model.get(), &AddMeaningEditorModel::savedMeaning);
        // The surrounding blanks and the newline are there to be trimmed: the store must receive
        // just "海".
        model->draft()->onBodyChanged(QStringLiteral(" 海 \n"));
        model->requestSave();
        EXPECT_TRUE(model->saving());
        model->requestSave();
        model->requestSave();
        // Another editor of the same kind waits for the running save too.
        AddMeaningEditorModel other;
        other.setProperty("append", append);
        other.setSaveNotifier(&saveNotifier);
        other.setAppendNotifier(&appendNotifier);
        other.start();
        other.draft()->onBodyChanged(QStringLiteral("空"));
        // This editor has saved nothing itself; it reports saving because it shares the notifier
        // with the running one. Its own request is dropped, so "空" never reaches the store.
        EXPECT_TRUE(other.saving());
        other.requestSave();
        repository.release();
        settle();
        EXPECT_EQ(repository.calls.size(), 1);
        // Summing both signals rules out a second result as well as one of the wrong kind.
        ASSERT_EQ(savedMemory.count() + savedMeaning.count(), 1);
        EXPECT_FALSE(model->saving());
        EXPECT_EQ(repository.calls[0].body, QStringLiteral("海"));
        if (append) {
            EXPECT_EQ(repository.calls[0].photoId, 5);
            ASSERT_EQ(savedMeaning.count(), 1);
            EXPECT_EQ(savedMeaning[0][0].value<AddMeaningResult>(),
                (AddMeaningResult{.photoId = 5, .meaningId = 77, .message = QStringLiteral("綴りを追加しました")}));
        } else {
            EXPECT_EQ(repository.calls[0].photo, photo());
            EXPECT_EQ(savedMemory.count(), 1);
        }
    }
}

TEST_F(EditorModelTest, TooLongABodyIsShownAndNothingIsSaved)
{
    makeEditor(false);
    QSignalSpy started(model.get(), &AddMeaningEditorModel::saveStarted);
    // One character over the limit of 5000 named in the message.
    model->draft()->onBodyChanged(QString(5001, QLatin1Char('a')));
    model->requestSave();
    // No save began at all, so the refusal came from the draft's check and not from the store.
    EXPECT_EQ(started.count(), 0);
    EXPECT_TRUE(repository.calls.isEmpty());
    EXPECT_EQ(model->draft()->bodyError(), QStringLiteral("5000文字以内で入力してください"));
}

TEST_F(EditorModelTest, FailuresAreReportedWithTheirMessageAndKeepTheDraft)
{
    // The name only labels a failed check in the output.
    struct Case {
        const char* name;
        std::function<void()> fail;
        QString message;
    };
    // The store's own error has its own message, while any other exception gets the general one;
    // "boom" is not shown to the user.
    const std::vector<Case> cases = {
        {"store failure", [] { throw MemoryPersistenceError(); },
            QStringLiteral("記憶の保存に失敗しました。もう一度お試しください。")},
        {"anything else", [] { throw std::runtime_error("boom"); },
            QStringLiteral("エラーが発生しました。時間を置いて再度お試しください。")},
    };
    for (const Case& c : cases) {
        repository.fail = c.fail;
        // The second case uses the notifier that the first left in Failed, so it also shows that a
        // failure does not block the next save.
        makeEditor(false);
        QSignalSpy failed(model.get(), &AddMeaningEditorModel::saveFailed);
        QSignalSpy saved(model.get(), &AddMeaningEditorModel::savedMemory);
        model->draft()->selectMood(QStringLiteral("tear"));
        model->draft()->onBodyChanged(QStringLiteral("言葉"));
        model->requestSave();
        settle();
        ASSERT_EQ(failed.count(), 1) << c.name;
        EXPECT_EQ(failed[0][0].toString(), c.message) << c.name;
        EXPECT_EQ(saved.count(), 0) << c.name;
        EXPECT_EQ(saveNotifier.status(), AddMeaningSaveState::Status::Failed) << c.name;
        // The text and the mood must survive, so that the user can try again without retyping.
        EXPECT_EQ(model->draft()->text(), QStringLiteral("言葉")) << c.name;
        EXPECT_EQ(model->draft()->selectedMood(), QStringLiteral("tear")) << c.name;
        EXPECT_FALSE(model->saving()) << c.name;
    }
}

TEST_F(EditorModelTest, AppendEditorAdoptsTheStoredMoodUnlessOneWasChosen)
{
    repository.storedMood = QStringLiteral("calm");
    for (const bool choose : {false, true}) {
        // Closed before the editor starts, so the choice below is made while the stored mood is
        // still on its way.
        repository.moodGate.open = false;
        makeEditor(true);
        if (choose)
            model->draft()->selectMood(QStringLiteral("funny"));
        repository.moodGate.open = true;
        repository.moodGate.release();
        settle();
        // With nothing chosen, the late answer "calm" is adopted; with "funny" chosen first, the
        // same answer must not replace it.
        EXPECT_EQ(model->draft()->selectedMood(), choose ? QStringLiteral("funny") : QStringLiteral("calm"));
    }
    // The save editor starts with the mood it was given and asks the store nothing.
    repository.moodGate.open = true;
    model = std::make_unique<AddMeaningEditorModel>();
    // The store would still answer "calm" and its gate is open, so a lookup by mistake would show
    // up as the wrong mood.
    model->setProperty("initialMood", QStringLiteral("like"));
    model->setSaveNotifier(&saveNotifier);
    model->start();
    settle();
    EXPECT_EQ(model->draft()->selectedMood(), QStringLiteral("like"));
}

TEST_F(EditorModelTest, AClosedEditorIgnoresTheLateAnswer)
{
    repository.gate.open = false;
    makeEditor(false);
    model->draft()->onBodyChanged(QStringLiteral("x"));
    model->requestSave();
    // Destroys the editor while its save is held at the gate, so the answer comes when nobody is
    // left to receive it.
    model.reset();
    repository.release();
    settle();
    // The save belongs to the notifier and completes without the editor.
    EXPECT_EQ(saveNotifier.status(), AddMeaningSaveState::Status::Done);
}

// The real repository over a store that refuses writes: the store's own error
// reaches the user as the editor's message, and the words stay.
TEST(EditorModelStoreTest, AStoreThatRefusesTheWriteShowsTheSaveMessage)
{
    // Declared before the database, so the folder is removed only after the database is gone.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    AppDatabase db(dir.filePath(QStringLiteral("velmora.sqlite")));
    velmora::testing::await(db.run([](SqlConnection& c) {
        c.execute(QStringLiteral("INSERT INTO photos (client_photo_id, local_path) VALUES ('c1', '/p/a.jpg')"));
        // Set after the insert, which it would otherwise refuse too. SQLite then rejects writes on
        // this connection but still allows reads, so the count at the end works.
        c.execute(QStringLiteral("PRAGMA query_only = ON"));
    }));
    AddMeaningRepositoryImpl repository(db);
    AddMeaningSaveNotifier saveNotifier(repository);
    AddMeaningAppendNotifier appendNotifier(repository);
    for (const bool append : {false, true}) {
        AddMeaningEditorModel model;
        model.setProperty("append", append);
        model.setProperty("photoId", qint64(1));
        NewPhotoData photo;
        photo.localPath = QStringLiteral("/p/b.jpg");
        model.setProperty("photo", QVariant::fromValue(photo));
        model.setSaveNotifier(&saveNotifier);
        model.setAppendNotifier(&appendNotifier);
        model.start();
        QSignalSpy failed(&model, &AddMeaningEditorModel::saveFailed);
        model.draft()->onBodyChanged(QStringLiteral("言葉"));
        model.requestSave();
        // The real store answers from its worker, so the test waits for the state to change
        // instead of running a fixed number of event rounds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !model.saving(); }, 10000)) << append;
        ASSERT_EQ(failed.count(), 1) << append;
        EXPECT_EQ(failed[0][0].toString(), QStringLiteral("記憶の保存に失敗しました。もう一度お試しください。"))
            << append;
        // The two notifiers are different types; casting one to the shared base gives both
        // branches a common type.
        EXPECT_EQ((append ? static_cast<AddMeaningSaveState&>(appendNotifier) : saveNotifier).status(),
            AddMeaningSaveState::Status::Failed)
            << append;
        EXPECT_EQ(model.draft()->text(), QStringLiteral("言葉")) << append;
    }
    const qint64 meanings = velmora::testing::await(db.run([](SqlConnection& c) {
        // The fallback of -1 keeps a query without a result from passing as an empty table.
        return c.selectInteger(QStringLiteral("SELECT COUNT(*) FROM meanings")).value_or(-1);
    }));
    EXPECT_EQ(meanings, 0);
}

} // namespace

#include "add_meaning_editor_model_test.moc"
