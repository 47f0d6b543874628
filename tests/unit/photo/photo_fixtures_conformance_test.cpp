// The readers against real camera and phone files, with reference values
// from independent tools (truth.tsv next to the photos).
#include "core/photo/photo_metadata_readers.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace velmora;

namespace {
struct Row {
    QHash<QString, QString> columns;
    QString operator[](const char* name) const { return columns.value(QString::fromLatin1(name)); }
};

QString photosDir()
{
    return QStringLiteral(VELMORA_SHARED_PHOTOS_DIR);
}

QList<Row> readTruth()
{
    QFile file(QDir(photosDir()).filePath(QStringLiteral("truth.tsv")));
    QList<Row> rows;
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    const QList<QByteArray> lines = file.readAll().split('\n');
    const QList<QByteArray> header = lines.value(0).split('\t');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const QList<QByteArray> cells = lines[i].split('\t');
        Row row;
        for (qsizetype c = 0; c < header.size(); ++c)
            row.columns.insert(QString::fromUtf8(header[c]), QString::fromUtf8(cells.value(c)));
        rows << row;
    }
    return rows;
}

// A raw EXIF date text as this system reads it: "" when it is no date.
QString dateOfText(const QByteArray& raw)
{
    if (raw.isEmpty())
        return {};
    // A one-entry TIFF block carrying the text as DateTime.
    const QByteArray tiff = QByteArray("II*\0\x08\0\0\0", 8) + QByteArray("\x01\0\x32\x01\x02\0", 6)
        + QByteArray(1, char(raw.size() + 1)) + QByteArray(3, 0) + QByteArray("\x1A\0\0\0", 4) + QByteArray(4, 0) + raw
        + QByteArray(1, 0);
    const auto date = readExifTakenAtFromBytes(tiff);
    return date ? date->toString(Qt::ISODate) : QString();
}

// The reference's EXIF date as this system reads it.
// DateTimeOriginal counts wherever the walk meets it, IFD0 included.
QString expectedDate(const Row& row)
{
    const bool visible = row["app1_in_128k"] == QLatin1String("Y") || row["magic"] == QLatin1String("tiff");
    for (const char* column : {"expect_dto", "et_IFD0_DTO", "expect_dt"}) {
        if (!visible && QByteArray(column) == "et_IFD0_DTO")
            continue;
        const QString date = dateOfText(row[column].toUtf8());
        if (!date.isEmpty())
            return date;
    }
    return {};
}

class PhotoFixtures : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(QDir(photosDir()).filePath(QStringLiteral("truth.tsv"))))
            GTEST_SKIP() << "shared photo fixtures not found at " << photosDir().toStdString();
        m_rows = readTruth();
        ASSERT_FALSE(m_rows.isEmpty());
    }
    QString pathOf(const Row& row) const { return QDir(photosDir()).filePath(row["relpath"]); }
    QList<Row> m_rows;
};
} // namespace

TEST_F(PhotoFixtures, ExifDatesMatchTheReference)
{
    int checked = 0;
    for (const Row& row : m_rows) {
        const QString magic = row["magic"];
        if (magic != QLatin1String("jpeg") && magic != QLatin1String("tiff"))
            continue;
        const auto date = readExifTakenAtSync(pathOf(row));
        const QString expected = expectedDate(row);
        EXPECT_EQ(date ? date->toString(Qt::ISODate) : QString(), expected) << row["relpath"].toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 60);
}

// Phone HEICs keep their date in the Exif item, wherever in the file it lies.
TEST_F(PhotoFixtures, HeifExifDatesMatchTheReference)
{
    int dated = 0;
    for (const Row& row : m_rows) {
        const QString magic = row["magic"];
        if (magic != QLatin1String("heif") && magic != QLatin1String("avif"))
            continue;
        QString expected = dateOfText(row["et_DateTimeOriginal"].toUtf8());
        if (expected.isEmpty())
            expected = dateOfText(row["et_ModifyDate"].toUtf8());
        const auto date = readExifTakenAtSync(pathOf(row));
        EXPECT_EQ(date ? date->toString(Qt::ISODate) : QString(), expected) << row["relpath"].toStdString();
        dated += expected.isEmpty() ? 0 : 1;
    }
    // The phone and camera files of the set (iPhone, Sony, Nokia, ...).
    EXPECT_GE(dated, 8);
}

TEST_F(PhotoFixtures, PixelSizesMatchTheReference)
{
    int checked = 0;
    for (const Row& row : m_rows) {
        const QString path = pathOf(row);
        const QString magic = row["magic"];
        const bool heifByName = path.endsWith(QLatin1String(".heic"), Qt::CaseInsensitive)
            || path.endsWith(QLatin1String(".heif"), Qt::CaseInsensitive);
        const bool headerFormat = QStringList{"jpeg", "png", "gif", "webp", "bmp"}.contains(magic);
        const QSize size = resolvePhotoPixelSizeSync(path);
        QSize expected(row["expect_w"].toInt(), row["expect_h"].toInt());
        if (expected.width() <= 0 || expected.height() <= 0)
            expected = QSize(0, 0);
        if (heifByName) {
            // Only the rules decide: a file that is not HEIF inside reads as 0 x 0.
            if (magic != QLatin1String("heif"))
                expected = QSize(0, 0);
        } else if (!headerFormat) {
            expected = QSize(0, 0); // TIFF, AVIF under its own name, unknown bytes
        }
        EXPECT_EQ(size, expected) << row["relpath"].toStdString() << " got " << size.width() << "x" << size.height();
        ++checked;
    }
    EXPECT_EQ(checked, m_rows.size());
}

TEST_F(PhotoFixtures, EveryFileAnswersThroughEveryReader)
{
    for (const Row& row : m_rows) {
        const QString path = pathOf(row);
        const auto exif = readExifTakenAtSync(path);
        const QSize size = resolvePhotoPixelSizeSync(path);
        (void)readHeifPixelSizeFromFileSync(path);
        // The one-open form answers exactly what the separate readers do.
        const PhotoFileFacts facts = readPhotoFileFactsSync(path);
        EXPECT_EQ(facts.exifTakenAt, exif) << path.toStdString();
        EXPECT_EQ(facts.pixelSize, size) << path.toStdString();
        EXPECT_TRUE(facts.modified.isValid());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        (void)readExifTakenAtFromBytes(file.readAll());
    }
}
