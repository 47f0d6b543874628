// velmora-photo-info FILE...
// One tab-separated line per file: path, EXIF date (from JPEG, TIFF or a HEIF
// file's Exif item; ISO, or empty), taken-at (with the file's modification
// time as fallback), width, height.
#include "core/photo/photo_metadata_readers.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
QString iso(const QDateTime& time)
{
    return time.isValid() ? time.toString(Qt::ISODate) : QString();
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: velmora-photo-info FILE...\n");
        return 2;
    }
    // Without TZ, every local-time conversion re-checks /etc/localtime.
    if (!std::getenv("TZ"))
        ::setenv("TZ", ":/etc/localtime", 0);
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    std::string line;
    for (int i = 1; i < argc; ++i) {
        const QString path = QFile::decodeName(argv[i]);
        const velmora::PhotoFileFacts facts = velmora::readPhotoFileFactsSync(path);
        const QDateTime takenAt = velmora::resolvePhotoTakenAt(facts.modified, std::nullopt, facts.exifTakenAt);
        line.assign(argv[i]);
        line += '\t';
        if (facts.exifTakenAt)
            line += iso(*facts.exifTakenAt).toStdString();
        line += '\t';
        line += iso(takenAt).toStdString();
        line += '\t';
        line += std::to_string(facts.pixelSize.width());
        line += '\t';
        line += std::to_string(facts.pixelSize.height());
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
