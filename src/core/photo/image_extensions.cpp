/*
 * Looks up a path's extension in kImageExtensions, so the file dialog's list and the check for
 * picture files come from the same table.
 */
#include "core/photo/image_extensions.h"

namespace velmora {

QStringList photoFileExtensions()
{
    QStringList names;
    for (const ImageExtension& extension : kImageExtensions)
        names << QLatin1String(extension.name);
    return names;
}

const ImageExtension* imageExtensionOf(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return nullptr;
    // Empty for a path ending in a dot, which matches no entry.
    const QStringView suffix = QStringView(path).mid(dot + 1);
    for (const ImageExtension& extension : kImageExtensions) {
        if (suffix.compare(QLatin1String(extension.name), Qt::CaseInsensitive) == 0)
            return &extension;
    }
    return nullptr;
}

bool hasPhotoExtension(const QString& path)
{
    return imageExtensionOf(path) != nullptr;
}

} // namespace velmora
