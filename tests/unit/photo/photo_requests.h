#pragma once

#include "core/photo/photo_image_provider.h"

#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QUrl>
#include <memory>

namespace velmora::testing {

// A request as the engine makes it for image://photo/<path>; the provider answers on its pool.
inline std::unique_ptr<QQuickImageResponse> ask(PhotoImageProvider& provider, const QString& path, QSize size)
{
    const QUrl url = PhotoImageProvider::urlFor(path);
    return std::unique_ptr<QQuickImageResponse>(
        provider.requestImageResponse(url.toString().mid(QStringLiteral("image://photo/").size()), size));
}

// The image such a request answers once every decode has finished; null with the reason on failure.
inline QImage request(PhotoImageProvider& provider, const QString& path, QSize size, QString* error = nullptr)
{
    const std::unique_ptr<QQuickImageResponse> response = ask(provider, path, size);
    provider.waitForDone();
    if (error)
        *error = response->errorString();
    const std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
    return factory ? factory->image() : QImage();
}

} // namespace velmora::testing
