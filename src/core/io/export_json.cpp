#include "core/io/export_json.h"

#include "core/models/memory_item.h"

#include <algorithm>

namespace velmora {

namespace {

// JSON's own escapes for the quotation mark, the reverse solidus and control
// characters, \u for an unpaired surrogate; everything else as it is.
QString quoted(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        switch (u) {
        case u'"':
            out += QLatin1String("\\\"");
            continue;
        case u'\\':
            out += QLatin1String("\\\\");
            continue;
        case u'\b':
            out += QLatin1String("\\b");
            continue;
        case u'\f':
            out += QLatin1String("\\f");
            continue;
        case u'\n':
            out += QLatin1String("\\n");
            continue;
        case u'\r':
            out += QLatin1String("\\r");
            continue;
        case u'\t':
            out += QLatin1String("\\t");
            continue;
        default:
            break;
        }
        if (u < 0x20 || c.isSurrogate())
            out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    out += QLatin1Char('"');
    return out;
}

QString localTime(const QDateTime& time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QString orNull(const std::optional<QString>& text)
{
    return text ? quoted(*text) : QStringLiteral("null");
}

QString orNull(const std::optional<qint64>& number)
{
    return number ? QString::number(*number) : QStringLiteral("null");
}

QString orNull(const std::optional<QDateTime>& time)
{
    return time && time->isValid() ? quoted(localTime(*time)) : QStringLiteral("null");
}

std::optional<QString> fileNameOf(const std::optional<QString>& path)
{
    if (!path)
        return std::nullopt;
    const qsizetype cut = std::max(path->lastIndexOf(QLatin1Char('/')), path->lastIndexOf(QLatin1Char('\\')));
    return path->mid(cut + 1);
}

// One object of `members` (key, already written value) at `indent` levels.
QString object(const QList<std::pair<const char*, QString>>& members, int indent)
{
    const QString inner(2 * (indent + 1), QLatin1Char(' '));
    QString out = QStringLiteral("{\n");
    for (qsizetype i = 0; i < members.size(); ++i) {
        out += inner + quoted(QString::fromLatin1(members[i].first)) + QStringLiteral(": ") + members[i].second;
        out += i + 1 < members.size() ? QStringLiteral(",\n") : QStringLiteral("\n");
    }
    return out + QString(2 * indent, QLatin1Char(' ')) + QLatin1Char('}');
}

QString array(const QStringList& elements, int indent)
{
    if (elements.isEmpty())
        return QStringLiteral("[]");
    const QString inner(2 * (indent + 1), QLatin1Char(' '));
    QString out = QStringLiteral("[\n");
    for (qsizetype i = 0; i < elements.size(); ++i)
        out += inner + elements[i] + (i + 1 < elements.size() ? QStringLiteral(",\n") : QStringLiteral("\n"));
    return out + QString(2 * indent, QLatin1Char(' ')) + QLatin1Char(']');
}

} // namespace

QString exportJsonText(const QList<PhotoWithAllMeanings>& photos)
{
    QStringList elements;
    elements.reserve(photos.size());
    for (const PhotoWithAllMeanings& item : photos) {
        const Photo& p = item.photo;
        QList<Meaning> meanings = item.meanings;
        std::stable_sort(meanings.begin(), meanings.end(), [](const Meaning& a, const Meaning& b) {
            return a.createdAt != b.createdAt ? a.createdAt < b.createdAt : a.id < b.id;
        });
        QStringList meaningObjects;
        for (const Meaning& m : meanings) {
            meaningObjects << object(
                {{"clientMemoryId", quoted(m.clientMemoryId)}, {"body", quoted(m.body)}, {"mood", quoted(m.mood)},
                    {"createdAt", quoted(localTime(m.createdAt))}, {"updatedAt", quoted(localTime(m.updatedAt))}},
                3);
        }
        elements << object({{"clientPhotoId", quoted(p.clientPhotoId)}, {"assetId", orNull(p.assetId)},
                               {"localPath", orNull(fileNameOf(p.localPath))}, {"title", orNull(p.title)},
                               {"takenAt", orNull(p.takenAt)}, {"width", orNull(p.width)}, {"height", orNull(p.height)},
                               {"createdAt", quoted(localTime(p.createdAt))}, {"meanings", array(meaningObjects, 2)}},
            1);
    }
    return array(elements, 0);
}

QString withUtf8Bom(const QString& text)
{
    return text.startsWith(QChar(0xFEFF)) ? text : QChar(0xFEFF) + text;
}

} // namespace velmora
