#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace velmora {

class PreferencesStore;

inline constexpr char kOnboardingCompleteKey[] = "onboarding_complete";

// The "onboarding_complete" preference as an asynchronous value; absent means false.
class OnboardingCompleteProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(bool complete READ complete NOTIFY changed)
public:
    // The instance of the engine's app context.
    static OnboardingCompleteProvider* create(QQmlEngine* engine, QJSEngine*);
    explicit OnboardingCompleteProvider(PreferencesStore* preferences, QObject* parent = nullptr);

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool hasError() const { return m_hasError; }
    [[nodiscard]] bool complete() const { return m_complete; }

    // Reads the preference again; the value stays as it was until the read ends.
    Q_INVOKABLE void refresh();
    [[nodiscard]] QCoro::Task<> load();

    // Stores true and refreshes. Throws when the store fails.
    [[nodiscard]] QCoro::Task<> markOnboardingComplete();

Q_SIGNALS:
    void changed();

private:
    PreferencesStore* m_preferences;
    bool m_loading = true;
    bool m_hasError = false;
    bool m_complete = false;
    quint64 m_generation = 0;
};

} // namespace velmora
