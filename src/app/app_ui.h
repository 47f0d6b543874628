#pragma once

#include <QObject>
#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace velmora {

class AppServices;

// The user interface: a QML engine over the app services, with the root
// placed into the host's window.
class AppUi : public QObject {
    Q_OBJECT
public:
    explicit AppUi(AppServices& services, QObject* parent = nullptr);
    ~AppUi() override;

    // Builds the root into window; false (with warnings) when it failed to load.
    bool start(QQuickWindow* window);
    [[nodiscard]] QQmlEngine* engine() const { return m_engine.get(); }
    [[nodiscard]] QQuickItem* rootItem() const { return m_root; }

    // Prepares an engine the way the app needs it (import path, language, singletons).
    static void configureEngine(QQmlEngine& engine, AppServices& services);

    // Japanese for the app and for the toolkit's own texts (file dialogs, menus).
    // Answers how many of the toolkit's translations were found.
    static int installJapanese();

private:
    AppServices& m_services;
    std::unique_ptr<QQmlEngine> m_engine;
    QQuickItem* m_root = nullptr;
};

} // namespace velmora
