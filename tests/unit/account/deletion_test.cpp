/*
 * Tests the gate that queues sync operations and the account deletion that runs through it.
 * DeletionRig joins the deletion service to a scripted loopback server, a keychain and preferences
 * that the tests can inspect, and a gate that counts its resets. The tests follow a deletion from
 * the DELETE request through the reset and the sign-out, with a key in the preferences marking
 * cleanup that is still owed. One test copies the keychain and preferences into a second rig to
 * play the next start. The section model is checked through its state and its notifications.
 */
#include "account_rig.h"
#include "core/account/account_deletion_service.h"
#include "core/account/sync_coordinator.h"
#include "features/settings/presentation/account_deletion_section_model.h"
#include "support/test_async.h"

#include <QCoroTimer>
#include <QSignalSpy>

using namespace velmora;
using namespace velmora::testing;

namespace {

// The account side with a gate whose reset only counts.
struct DeletionRig : AccountRig {
    explicit DeletionRig(LoopbackHttpServer::Script script)
        : AccountRig(std::move(script))
    {
    }
    // Counted before the failure check in the gate's reset, so a reset that throws is counted as
    // well.
    int resets = 0;
    bool resetFails = false;
    // The reset captures this, so a rig must stay where it was built. The gate also has to be
    // declared before deletion, which is given its address.
    SyncCoordinator gate{[this]() -> QCoro::Task<> {
        ++resets;
        if (resetFails)
            throw StateError(QStringLiteral("store busy"));
        co_return;
    }};
    // Sign-out is handed over as a callback, so the service gets the real logout of this rig's
    // auth controller.
    AccountDeletionService deletion{
        {&api, &gate, &store, [this]() -> QCoro::Task<> { co_await auth.logout(); }, &preferences}};

    [[nodiscard]] bool pending() const
    {
        // Only the presence of the key counts, whatever its value.
        return preferences.values.contains(QString::fromLatin1(AccountDeletionService::kPendingKey));
    }
};

} // namespace

// The first operation sleeps and then fails. The recorded order shows that the second neither
// overtakes it nor is lost with it.
TEST(SyncGate, RunsOperationsInStartOrderAndLetsThemCallBackIn)
{
    int resets = 0;
    SyncCoordinator gate([&]() -> QCoro::Task<> {
        ++resets;
        co_return;
    });
    QStringList order;
    // The operations are named locals because a coroutine lambda reads its captures from the
    // closure object, which must outlive every suspension.
    const SyncCoordinator::Operation slowFailing = [&](const SyncGatePass&) -> QCoro::Task<> {
        order << QStringLiteral("first begins");
        // Gives the second operation time to slip in; without the queue, "second begins" would
        // land before "first ends".
        co_await QCoro::sleepFor(std::chrono::milliseconds(100));
        order << QStringLiteral("first ends");
        throw StateError(QStringLiteral("first failed"));
    };
    const SyncCoordinator::Operation quick = [&](const SyncGatePass& pass) -> QCoro::Task<> {
        order << QStringLiteral("second begins");
        // From inside the gate: runs at once instead of waiting behind itself.
        co_await gate.resetSyncRecords(&pass);
        order << QStringLiteral("second ends");
    };
    // Both are started before either is awaited, so the order comes from the gate and not from the
    // awaits below.
    auto first = gate.serialized(slowFailing);
    auto second = gate.serialized(quick);
    EXPECT_THROW(await(std::move(first)), StateError);
    await(std::move(second), 3000);
    EXPECT_EQ(order,
        (QStringList{QStringLiteral("first begins"), QStringLiteral("first ends"), QStringLiteral("second begins"),
            QStringLiteral("second ends")}));
    EXPECT_EQ(resets, 1);
    // A pass of another gate does not let anyone skip this queue.
    SyncCoordinator other([]() -> QCoro::Task<> { co_return; });
    const SyncCoordinator::Operation foreign
        = [&](const SyncGatePass& pass) -> QCoro::Task<> { co_await gate.resetSyncRecords(&pass); };
    // The pass belongs to the other gate, so the reset takes its own turn in this one. The gate is
    // idle by now, the turn comes, and the count goes from 1 to 2.
    await(other.serialized(foreign), 3000);
    EXPECT_EQ(resets, 2);
}

TEST(AccountDeletion, OutcomesOfEachStep)
{
    {
        // The service refuses: nothing here changes.
        DeletionRig rig([](const RecordedRequest&) { return LoopbackHttpServer::send(500, "no"); });
        // Puts tokens in place so that a later check can tell whether the refused deletion touched
        // them.
        rig.signIn(QStringLiteral("a1"), QStringLiteral("r1"));
        const AccountDeletionResult result = await(rig.deletion.deleteAccount());
        EXPECT_EQ(result.outcome, AccountDeletionOutcome::Failed);
        EXPECT_FALSE(result.signedOut);
        EXPECT_EQ(rig.resets, 0);
        // A key left behind here would make the next start clean up for an account that still
        // exists.
        EXPECT_FALSE(rig.pending());
        EXPECT_TRUE(rig.keychain.items.contains(QStringLiteral("velmora.auth.access")));
    }
    {
        DeletionRig rig([](const RecordedRequest& request) {
            return request.path == kMePath ? LoopbackHttpServer::send(204) : LoopbackHttpServer::send(200, "{}");
        });
        rig.signIn(QStringLiteral("a1"), QStringLiteral("r1"));
        // A remembered user name, stored to show that a completed deletion removes it along with
        // the tokens.
        rig.keychain.items.insert(QStringLiteral("velmora.auth.last_username"), QStringLiteral("kana"));
        await(rig.auth.restore());
        const AccountDeletionResult result = await(rig.deletion.deleteAccount());
        EXPECT_EQ(result.outcome, AccountDeletionOutcome::Completed);
        EXPECT_TRUE(result.signedOut);
        EXPECT_EQ(rig.resets, 1);
        EXPECT_FALSE(rig.pending());
        EXPECT_EQ(rig.auth.status(), AuthController::Status::Unauthenticated);
        // Compares the whole key list, so any leftover entry fails the test, not just a leftover
        // token.
        EXPECT_EQ(rig.keychain.items.keys(), QStringList{QStringLiteral("velmora.auth.installation")});
        // Taking the first request also shows that nothing was sent ahead of the DELETE.
        const RecordedRequest& request = rig.server.requests.first();
        EXPECT_EQ(request.method, "DELETE");
        EXPECT_EQ(request.headers.value("authorization"), "Bearer a1");
        EXPECT_TRUE(request.body.isEmpty());
    }
}

TEST(AccountDeletion, AFailedSignOutKeepsThePromiseForTheNextStart)
{
    // The script is needed to construct the rig, so it reaches the keychain through a pointer that
    // stays null until the rig exists.
    DeletionRig* current = nullptr;
    DeletionRig rig([&](const RecordedRequest& request) {
        // The keychain becomes unusable once the service has deleted the account.
        if (request.path == kMePath && current)
            current->keychain.failing = true;
        // The reply is still a success: the account is gone on the service, and only the local
        // sign-out can fail.
        return LoopbackHttpServer::send(200, "{}");
    });
    current = &rig;
    rig.signIn(QStringLiteral("a1"), QStringLiteral("r1"));
    await(rig.auth.restore());

    AccountDeletionSectionModel section(&rig.auth, &rig.deletion);
    QSignalSpy notes(&section, &AccountDeletionSectionModel::notify);
    EXPECT_TRUE(section.shown());
    // Returns while the deletion is still running, so deleting() is already true on the next line
    // and the outcome arrives later through notify.
    section.deleteAccount();
    EXPECT_TRUE(section.deleting());
    section.deleteAccount(); // ignored while deleting
    ASSERT_TRUE(QTest::qWaitFor([&] { return !section.deleting(); }, 5000));
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0][0].toString(),
        QStringLiteral("アカウントを削除しました。ログインの表示だけ残っていますが、次に開くと消えます。"));
    // Not flagged as an error, because the account itself was deleted; compare the 503 case in the
    // last test.
    EXPECT_FALSE(notes[0][1].toBool());
    EXPECT_EQ(rig.requestsTo(kMePath), 1);
    EXPECT_TRUE(rig.pending());
    EXPECT_TRUE(section.shown()) << "still signed in here";

    // The next start finishes what was left.
    rig.keychain.failing = false;
    AccountRig nextRun([](const RecordedRequest&) { return LoopbackHttpServer::send(200, "{}"); });
    // Only the keychain and preferences carry over, as between two runs of the program; the
    // server, gate and auth state are new.
    nextRun.keychain.items = rig.keychain.items;
    nextRun.preferences.values = rig.preferences.values;
    int resets = 0;
    SyncCoordinator gate([&]() -> QCoro::Task<> {
        ++resets;
        co_return;
    });
    AccountDeletionService again({&nextRun.api, &gate, &nextRun.store,
        [&]() -> QCoro::Task<> { co_await nextRun.auth.logout(); }, &nextRun.preferences});
    // Runs before restore(), so that restore finds no tokens and ends up unauthenticated.
    EXPECT_TRUE(await(again.finishPendingCleanup()));
    await(nextRun.auth.restore());
    EXPECT_EQ(nextRun.auth.status(), AuthController::Status::Unauthenticated);
    EXPECT_FALSE(nextRun.preferences.values.contains(QString::fromLatin1(AccountDeletionService::kPendingKey)));
    EXPECT_FALSE(nextRun.keychain.items.contains(QStringLiteral("velmora.auth.access")));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(nextRun.requestsTo(kMePath), 0) << "the account is not deleted twice";
}

TEST(AccountDeletionSection, ShownOnlyWhileSignedInAndSaysWhenItFailed)
{
    DeletionRig rig([](const RecordedRequest&) { return LoopbackHttpServer::send(503, ""); });
    AccountDeletionSectionModel section(&rig.auth, &rig.deletion);
    EXPECT_FALSE(section.shown()) << "unknown";
    // Has no effect while the section is not shown, so deleting() stays false.
    section.deleteAccount();
    EXPECT_FALSE(section.deleting());
    // A keychain that cannot be read is no sign-in: the section stays away.
    rig.keychain.failing = true;
    await(rig.auth.restore());
    EXPECT_FALSE(section.shown());
    rig.keychain.failing = false;
    await(rig.auth.restore());
    EXPECT_FALSE(section.shown()) << "signed out";

    rig.signIn(QStringLiteral("a1"), QStringLiteral("r1"));
    QSignalSpy shown(&section, &AccountDeletionSectionModel::shownChanged);
    await(rig.auth.restore());
    EXPECT_TRUE(section.shown());
    // At least one signal is required; the exact number is left open.
    EXPECT_GE(shown.size(), 1);
    QSignalSpy notes(&section, &AccountDeletionSectionModel::notify);
    section.deleteAccount();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !section.deleting(); }, 5000));
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0][0].toString(), QStringLiteral("アカウントを削除できませんでした。時間をおいてお試しください。"));
    EXPECT_TRUE(notes[0][1].toBool());
    // The account still exists after the 503, so the section stays available for another try.
    EXPECT_TRUE(section.shown());
}
