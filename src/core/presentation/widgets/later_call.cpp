/*
 * Queues one triggered() per burst of request() calls, clearing m_pending before the emit so
 * handlers can request again.
 */
#include "core/presentation/widgets/later_call.h"

namespace velmora {

void LaterCall::request()
{
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pending = false;
            emit triggered();
        },
        Qt::QueuedConnection);
}

} // namespace velmora
