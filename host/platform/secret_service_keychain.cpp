/*
 * Reads, writes and removes strings through one QtKeychain job per call. Each method prepares a
 * job, awaits it in runJob() and turns its error into a StateError that reaches whoever awaits the
 * task.
 */
#include "platform/secret_service_keychain.h"

#include "core/utils/app_error.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

namespace velmora {

namespace {
template <class Job> QCoro::Task<> runJob(Job* job)
{
    // The job would otherwise delete itself after finishing, while the caller's unique_ptr still
    // owns it and reads its result.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    // start() leaves the work to the event loop, so finished cannot fire before the next line
    // listens for it.
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
}
} // namespace

SecretServiceKeychain::SecretServiceKeychain(QString serviceName, QObject* parent)
    : KeychainStore(parent)
    , m_service(std::move(serviceName))
{
}

QCoro::Task<std::optional<QString>> SecretServiceKeychain::read(QString key)
{
    std::unique_ptr<QKeychain::ReadPasswordJob> job(new QKeychain::ReadPasswordJob(m_service));
    job->setKey(key);
    co_await runJob(job.get());
    // A missing entry is an ordinary answer, distinct from a stored empty string.
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        throw StateError(QStringLiteral("keychain: ") + job->errorString());
    co_return job->textData();
}

QCoro::Task<> SecretServiceKeychain::write(QString key, QString value)
{
    std::unique_ptr<QKeychain::WritePasswordJob> job(new QKeychain::WritePasswordJob(m_service));
    job->setKey(key);
    job->setTextData(value);
    co_await runJob(job.get());
    if (job->error() != QKeychain::NoError)
        throw StateError(QStringLiteral("keychain: ") + job->errorString());
}

QCoro::Task<> SecretServiceKeychain::remove(QString key)
{
    std::unique_ptr<QKeychain::DeletePasswordJob> job(new QKeychain::DeletePasswordJob(m_service));
    job->setKey(key);
    co_await runJob(job.get());
    // Removing an absent key counts as done, so a repeated removal succeeds.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        throw StateError(QStringLiteral("keychain: ") + job->errorString());
}

} // namespace velmora
