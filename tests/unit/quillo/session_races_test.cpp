// Store answers that arrive after the screen moved on must change nothing.
// The store here holds chosen calls until the test lets them answer.
#include "core/files/photo_source_key.h"
#include "features/quillo/data/quillo_decision_store.h"
#include "features/quillo/presentation/quillo_session_controller.h"
#include "support/photo_files.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;
using View = QuilloSessionController::View;

namespace {

template <class Pred> bool waitUntil(Pred done, int ms = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Opens from the event loop. A signal of our own: awaiting one of Qt's
// private signals (QTimer::timeout) binds a reference to null inside Qt.
class Gate : public QObject {
    Q_OBJECT
signals:
    void opened();
};

// A store without rows. A call named in `hold` waits until release().
class HeldStore final : public QuilloDecisionStore {
public:
    QStringList calls;
    QSet<QString> hold;
    Gate gate;

    void release()
    {
        QTimer::singleShot(0, &gate, [this] { emit gate.opened(); });
    }
    bool waiting(const QString& call) const { return calls.contains(call) && hold.contains(call); }

    QCoro::Task<QuilloDecisionKeys> fetchDecisionKeys(QList<UnprocessedPhoto>) override
    {
        co_await enter(QStringLiteral("decisionKeys"));
        co_return QuilloDecisionKeys{};
    }
    QCoro::Task<QuilloMoodState> fetchMoodState(UnprocessedPhoto) override
    {
        co_await enter(QStringLiteral("moodState"));
        co_return QuilloMoodState{}; // what the store held when it was read: no mood
    }
    QCoro::Task<> applyReaction(QString, UnprocessedPhoto, bool) override { co_await enter(QStringLiteral("react")); }
    QCoro::Task<> removeReaction(UnprocessedPhoto, std::optional<PhotoSourceKey>, std::optional<QDateTime>) override
    {
        co_await enter(QStringLiteral("unreact"));
    }
    QCoro::Task<> passPhoto(PhotoSourceKey, QDateTime) override { co_await enter(QStringLiteral("pass")); }
    QCoro::Task<> markPeriodCompleted(int, int) override { co_await enter(QStringLiteral("periodDone")); }
    QCoro::Task<QSet<QString>> fetchRegisteredLocalPaths() override
    {
        co_await enter(QStringLiteral("registeredPaths"));
        co_return QSet<QString>{};
    }
    QCoro::Task<QSet<QString>> fetchPassedLocalPaths() override
    {
        co_await enter(QStringLiteral("passedPaths"));
        co_return QSet<QString>{};
    }

private:
    QCoro::Task<> enter(QString call)
    {
        calls << call;
        if (hold.contains(call))
            co_await qCoro(&gate, &Gate::opened);
    }
};

class SessionRacesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        for (int i = 1; i <= 2; ++i)
            writeTestImage(m_folder.filePath(QStringLiteral("%1.png").arg(i)), 40, 30, "PNG",
                QDateTime(QDate(2024, 5, i), QTime(10, 0), Qt::LocalTime));
    }
    std::unique_ptr<QuilloSessionController> folderSession()
    {
        auto c = std::make_unique<QuilloSessionController>();
        c->setDecisionStore(m_store);
        c->setInitialFolder(m_folder.path());
        c->start();
        return c;
    }
    std::shared_ptr<HeldStore> m_store = std::make_shared<HeldStore>();
    QTemporaryDir m_folder;
};

// The mood read that follows the restore is overtaken by a reaction: the
// reaction is newer than what was read and must stay.
TEST_F(SessionRacesTest, MoodReadBeforeAReactionDoesNotOverwriteIt)
{
    m_store->hold = {QStringLiteral("moodState")};
    auto c = folderSession();
    ASSERT_TRUE(waitUntil([&] { return m_store->waiting(QStringLiteral("moodState")); }));
    ASSERT_EQ(c->view(), View::Photo);

    c->reactToCurrent(QStringLiteral("joy"));
    ASSERT_EQ(c->currentMoodKey(), QStringLiteral("joy"));
    m_store->release();
    settle();
    EXPECT_EQ(c->currentMoodKey(), QStringLiteral("joy"));
    EXPECT_TRUE(c->currentIsReacted());
}

// Closing the screen while the first of the two exclusion reads runs: the
// second read (and the scan) must never start.
TEST_F(SessionRacesTest, ScreenGoneDuringTheFirstExclusionReadLeavesTheStoreAlone)
{
    m_store->hold = {QStringLiteral("registeredPaths")};
    auto c = folderSession();
    ASSERT_TRUE(waitUntil([&] { return m_store->waiting(QStringLiteral("registeredPaths")); }));
    c.reset();
    m_store->release();
    settle();
    EXPECT_EQ(m_store->calls, QStringList{QStringLiteral("registeredPaths")});
}

} // namespace

#include "session_races_test.moc"
