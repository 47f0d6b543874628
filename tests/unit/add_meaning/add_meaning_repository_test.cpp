/*
 * Runs the add-meaning repository against a real SQLite file and checks which rows each save
 * leaves in the photos, meanings and passed_photos tables. The fixture opens a fresh database for
 * each test, and its helpers send raw SQL through the same AppDatabase the repository was built
 * on, so rows can be prepared and read without going through the repository. Saves are coroutine
 * tasks that await drives to their end; a refusal surfaces as an AddMeaningSaveError and is
 * compared by its message. The cases cover refused input, trimming, rollback after a failing
 * statement, and a reaction being absorbed by words.
 */
#include "core/database/app_database.h"
#include "core/database/daos/meaning_dao.h"
#include "core/database/daos/passed_photos_dao.h"
#include "core/files/photo_source_key.h"
#include "features/add_meaning/data/add_meaning_repository.h"
#include "features/add_meaning/domain/add_meaning_errors.h"
#include "support/test_async.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::await;

namespace {

class AddMeaningRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_db = std::make_unique<AppDatabase>(m_dir.filePath(QStringLiteral("velmora.sqlite")));
        m_repository = std::make_unique<AddMeaningRepositoryImpl>(*m_db);
    }

    // Blocks until the database job has answered. The lambda copies query and params, so the job
    // does not lean on this frame. A missing value becomes -1, which COUNT(*) cannot yield, so it
    // cannot pass for zero rows.
    qint64 scalar(const QString& query, SqlParams params = {})
    {
        return await(
            m_db->run([query, params](SqlConnection& c) { return c.selectInteger(query, params).value_or(-1); }));
    }
    QString text(const QString& query, SqlParams params = {})
    {
        return await(m_db->run([query, params](SqlConnection& c) {
            QString value;
            // The callback overwrites value for each row, so the last row wins and no rows leave a
            // null string. Use it for queries that answer a single row.
            c.select(query, params, [&](const SqlRow& r) { value = r.text(0); });
            return value;
        }));
    }
    void sql(const QString& statement)
    {
        await(m_db->run([statement](SqlConnection& c) { c.execute(statement); }));
    }
    // The table name is joined into the text because SQL parameters cannot stand for identifiers;
    // pass literals.
    qint64 count(const char* table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)); }

    static NewPhotoData photoAt(const QString& path)
    {
        NewPhotoData photo;
        photo.localPath = path;
        photo.title = QStringLiteral("IMG_1.jpg");
        photo.width = 4000;
        photo.height = 3000;
        photo.takenAt = QDateTime(QDate(2024, 5, 3), QTime(10, 0));
        return photo;
    }

    // The save's error, or nothing when it saved.
    template <class T> std::optional<QString> failureOf(QCoro::Task<T> task)
    {
        try {
            // Tasks may yield nothing or a new id, and a void result cannot be cast away like a
            // value, hence the two branches. Exceptions other than AddMeaningSaveError leave this
            // helper and fail the test instead of passing for a refusal.
            if constexpr (std::is_void_v<T>)
                await(std::move(task));
            else
                (void)await(std::move(task));
        } catch (const AddMeaningSaveError& e) {
            return e.message();
        }
        return std::nullopt;
    }

    // Members are destroyed in reverse order: the repository built on *m_db goes first, then the
    // database, then the directory holding its file. Reordering them would break that.
    QTemporaryDir m_dir;
    std::unique_ptr<AppDatabase> m_db;
    std::unique_ptr<AddMeaningRepositoryImpl> m_repository;
};

const QString kEmpty = QStringLiteral("気持ちか言葉を入れてください");
const QString kNoSource = QStringLiteral("元の写真を読み込めなかったため、保存できませんでした。");
const QString kPersistence = QStringLiteral("記憶の保存に失敗しました。もう一度お試しください。");

TEST_F(AddMeaningRepositoryTest, RefusedSavesWriteNothing)
{
    struct Case {
        const char* name;
        QString body;
        QString mood;
        NewPhotoData photo;
        QString message;
    };
    NewPhotoData blankSource;
    blankSource.assetId = QString();
    blankSource.localPath = QStringLiteral("   ");
    // The body cases carry a usable path and the source cases carry a usable body, so each row has
    // a single reason to be refused and the message shows which check caught it.
    const std::vector<Case> cases = {
        {"blank body, no mood", QStringLiteral(" \n\n  "), QString(), photoAt(QStringLiteral("/p/a.jpg")), kEmpty},
        {"blank body, blank mood", QStringLiteral("\t"), QStringLiteral(" "), photoAt(QStringLiteral("/p/a.jpg")),
            kEmpty},
        {"empty asset id and a path of spaces", QStringLiteral("海"), QString(), blankSource, kNoSource},
        {"no source at all", QStringLiteral("海"), QString(), NewPhotoData{}, kNoSource},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(failureOf(m_repository->saveNewMemory(c.body, c.mood, c.photo)), c.message) << c.name;
    }
    EXPECT_EQ(count("photos"), 0);
    EXPECT_EQ(count("meanings"), 0);
}

TEST_F(AddMeaningRepositoryTest, BlankBodyWithAMoodSavesTheMoodAlone)
{
    await(m_repository->saveNewMemory(
        QStringLiteral("  \n "), QStringLiteral(" happy "), photoAt(QStringLiteral("/p/a.jpg"))));
    // In SQLite, || with a NULL operand gives NULL, so reading "|happy" also proves that the body
    // was stored as an empty string and not as NULL.
    EXPECT_EQ(text(QStringLiteral("SELECT body || '|' || mood FROM meanings")), QStringLiteral("|happy"));
}

TEST_F(AddMeaningRepositoryTest, SavingWordsCreatesThePhotoAndStopsItBeingPassed)
{
    const QString path = QStringLiteral("/photos/2024/IMG_1.jpg");
    auto pass = m_db->passedPhotosDao().passPhoto(LocalPathSourceKey{path});
    await(std::move(pass));
    // This second pass has to survive the save. With one row alone, emptying the whole table would
    // look the same as removing the pass of the saved photo.
    auto otherPass = m_db->passedPhotosDao().passPhoto(LocalPathSourceKey{QStringLiteral("/photos/2024/IMG_2.jpg")});
    await(std::move(otherPass));

    await(m_repository->saveNewMemory(QStringLiteral("\n 海がきれいだった \n"), QStringLiteral("calm"), photoAt(path)));

    EXPECT_EQ(text(QStringLiteral("SELECT local_path || '|' || width || 'x' || height || '|' || title FROM photos")),
        path + QStringLiteral("|4000x3000|IMG_1.jpg"));
    EXPECT_EQ(
        text(QStringLiteral("SELECT body || '|' || mood FROM meanings")), QStringLiteral("海がきれいだった|calm"));
    EXPECT_EQ(text(QStringLiteral("SELECT local_path FROM passed_photos")), QStringLiteral("/photos/2024/IMG_2.jpg"));
}

TEST_F(AddMeaningRepositoryTest, SourceValuesAreKeptExactlyWhenNotBlank)
{
    // A blank asset identifier does not hide the path; a real file name may end in a space.
    const QString path = QStringLiteral("/photos/holiday .jpg");
    auto pass = m_db->passedPhotosDao().passPhoto(LocalPathSourceKey{path});
    await(std::move(pass));
    NewPhotoData photo = photoAt(path);
    photo.assetId = QStringLiteral("  ");
    await(m_repository->saveNewMemory(QStringLiteral("x"), QString(), photo));
    // The filter finds the row only if the asset id of two spaces was stored as NULL, and the path
    // must come back with the space before ".jpg" intact.
    EXPECT_EQ(text(QStringLiteral("SELECT local_path FROM photos WHERE asset_id IS NULL")), path);
    // The pass was recorded by path, so its removal shows that the blank asset id was not used as
    // the key.
    EXPECT_EQ(count("passed_photos"), 0);
}

TEST_F(AddMeaningRepositoryTest, AFailingStoreLeavesEverythingAsItWas)
{
    // An existing photo with a reaction, passed as well: the save would consume
    // the reaction, add words and remove the pass; the pass removal fails.
    const QString path = QStringLiteral("/photos/a.jpg");
    sql(QStringLiteral("INSERT INTO photos (client_photo_id, local_path) VALUES ('c1', '/photos/a.jpg')"));
    auto react = m_db->meaningDao().upsertReaction(QStringLiteral("tear"), 1);
    await(std::move(react));
    auto pass = m_db->passedPhotosDao().passPhoto(LocalPathSourceKey{path});
    await(std::move(pass));
    // ABORT undoes the failing DELETE alone and leaves earlier statements of the same transaction
    // standing. The old state therefore returns only if the save rolls back everything it did.
    sql(QStringLiteral(
        "CREATE TRIGGER refuse_unpass BEFORE DELETE ON passed_photos BEGIN SELECT RAISE(ABORT, 'disk'); END"));

    EXPECT_EQ(failureOf(m_repository->saveNewMemory(QStringLiteral("words"), QString(), photoAt(path))), kPersistence);
    // A reaction is a meanings row with an empty body, so "|tear" means it was not consumed.
    EXPECT_EQ(text(QStringLiteral("SELECT body || '|' || mood FROM meanings")), QStringLiteral("|tear"));
    EXPECT_EQ(count("passed_photos"), 1);

    // A new photo: no row may stay behind either.
    auto passNew = m_db->passedPhotosDao().passPhoto(LocalPathSourceKey{QStringLiteral("/photos/new.jpg")});
    // The trigger fires for deleted rows, so recording a pass still works. It also gives the next
    // save a row to delete; without one the trigger would stay silent and the save would not fail.
    await(std::move(passNew));
    EXPECT_EQ(failureOf(m_repository->saveNewMemory(
                  QStringLiteral("words"), QString(), photoAt(QStringLiteral("/photos/new.jpg")))),
        kPersistence);
    // These are the photo and the reaction from the first half. A leftover from new.jpg would
    // raise either count to 2.
    EXPECT_EQ(count("photos"), 1);
    EXPECT_EQ(count("meanings"), 1);
}

TEST_F(AddMeaningRepositoryTest, AppendingConsumesTheReactionAndAnswersTheNewId)
{
    sql(QStringLiteral("INSERT INTO photos (client_photo_id, local_path) VALUES ('c1', '/photos/a.jpg')"));
    EXPECT_EQ(await(m_repository->findCurrentReactionMood(1)), QString());
    auto react = m_db->meaningDao().upsertReaction(QStringLiteral("funny"), 1);
    await(std::move(react));
    EXPECT_EQ(await(m_repository->findCurrentReactionMood(1)), QStringLiteral("funny"));

    const qint64 id = await(m_repository->addMeaningToExisting(QStringLiteral(" 続き "), QStringLiteral("funny"), 1));
    EXPECT_EQ(text(QStringLiteral("SELECT body || '|' || mood FROM meanings WHERE id = ?"), {id}),
        QStringLiteral("続き|funny"));
    // Had the reaction row survived beside the new words, this would be 2.
    EXPECT_EQ(count("meanings"), 1);
    // The remaining row has a body, so it no longer counts as a reaction although its mood is
    // still "funny".
    EXPECT_EQ(await(m_repository->findCurrentReactionMood(1)), QString());

    EXPECT_EQ(failureOf(m_repository->addMeaningToExisting(QStringLiteral(" "), QString(), 1)), kEmpty);
    // Photo 999 does not exist; the valid body gets past the input check, so the failure is
    // reported as one of storage.
    EXPECT_EQ(failureOf(m_repository->addMeaningToExisting(QStringLiteral("x"), QString(), 999)), kPersistence);
    EXPECT_EQ(count("meanings"), 1);
}

} // namespace
