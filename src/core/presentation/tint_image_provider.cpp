/*
 * Turns an image id into a recoloured bundled picture. parseId splits the id into a colour and a
 * resource path; requestImage then decodes that resource, scaled if a size is asked for, and
 * paints the colour over it as the provider's mode demands. Each mode is installed as a provider
 * of its own, so the provider name in the URL picks the mode.
 */
#include "core/presentation/tint_image_provider.h"

#include <QImageReader>
#include <QPainter>
#include <QQmlEngine>

namespace velmora {

TintImageProvider::TintImageProvider(Mode mode)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_mode(mode)
{
}

bool TintImageProvider::parseId(const QString& id, QColor* colour, QString* path)
{
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    // The first eight characters are the colour, alpha first: "ff336699/a.png" has its slash at
    // index 8, while "336699/a.png" has it at 6 and is refused.
    if (slash != 8)
        return false;
    bool ok = false;
    const uint argb = id.left(8).toUInt(&ok, 16);
    const QString rest = id.mid(slash + 1);
    // Only the app's own resources: the id never reaches the file system.
    if (!ok || rest.isEmpty() || rest.contains(QLatin1String("..")))
        return false;
    *colour = QColor::fromRgba(argb);
    *path = QStringLiteral(":/") + rest;
    return true;
}

QImage TintImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QColor colour;
    QString path;
    if (!parseId(id, &colour, &path))
        return {};
    QImageReader reader(path);
    if (requestedSize.isValid() && requestedSize.width() > 0 && requestedSize.height() > 0) {
        // A 200x100 picture asked for at 50x50 is decoded at 50x25. The exact requested size is
        // used only when the reader can't tell the picture's own.
        QSize target = reader.size();
        if (target.isValid())
            target.scale(requestedSize, Qt::KeepAspectRatio);
        else
            target = requestedSize;
        reader.setScaledSize(target);
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    if (m_mode == Mode::multiply) {
        // Multiply also paints the colour into transparent pixels, so a copy from before the fill
        // is kept and its alpha cuts the result back to the original outline.
        const QImage alpha = image;
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(image.rect(), colour);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, alpha);
    } else {
        // The fill takes on the alpha already in the image, so with an opaque colour a
        // half-transparent edge stays half transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), colour);
    }
    painter.end();
    if (size)
        *size = image.size();
    return image;
}

void registerPresentationImageProviders(QQmlEngine& engine)
{
    // A repeated call leaves the installed providers in place. The engine owns the ones added
    // here.
    if (!engine.imageProvider(QStringLiteral("tint")))
        engine.addImageProvider(QStringLiteral("tint"), new TintImageProvider);
    if (!engine.imageProvider(QStringLiteral("multiply")))
        engine.addImageProvider(QStringLiteral("multiply"), new TintImageProvider(TintImageProvider::Mode::multiply));
}

} // namespace velmora
