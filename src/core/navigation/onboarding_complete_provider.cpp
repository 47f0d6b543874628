/*
 * Reads one stored preference asynchronously and publishes it as loading, error and value flags.
 * refresh() and markOnboardingComplete() both go through load(), where a generation counter lets
 * only the newest read set the flags.
 */
#include "core/navigation/onboarding_complete_provider.h"

#include "core/context/app_context.h"

#include "core/platform/preferences_store.h"
#include "core/utils/fire_and_forget.h"

#include <QPointer>

namespace velmora {

OnboardingCompleteProvider* OnboardingCompleteProvider::create(QQmlEngine* engine, QJSEngine*)
{
    return AppContext::singleton(engine, &AppContext::onboarding);
}

OnboardingCompleteProvider::OnboardingCompleteProvider(PreferencesStore* preferences, QObject* parent)
    : QObject(parent)
    , m_preferences(preferences)
{
}

void OnboardingCompleteProvider::refresh()
{
    fireAndForget("onboarding flag", [self = QPointer(this)]() -> QCoro::Task<> {
        if (self)
            co_await self->load();
    });
}

QCoro::Task<> OnboardingCompleteProvider::load()
{
    // If a second load starts while the first waits, the counter moves from 1 to 2 and the first
    // result is dropped on return.
    const quint64 generation = ++m_generation;
    QPointer<OnboardingCompleteProvider> self(this);
    bool value = false;
    bool failed = false;
    try {
        const QVariant stored = co_await m_preferences->value(QString::fromLatin1(kOnboardingCompleteKey));
        value = stored.isValid() && stored.toBool();
    } catch (...) {
        failed = true;
    }
    if (!self || generation != m_generation)
        co_return;
    m_loading = false;
    // A failed read also sets `complete` to false, even if it was true before.
    m_hasError = failed;
    m_complete = value;
    Q_EMIT changed();
}

QCoro::Task<> OnboardingCompleteProvider::markOnboardingComplete()
{
    // When this write throws, load() is not reached and the flags stay as they were.
    co_await m_preferences->setValue(QString::fromLatin1(kOnboardingCompleteKey), true);
    co_await load();
}

} // namespace velmora
