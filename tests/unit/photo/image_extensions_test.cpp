/*
 * Checks how file names map to the photo flag and the size reader, first by name alone and then
 * against real files. The first test runs a table of paths through the lookup functions and
 * compares the answers. The second walks kImageExtensions itself, so a new row marked for the
 * header reader is tested without a change here.
 */
#include "core/photo/image_extensions.h"
#include "core/photo/photo_metadata_readers.h"

#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

// What the scan, the picker and the size readers make of a file name.
TEST(ImageExtensions, NamesAreMatchedByTheirLastExtensionInAnyCase)
{
    struct Case {
        const char* path;
        bool photo;
        SizeReader reader;
    } cases[] = {
        {"a.jpg", true, SizeReader::Header},
        {"/x/IMG_0001.JPEG", true, SizeReader::Header},
        {"b.Heic", true, SizeReader::Heif},
        {"c.HEIF", true, SizeReader::Heif},
        {"scan.tif", true, SizeReader::None},
        {".png", true, SizeReader::Header},
        {"notes.txt", false, SizeReader::None},
        {"jpg", false, SizeReader::None},
        {"a.jpg.bak", false, SizeReader::None},
        {"/photos.jpg/readme", false, SizeReader::None},
        {"a.jpgx", false, SizeReader::None},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(hasPhotoExtension(path), c.photo) << c.path;
        const ImageExtension* extension = imageExtensionOf(path);
        // An unknown extension gives a null pointer, which counts as SizeReader::None. So scan.tif
        // and notes.txt expect the same reader and differ just in the photo column.
        EXPECT_EQ(extension ? extension->sizeReader : SizeReader::None, c.reader) << c.path;
        EXPECT_EQ(isPixelSizeReadable(path), c.reader == SizeReader::Header) << c.path;
    }
    EXPECT_EQ(photoFileExtensions().size(), std::size(kImageExtensions));
}

// An extension marked for the header reader really has its size read from a
// file of that kind (for every format this Qt can write).
TEST(ImageExtensions, HeaderReadExtensionsGiveTheirSize)
{
    QTemporaryDir dir;
    const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
    for (const ImageExtension& extension : kImageExtensions) {
        // Which formats can be written depends on the Qt image plugins present, so the others are
        // passed over rather than failed.
        if (extension.sizeReader != SizeReader::Header || !writable.contains(QByteArray(extension.name)))
            continue;
        const QString path = dir.filePath(QStringLiteral("p.") + QLatin1String(extension.name));
        // The sides differ so that a reader swapping width and height fails.
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(path, extension.name)) << extension.name;
        EXPECT_EQ(resolvePhotoPixelSizeSync(path), QSize(30, 20)) << extension.name;
    }
}
