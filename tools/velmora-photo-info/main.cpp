// velmora-photo-info FILE...
// One tab-separated line per file: path, EXIF date (ISO, or empty), taken-at
// (with the file's modification time as fallback), width, height.
#include "core/photo/photo_metadata_readers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <string>
#include <sys/stat.h>

namespace {
QDateTime modificationTime(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
}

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
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    std::string line;
    for (int i = 1; i < argc; ++i) {
        const QString path = QFile::decodeName(argv[i]);
        const auto exif = velmora::readExifTakenAtSync(path);
        const QDateTime takenAt = velmora::resolvePhotoTakenAt(modificationTime(path), std::nullopt, exif);
        const QSize size = velmora::resolvePhotoPixelSizeSync(path);
        line.assign(argv[i]);
        line += '\t';
        if (exif)
            line += iso(*exif).toStdString();
        line += '\t';
        line += iso(takenAt).toStdString();
        line += '\t';
        line += std::to_string(size.width());
        line += '\t';
        line += std::to_string(size.height());
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
