/*
 * Keeps the controls that stand for each help target and picks one a highlight can point at. The
 * lists hold guarded pointers, so a control destroyed without unregistering reads as null and is
 * passed over.
 */
#include "core/presentation/help_highlight_registry.h"

#include "core/presentation/help_highlight_session.h"
#include "core/presentation/help_texts.h"

#include <QQuickWindow>

namespace velmora {

void HelpHighlightRegistry::registerControl(const QString& target, QQuickItem* item)
{
    if (!item || !helpTargetFromName(target))
        return;
    auto& list = m_entries[target];
    // Registering again moves the control to the end, the place resolve() tries first.
    list.removeAll(item);
    list.append(item);
}

void HelpHighlightRegistry::unregisterControl(const QString& target, QQuickItem* item)
{
    auto it = m_entries.find(target);
    if (it == m_entries.end())
        return;
    // Also sweeps out entries whose control is already destroyed, so the list can become empty and
    // be dropped.
    it->removeIf([item](const QPointer<QQuickItem>& p) { return p.isNull() || p.data() == item; });
    if (it->isEmpty())
        m_entries.erase(it);
}

QQuickItem* HelpHighlightRegistry::resolve(const QString& target) const
{
    const auto it = m_entries.constFind(target);
    if (it == m_entries.cend())
        return nullptr;
    // Newest first: when the latest control is hidden or has no size, an older one that is laid
    // out is used.
    for (auto p = it->crbegin(); p != it->crend(); ++p) {
        if (isLaidOut(p->data()))
            return p->data();
    }
    return nullptr;
}

int HelpHighlightRegistry::entryCount(const QString& target) const
{
    // Destroyed controls still count until an unregister for the same target sweeps them out.
    return int(m_entries.value(target).size());
}

qreal HelpHighlightRegistry::centredScrollOffset(
    qreal itemTopInContent, qreal itemHeight, qreal viewportHeight, qreal contentHeight)
{
    return HelpHighlightSession::centredScrollOffset(itemTopInContent, itemHeight, viewportHeight, contentHeight);
}

bool HelpHighlightRegistry::isLaidOut(const QQuickItem* item)
{
    return item && item->window() && item->isVisible() && item->width() > 0 && item->height() > 0;
}

} // namespace velmora
