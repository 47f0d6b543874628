#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The one list of picture file-name extensions the app knows. The folder scan
// and the file picker accept exactly these; the size readers pick their way
// by them. Compared without regard to case.
enum class SizeReader {
    Header, // the leading bytes (image_header_parser)
    Heif, // the HEIF box structure
    None, // the size is not read from the file
};

struct ImageExtension {
    const char* name; // lower case, without the dot
    SizeReader sizeReader;
};

inline constexpr ImageExtension kImageExtensions[] = {
    {"jpg", SizeReader::Header},
    {"jpeg", SizeReader::Header},
    {"png", SizeReader::Header},
    {"heic", SizeReader::Heif},
    {"heif", SizeReader::Heif},
    {"gif", SizeReader::Header},
    {"webp", SizeReader::Header},
    {"bmp", SizeReader::Header},
    {"tiff", SizeReader::None},
    {"tif", SizeReader::None},
};

// The extensions as a file dialog's filter takes them: lower case, no dot.
[[nodiscard]] QStringList photoFileExtensions();
// The entry for the extension after the last dot of path, or null.
[[nodiscard]] const ImageExtension* imageExtensionOf(const QString& path);
// True when the path ends in one of the extensions above.
[[nodiscard]] bool hasPhotoExtension(const QString& path);

} // namespace velmora
