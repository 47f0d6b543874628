#pragma once

#include <QQuickImageProvider>

class QQmlEngine;

namespace velmora {

// "image://tint/<aarrggbb>/<resource path>" (and "image://multiply/..."): a bundled picture with its colour
// replaced by the given one, keeping its alpha. Line-art icons and stamps are
// drawn this way, so tinting needs no shader.
class TintImageProvider : public QQuickImageProvider {
public:
    // Tint replaces the colour; multiply keeps the picture's shading (textures).
    enum class Mode { tint, multiply };
    explicit TintImageProvider(Mode mode = Mode::tint);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Splits an id into colour and resource path; false when malformed.
    static bool parseId(const QString& id, QColor* colour, QString* path);

private:
    Mode m_mode;
};

// Installs the presentation layer's image providers on an engine.
void registerPresentationImageProviders(QQmlEngine& engine);

} // namespace velmora
