/*
 * Emits statusChanged, which also refreshes loading, only when the status really changes.
 */
#include "features/add_meaning/application/add_meaning_save_notifiers.h"

namespace velmora {

void AddMeaningSaveState::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

} // namespace velmora
