/*
 * Builds made-up memories by name and turns them into page values. item() fills in one shared
 * photo record first, then a branch on the name adds the meanings and may change the photo. page()
 * calls item() with the folder from samplePhotosDir() and passes the result to
 * detailPageValueOf(), which sorts the meanings and trims their text. Nothing is kept between
 * calls, so the same name and folder give the same content again.
 */
#include "features/memory_detail/presentation/detail_page_samples.h"

#include "core/models/memory_item.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velmora {

namespace {

// An empty variable counts as unset. The fallback starts from the executable's folder, not the
// working directory, so it does not matter where the program is started from.
QString samplePhotosDir()
{
    QString fromEnv = qEnvironmentVariable("VELMORA_SHARED_PHOTOS_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    // build/bin/velmora inside the checkout, the shared folder beside it.
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../../../shared/fixtures/photos"));
}

// Puts every sample date in July 2024, so day must stay within 1 to 31, or QDate is invalid. The
// highest day in use is 25, for the last meaning of "many".
QDateTime at(int day, int hour, int minute)
{
    return QDateTime(QDate(2024, 7, day), QTime(hour, minute));
}

MemoryMeaning meaning(qint64 id, const QString& body, const QString& mood, const QDateTime& when)
{
    return MemoryMeaning{id, body, mood, when, std::nullopt};
}

} // namespace

QStringList DetailPageSamples::names()
{
    return {QStringLiteral("one"), QStringLiteral("several"), QStringLiteral("long"), QStringLiteral("reaction"),
        QStringLiteral("missing"), QStringLiteral("empty"), QStringLiteral("many"), QStringLiteral("huge"),
        QStringLiteral("lines"), QStringLiteral("emoji")};
}

MemoryItem DetailPageSamples::item(const QString& name, const QString& photosDir)
{
    MemoryItem item;
    MemoryPhoto& photo = item.photo;
    photo.id = 1;
    // Created a day after it was taken: the page is dated the 13th, because detailPageValueOf()
    // prefers takenAt.
    photo.createdAt = at(14, 18, 30);
    photo.takenAt = at(13, 9, 5);
    const QString landscape
        = QDir(photosDir).absoluteFilePath(QStringLiteral("jpeg/exif-samples/jpg/exif-org/fujifilm-dx10.jpg"));
    const QString portrait
        = QDir(photosDir).absoluteFilePath(QStringLiteral("jpeg/exif-samples/jpg/orientation/portrait_1.jpg"));
    photo.localPath = landscape;
    photo.width = 1024;
    photo.height = 768;

    if (name == QLatin1String("several")) {
        photo.localPath = portrait;
        photo.width = 450;
        photo.height = 600;
        photo.publishState = WebPublishState::published;
        item.meanings = {meaning(11, QStringLiteral("朝の光がやわらかくて、しばらく窓の外を眺めていた。"),
                             QStringLiteral("calm"), at(14, 7, 40)),
            meaning(12, QStringLiteral("同じ道でも、季節が変わると違って見える。"), QString(), at(15, 21, 3)),
            meaning(13, QStringLiteral("また行きたい🌿"), QStringLiteral("happy"), at(18, 12, 0)),
            meaning(14, QStringLiteral("この写真を見るたびに思い出す。"), QStringLiteral("nostalgic"), at(20, 22, 15))};
        // Index 2 is the meaning with id 13. It gets a stored colour, so the page shows one next
        // to cards without such a choice.
        item.meanings[2].stickyColor = qint64(0xFFE0ECF8);
    } else if (name == QLatin1String("long")) {
        QString body;
        const QString sentence
            = QStringLiteral("長い一日だった。歩いて、迷って、また歩いて、気づけば夕方になっていた。");
        // The sentence has 35 characters: 57 copies make 1995, so a 58th is added, and truncate()
        // cuts the 2030 back to exactly 2000.
        while (body.size() < 2000)
            body += sentence;
        body.truncate(2000);
        item.meanings = {meaning(21, body, QStringLiteral("tired"), at(14, 23, 50))};
    } else if (name == QLatin1String("reaction")) {
        item.meanings = {meaning(31, QString(), QStringLiteral("softlove"), at(14, 19, 2))};
    } else if (name == QLatin1String("missing")) {
        photo.localPath = QDir(photosDir).absoluteFilePath(QStringLiteral("no-such-folder/gone.jpg"));
        item.meanings = {
            meaning(41, QStringLiteral("写真が見つからなくても、言葉は残る。"), QStringLiteral("tear"), at(14, 8, 0))};
    } else if (name == QLatin1String("empty")) {
        // No meanings are added here, so the page's list stays empty and stampOnly stays false.
        photo.detailLayout = std::nullopt;
    } else if (name == QLatin1String("many")) {
        const QStringList moods = {QStringLiteral("like"), QString(), QStringLiteral("calm"), QStringLiteral("funny")};
        // Ids run from 51 to 62 and dates from the 14th to the 25th. The four moods repeat, so i =
        // 1, 5 and 9 give meanings without a mood.
        for (int i = 0; i < 12; ++i)
            item.meanings.append(meaning(51 + i, QStringLiteral("%1 回目に見返したときのこと。").arg(i + 1),
                moods[i % moods.size()], at(14 + i, 10, i)));
    } else if (name == QLatin1String("huge")) {
        item.meanings = {meaning(61, QString(5000, QChar(0x3042)), QStringLiteral("calm"), at(14, 8, 0))};
    } else if (name == QLatin1String("lines")) {
        QStringList lines;
        for (int i = 1; i <= 200; ++i)
            lines.append(QString::number(i));
        item.meanings = {meaning(71, lines.join(QLatin1Char('\n')), QString(), at(14, 8, 0))};
    } else if (name == QLatin1String("emoji")) {
        item.meanings = {meaning(
            81, QString(QStringLiteral("😮‍💨🌿")).repeated(60), QStringLiteral("tired"), at(14, 8, 0))};
    } else {
        item.meanings = {
            meaning(1, QStringLiteral("海沿いを歩いた。風が気持ちよかった。"), QStringLiteral("like"), at(14, 18, 30))};
    }
    return item;
}

DetailPageValue DetailPageSamples::page(const QString& name, const QString& layout)
{
    const MemoryItem memory = item(name, samplePhotosDir());
    // The newest of several meanings is shown as just added.
    std::optional<qint64> highlighted;
    // 14 is the id of the last meaning in the "several" branch of item(); the two must change
    // together, or nothing is highlighted.
    if (name == QLatin1String("several"))
        highlighted = 14;
    // Any layout other than "album" becomes "letter", so an empty or misspelt name still gives a
    // usable page.
    return detailPageValueOf(
        memory, 9, 20, layout == QLatin1String("album") ? layout : QStringLiteral("letter"), highlighted);
}

} // namespace velmora
