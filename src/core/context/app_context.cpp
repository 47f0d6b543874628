/*
 * Ties a context to a QML engine through a named child object of that engine. attachTo() creates
 * the child or points an existing one at the new context, and of() finds it again, answering null
 * for a null engine or one never attached.
 */
#include "core/context/app_context.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace velmora {

namespace {

constexpr char kHolderName[] = "velmoraAppContext";

// Carries the context as a child of the engine, so it goes with the engine.
class ContextHolder : public QObject {
public:
    ContextHolder(AppContext* context, QObject* parent)
        : QObject(parent)
        , context(context)
    {
        setObjectName(QLatin1String(kHolderName));
    }
    // Not owned: deleting the holder leaves the context alive.
    AppContext* context;
};

ContextHolder* holderOf(const QQmlEngine* engine)
{
    if (!engine)
        return nullptr;
    for (QObject* child : engine->children()) {
        // The name alone justifies the static_cast, so no other child of the engine may use it.
        if (child->objectName() == QLatin1String(kHolderName))
            return static_cast<ContextHolder*>(child);
    }
    return nullptr;
}

} // namespace

AppContext::~AppContext() = default;

void AppContext::attachTo(QQmlEngine* engine)
{
    if (ContextHolder* holder = holderOf(engine))
        holder->context = this;
    else
        new ContextHolder(this, engine);
}

AppContext* AppContext::of(const QQmlEngine* engine)
{
    const ContextHolder* holder = holderOf(engine);
    return holder ? holder->context : nullptr;
}

QObject* AppContext::keepOwned(QObject* object)
{
    // QML could otherwise take ownership of the object and delete it while the context still holds
    // it.
    if (object)
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

} // namespace velmora
