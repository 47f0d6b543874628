#pragma once

#include "core/relink/relink_outcome.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace velmora {

// One relink preparation on a thread of its own, run at most once. Cancelling
// (or destroying the task) completes it with nothing at once and tells the
// work to stop; a late answer is dropped.
class RelinkPreparationTask : public QObject {
    Q_OBJECT
public:
    using Work = std::function<std::optional<RelinkOutcome>(const std::atomic<bool>& cancelled)>;

    explicit RelinkPreparationTask(QObject* parent = nullptr);
    ~RelinkPreparationTask() override;

    // The work's outcome, nothing when cancelled, or the work's error.
    // A second call is a StateError.
    [[nodiscard]] QCoro::Task<std::optional<RelinkOutcome>> run(Work work);
    void cancel();

    [[nodiscard]] bool isStarted() const { return m_started; }
    [[nodiscard]] bool isCancelled() const { return m_shared->cancelled.load(); }

Q_SIGNALS:
    void completed();

private:
    struct Shared {
        std::atomic<bool> cancelled{false};
    };
    void complete(std::optional<RelinkOutcome> outcome, std::exception_ptr error);

    std::shared_ptr<Shared> m_shared;
    bool m_started = false;
    bool m_done = false;
    std::optional<RelinkOutcome> m_outcome;
    std::exception_ptr m_error;
};

} // namespace velmora
