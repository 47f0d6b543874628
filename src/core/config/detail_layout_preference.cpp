/*
 * Reads the default layout from the store once, then answers from memory. A new choice waits for
 * that read, goes to the store, and only then replaces the value in memory.
 */
#include "core/config/detail_layout_preference.h"

#include "core/platform/preferences_store.h"

#include <QCoroSignal>
#include <QPointer>
#include <stdexcept>

namespace velmora {

DetailLayoutPreference::DetailLayoutPreference(PreferencesStore* store, QObject* parent)
    : QObject(parent)
    , m_store(store)
{
}

QCoro::Task<> DetailLayoutPreference::load()
{
    if (m_layout)
        co_return;
    if (m_loading) {
        co_await qCoro(this, &DetailLayoutPreference::changed);
        co_return;
    }
    m_loading = true;
    QPointer self(this);
    DetailLayout layout = DetailLayout::letter;
    try {
        if (m_store) {
            auto job = m_store->value(QString::fromLatin1(kKey));
            const QVariant stored = co_await job;
            layout = detailLayoutFromName(stored.toString()).value_or(DetailLayout::letter);
        }
    } catch (...) {
        // An unreadable preference opens pages as letters, like an unknown one.
    }
    // This object may have been destroyed during the read.
    if (!self)
        co_return;
    m_loading = false;
    m_layout = layout;
    // Sent after a failed read too: a second caller of load() waits for this signal.
    Q_EMIT changed();
}

QCoro::Task<> DetailLayoutPreference::setDefaultLayout(DetailLayout layout)
{
    QPointer self(this);
    auto loading = load();
    // Otherwise a slow read could put the old layout back over the new one.
    co_await loading;
    if (!m_store)
        throw std::runtime_error("no preference store");
    auto job = m_store->setValue(QString::fromLatin1(kKey), detailLayoutName(layout));
    co_await job;
    // Choosing the current layout again still writes it, but emits nothing.
    if (!self || m_layout == layout)
        co_return;
    m_layout = layout;
    Q_EMIT changed();
}

} // namespace velmora
