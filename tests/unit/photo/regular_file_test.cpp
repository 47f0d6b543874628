#include "core/files/regular_file.h"
#include "core/photo/photo_image_provider.h"
#include "core/photo/photo_metadata_readers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;

namespace {

struct Reader {
    const char* name;
    std::function<bool(const QString&)> readsSomething;
};

const Reader kReaders[] = {
    {"file facts", [](const QString& p) { return readPhotoFileFactsSync(p).pixelSize.width() > 0; }},
    {"decode", [](const QString& p) { return !PhotoImageProvider::decode(p, QSize(64, 64)).isNull(); }},
};

// Runs `read` on `path` and answers whether it came back within 5 s. A read
// stuck in open() on a FIFO is freed by opening the FIFO's other end.
bool answersPromptly(const std::function<bool(const QString&)>& read, const QString& path, bool* readSomething)
{
    auto done = std::async(std::launch::async, [&] { return read(path); });
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
        *readSomething = done.get();
        return true;
    }
    const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    done.wait();
    if (writer >= 0)
        ::close(writer);
    return false;
}

} // namespace

// A photo replaced by a FIFO, a folder or a link to another file is refused at
// once by every reader, never waited on; the photo itself still reads.
TEST(RegularFile, ReadersRefuseWhatIsNotAPlainFileWithoutWaiting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(photo, "JPEG"));
    for (const char* name : {"fifo.jpg", "fifo.heic"})
        ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QString::fromLatin1(name))).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.jpg")));
    ASSERT_TRUE(QFile::link(photo, dir.filePath(QStringLiteral("link.jpg"))));

    for (const Reader& reader : kReaders) {
        bool read = false;
        ASSERT_TRUE(answersPromptly(reader.readsSomething, photo, &read)) << reader.name;
        EXPECT_TRUE(read) << reader.name;
        for (const char* name : {"fifo.jpg", "fifo.heic", "folder.jpg", "link.jpg", "absent.jpg"}) {
            read = true;
            EXPECT_TRUE(answersPromptly(reader.readsSomething, dir.filePath(QString::fromLatin1(name)), &read))
                << reader.name << " waited on " << name;
            EXPECT_FALSE(read) << reader.name << " read " << name;
        }
    }
    EXPECT_LT(openRegularFile(dir.filePath(QStringLiteral("fifo.jpg"))), 0);
    const int fd = openRegularFile(photo);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0); // reads of the file block as usual
    ::close(fd);
}
