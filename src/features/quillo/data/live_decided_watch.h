#pragma once

#include "core/database/live_query.h"
#include "core/models/decided_asset_stamp.h"
#include "features/quillo/data/library_scanners.h"

#include <functional>
#include <memory>

namespace velmora {

// Scan totals joined with the decided stamps as the store has them now: the
// scan starts on the first list of stamps; every progress, and every later
// list once a progress exists, yields apply(latest progress, latest stamps).
// So remaining counts follow new decisions without a rescan. Destroying the
// watch cancels both the scan and the query.
template <class Scan, class Progress> class LiveDecidedWatch {
public:
    using DecidedQuery = LiveQuery<QList<DecidedAssetStamp>>;
    using Apply = std::function<Progress(Progress, const QList<DecidedPhotoStamp>&)>;
    using ScanFactory = std::function<std::unique_ptr<Scan>(const QList<DecidedPhotoStamp>&)>;
    using OnValue = std::function<void(const Progress&)>;
    using OnError = std::function<void(const QString&)>;

    LiveDecidedWatch(
        Apply apply, std::unique_ptr<DecidedQuery> decided, ScanFactory scanFactory, OnValue onValue, OnError onError)
        : m_apply(std::move(apply))
        , m_decided(std::move(decided))
        , m_scanFactory(std::move(scanFactory))
        , m_onValue(std::move(onValue))
        , m_onError(std::move(onError))
    {
        m_decided->subscribe(
            &m_context, [this](const QList<DecidedAssetStamp>& rows) { onStamps(decidedPhotoStampsFrom(rows)); });
        QObject::connect(
            m_decided.get(), &LiveQueryBase::failed, &m_context, [this](const QString& m) { m_onError(m); });
    }
    ~LiveDecidedWatch()
    {
        if (m_scan)
            m_scan->cancel();
    }
    LiveDecidedWatch(const LiveDecidedWatch&) = delete;
    LiveDecidedWatch& operator=(const LiveDecidedWatch&) = delete;

private:
    void onStamps(QList<DecidedPhotoStamp> stamps)
    {
        m_stamps = std::move(stamps);
        if (!m_scan) {
            m_scan = m_scanFactory(m_stamps);
            QObject::connect(m_scan.get(), &Scan::progress, &m_context, [this](const Progress& progress) {
                m_progress = progress;
                m_onValue(m_apply(progress, m_stamps));
            });
            QObject::connect(m_scan.get(), &Scan::failed, &m_context, [this](const QString& m) { m_onError(m); });
            m_scan->start();
            return;
        }
        if (m_progress)
            m_onValue(m_apply(*m_progress, m_stamps));
    }

    Apply m_apply;
    std::unique_ptr<DecidedQuery> m_decided;
    ScanFactory m_scanFactory;
    OnValue m_onValue;
    OnError m_onError;
    std::unique_ptr<Scan> m_scan;
    std::optional<Progress> m_progress;
    QList<DecidedPhotoStamp> m_stamps;
    // Declared last so it goes first: its connections die before the members they use.
    QObject m_context;
};

template <class Scan, class Progress>
[[nodiscard]] std::unique_ptr<LiveDecidedWatch<Scan, Progress>> watchWithLiveDecided(
    typename LiveDecidedWatch<Scan, Progress>::Apply apply,
    std::unique_ptr<typename LiveDecidedWatch<Scan, Progress>::DecidedQuery> decided,
    typename LiveDecidedWatch<Scan, Progress>::ScanFactory scanFactory,
    typename LiveDecidedWatch<Scan, Progress>::OnValue onValue,
    typename LiveDecidedWatch<Scan, Progress>::OnError onError)
{
    return std::make_unique<LiveDecidedWatch<Scan, Progress>>(
        std::move(apply), std::move(decided), std::move(scanFactory), std::move(onValue), std::move(onError));
}

} // namespace velmora
