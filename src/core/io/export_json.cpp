#include "core/io/export_json.h"

#include "core/models/memory_item.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace velmora {

namespace {

bool needsEscape(char16_t u)
{
    return u < 0x20 || u == u'"' || u == u'\\' || (u >= 0xD800 && u <= 0xDFFF);
}

// JSON's own escapes for the quotation mark, the reverse solidus and control
// characters, \u for an unpaired surrogate; everything else as it is.
void appendQuoted(QString& out, QStringView text)
{
    out += QLatin1Char('"');
    qsizetype clean = 0; // text[clean, i) is copied in one go
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (!needsEscape(u))
            continue;
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i; // a proper pair stays as it is
            continue;
        }
        out += text.mid(clean, i - clean);
        clean = i + 1;
        switch (u) {
        case u'"':
            out += QLatin1String("\\\"");
            break;
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\b':
            out += QLatin1String("\\b");
            break;
        case u'\f':
            out += QLatin1String("\\f");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        default:
            out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
            break;
        }
    }
    out += text.mid(clean);
    out += QLatin1Char('"');
}

void appendLocalTime(QString& out, const QDateTime& time)
{
    const QDateTime local = time.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    if (d.year() < 0 || d.year() > 9999) {
        out += QLatin1Char('"') + local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('"');
        return;
    }
    // Digits by hand: printf's machinery cost more than the rest of a line.
    char buffer[26] = "\"0000-00-00T00:00:00.000\"";
    const auto put = [&buffer](int at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            buffer[at + i] = char('0' + value % 10);
    };
    put(1, d.year(), 4);
    put(6, d.month(), 2);
    put(9, d.day(), 2);
    put(12, t.hour(), 2);
    put(15, t.minute(), 2);
    put(18, t.second(), 2);
    put(21, t.msec(), 3);
    out += QLatin1String(buffer, 25);
}

QLatin1String spaces(int count)
{
    return QLatin1String("                ").left(count);
}

// Writes the members of one object, each on its own line at `indent` levels.
class ObjectWriter {
public:
    ObjectWriter(QString& out, int indent)
        : m_out(out)
        , m_indent(indent)
    {
        m_out += QLatin1String("{\n");
    }
    // Starts a member; the caller appends its value.
    QString& member(const char* key)
    {
        if (m_count++ > 0)
            m_out += QLatin1String(",\n");
        m_out += spaces(2 * (m_indent + 1));
        m_out += QLatin1Char('"');
        m_out += QLatin1String(key);
        m_out += QLatin1String("\": ");
        return m_out;
    }
    void text(const char* key, const QString& value) { appendQuoted(member(key), value); }
    void text(const char* key, const std::optional<QString>& value)
    {
        if (value)
            text(key, *value);
        else
            member(key) += QLatin1String("null");
    }
    void number(const char* key, const std::optional<qint64>& value)
    {
        QString& out = member(key);
        out += value ? QString::number(*value) : QStringLiteral("null");
    }
    void time(const char* key, const QDateTime& value) { appendLocalTime(member(key), value); }
    void time(const char* key, const std::optional<QDateTime>& value)
    {
        if (value && value->isValid())
            time(key, *value);
        else
            member(key) += QLatin1String("null");
    }
    void close()
    {
        m_out += QLatin1Char('\n');
        m_out += spaces(2 * m_indent);
        m_out += QLatin1Char('}');
    }

private:
    QString& m_out;
    int m_indent;
    int m_count = 0;
};

std::optional<QString> fileNameOf(const std::optional<QString>& path)
{
    if (!path)
        return std::nullopt;
    const qsizetype cut = std::max(path->lastIndexOf(QLatin1Char('/')), path->lastIndexOf(QLatin1Char('\\')));
    return path->mid(cut + 1);
}

void appendMeanings(QString& out, QList<Meaning> meanings)
{
    if (meanings.isEmpty()) {
        out += QLatin1String("[]");
        return;
    }
    std::stable_sort(meanings.begin(), meanings.end(), [](const Meaning& a, const Meaning& b) {
        return a.createdAt != b.createdAt ? a.createdAt < b.createdAt : a.id < b.id;
    });
    out += QLatin1String("[\n");
    for (qsizetype i = 0; i < meanings.size(); ++i) {
        const Meaning& m = meanings.at(i);
        out += QLatin1String("      ");
        ObjectWriter meaning(out, 3);
        meaning.text("clientMemoryId", m.clientMemoryId);
        meaning.text("body", m.body);
        meaning.text("mood", m.mood);
        meaning.time("createdAt", m.createdAt);
        meaning.time("updatedAt", m.updatedAt);
        meaning.close();
        out += i + 1 < meanings.size() ? QLatin1String(",\n") : QLatin1String("\n");
    }
    out += QLatin1String("    ]");
}

void appendPhoto(QString& out, const PhotoWithAllMeanings& item)
{
    const Photo& p = item.photo;
    out += QLatin1String("  ");
    ObjectWriter photo(out, 1);
    photo.text("clientPhotoId", p.clientPhotoId);
    photo.text("assetId", p.assetId);
    photo.text("localPath", fileNameOf(p.localPath));
    photo.text("title", p.title);
    photo.time("takenAt", p.takenAt);
    photo.number("width", p.width);
    photo.number("height", p.height);
    photo.time("createdAt", p.createdAt);
    appendMeanings(photo.member("meanings"), item.meanings);
    photo.close();
}

} // namespace

ExportJsonWriter::ExportJsonWriter(bool withBom)
{
    // Written into one buffer: building each object apart and joining them
    // cost more than reading the store.
    m_out.reserve(kChunk + 4096);
    if (withBom)
        m_out += QChar(0xFEFF);
}

void ExportJsonWriter::add(const PhotoWithAllMeanings& item)
{
    m_out += m_count++ == 0 ? QLatin1String("[\n") : QLatin1String(",\n");
    appendPhoto(m_out, item);
}

QByteArray ExportJsonWriter::takeUtf8()
{
    const QByteArray bytes = m_out.toUtf8();
    m_out.resize(0);
    return bytes;
}

QByteArray ExportJsonWriter::finishUtf8()
{
    m_out += m_count == 0 ? QLatin1String("[]") : QLatin1String("\n]");
    return takeUtf8();
}

QString exportJsonText(const QList<PhotoWithAllMeanings>& photos)
{
    // Through the writer the backup itself uses, so the two cannot drift.
    ExportJsonWriter json(false);
    for (const PhotoWithAllMeanings& item : photos)
        json.add(item);
    return QString::fromUtf8(json.finishUtf8());
}

QString withUtf8Bom(const QString& text)
{
    return text.startsWith(QChar(0xFEFF)) ? text : QChar(0xFEFF) + text;
}

} // namespace velmora
