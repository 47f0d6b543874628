#pragma once

#include <QCoroTask>
#include <QDBusConnection>
#include <QStringList>
#include <optional>

class QWindow;

namespace velmora {

// The desktop's own file chooser through xdg-desktop-portal
// (org.freedesktop.portal.FileChooser) on the given session bus.
class PortalFileChooser {
public:
    enum class Outcome { Chosen, Cancelled, Unavailable };
    struct Answer {
        Outcome outcome = Outcome::Unavailable;
        QString path;
    };

    explicit PortalFileChooser(QDBusConnection bus);

    // The portal's FileChooser version, 0 when no portal answers. Asked once.
    [[nodiscard]] QCoro::Task<uint> version();

    // Unavailable means the portal could not show a chooser: the caller falls back.
    [[nodiscard]] QCoro::Task<Answer> openFolder(QWindow* parent, QString title);
    [[nodiscard]] QCoro::Task<Answer> openFile(QWindow* parent, QString title, QStringList extensions);
    [[nodiscard]] QCoro::Task<Answer> saveFile(
        QWindow* parent, QString title, QString suggestedName, QStringList extensions);

    // "x11:<id>" for the portal to place the chooser over the window; empty elsewhere.
    [[nodiscard]] static QString parentWindowId(QWindow* window);

private:
    [[nodiscard]] QCoro::Task<Answer> request(QWindow* parent, QString method, QString title, QVariantMap options);

    QDBusConnection m_bus;
    std::optional<uint> m_version;
    int m_requests = 0;
};

} // namespace velmora
