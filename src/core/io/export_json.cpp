#include "core/io/export_json.h"

#include "core/models/memory_item.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace velmora {

namespace {

bool needsEscape(char16_t u)
{
    return u < 0x20 || u == u'"' || u == u'\\' || (u >= 0xD800 && u <= 0xDFFF);
}

// JSON's escape for the quotation mark, the reverse solidus or a control
// character; \u for the rest.
void appendEscape(QByteArray& out, char16_t u)
{
    switch (u) {
    case u'"':
        out += "\\\"";
        return;
    case u'\\':
        out += "\\\\";
        return;
    case u'\b':
        out += "\\b";
        return;
    case u'\f':
        out += "\\f";
        return;
    case u'\n':
        out += "\\n";
        return;
    case u'\r':
        out += "\\r";
        return;
    case u'\t':
        out += "\\t";
        return;
    default: {
        static constexpr char kHex[] = "0123456789abcdef";
        const char escape[6]
            = {'\\', 'u', kHex[(u >> 12) & 0xF], kHex[(u >> 8) & 0xF], kHex[(u >> 4) & 0xF], kHex[u & 0xF]};
        out.append(escape, 6);
        return;
    }
    }
}

// Everything but those escapes as it is; an unpaired surrogate as \u.
void appendQuoted(QByteArray& out, QStringView text)
{
    out += '"';
    qsizetype clean = 0; // text[clean, i) is copied in one go
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (!needsEscape(u))
            continue;
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i; // a proper pair stays as it is
            continue;
        }
        out += text.mid(clean, i - clean).toUtf8();
        clean = i + 1;
        appendEscape(out, u);
    }
    out += text.mid(clean).toUtf8();
    out += '"';
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isWellFormedUtf8(QByteArrayView text)
{
    const auto* p = reinterpret_cast<const uchar*>(text.data());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const uchar c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        if (n - i < length)
            return false;
        for (int k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Stored bytes go out as they are but for the escapes. Bytes that are not
// UTF-8, or begin with a byte order mark, take the way text read from the
// store always took (each bad sequence becomes U+FFFD, the mark is dropped),
// so the file stays UTF-8 and says what the app shows.
void appendQuoted(QByteArray& out, QByteArrayView text)
{
    if (text.startsWith("\xEF\xBB\xBF") || !isWellFormedUtf8(text)) {
        appendQuoted(out, QString::fromUtf8(text));
        return;
    }
    out += '"';
    const char* clean = text.data();
    const char* const end = text.data() + text.size();
    for (const char* p = clean; p != end; ++p) {
        const auto c = uchar(*p);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(clean, p - clean);
        clean = p + 1;
        appendEscape(out, c);
    }
    out.append(clean, end - clean);
    out += '"';
}

void appendNumber(QByteArray& out, qint64 value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr - digits);
}

// "yyyy-MM-ddTHH:mm:ss.zzz" with quotes, digits by hand: printf's machinery
// cost more than the rest of a line.
void appendTime(QByteArray& out, int year, int month, int day, int hour, int minute, int second, int msec)
{
    char buffer[26] = "\"0000-00-00T00:00:00.000\"";
    const auto put = [&buffer](int at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            buffer[at + i] = char('0' + value % 10);
    };
    put(1, year, 4);
    put(6, month, 2);
    put(9, day, 2);
    put(12, hour, 2);
    put(15, minute, 2);
    put(18, second, 2);
    put(21, msec, 3);
    out.append(buffer, 25);
}

void appendLocalTime(QByteArray& out, const QDateTime& time)
{
    const QDateTime local = time.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    if (d.year() < 0 || d.year() > 9999) {
        out += '"' + local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toUtf8() + '"';
        return;
    }
    appendTime(out, d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec());
}

QByteArrayView spaces(int count)
{
    return QByteArrayView("                ").first(count);
}

// The proleptic Gregorian date of a day counted from 1970-01-01 (the civil
// calendar algorithm of H. Hinnant), as QDate counts.
void civilDate(qint64 days, int& year, int& month, int& day)
{
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = unsigned(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shifted = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * shifted + 2) / 5 + 1);
    month = int(shifted < 10 ? shifted + 3 : shifted - 9);
    year = int(qint64(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0));
}

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

} // namespace

// Stored seconds as local wall time. Asking QDateTime for every time cost
// more than reading the store, so its offset from UTC is asked once per
// quarter hour and used for every time in it when both ends agree (no zone
// changes its offset twice within fifteen minutes).
class ExportJsonWriter::LocalTimes {
public:
    void append(QByteArray& out, qint64 seconds)
    {
        // Far from the years 1 to 9999 QDateTime answers by itself.
        constexpr qint64 kFirst = -62135596800 + 2 * kDay;
        constexpr qint64 kLast = 253402300799 - 2 * kDay;
        if (seconds < kFirst || seconds > kLast) {
            appendLocalTime(out, QDateTime::fromSecsSinceEpoch(seconds));
            return;
        }
        const qint64 local = seconds + offsetAt(seconds);
        int year = 0;
        int month = 0;
        int day = 0;
        civilDate(floorDiv(local, kDay), year, month, day);
        const auto secondOfDay = int(local - floorDiv(local, kDay) * kDay);
        appendTime(out, year, month, day, secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60, 0);
    }

private:
    static constexpr qint64 kDay = 86400;
    static constexpr qint64 kSpan = qint64(15) * 60;

    static int offsetOf(qint64 seconds) { return QDateTime::fromSecsSinceEpoch(seconds).offsetFromUtc(); }

    int offsetAt(qint64 seconds)
    {
        const qint64 span = floorDiv(seconds, kSpan);
        if (span != m_span) {
            m_span = span;
            m_offset = offsetOf(span * kSpan);
            m_uniform = offsetOf(span * kSpan + kSpan - 1) == m_offset;
        }
        return m_uniform ? m_offset : offsetOf(seconds);
    }

    qint64 m_span = std::numeric_limits<qint64>::min();
    int m_offset = 0;
    bool m_uniform = false;
};

namespace {

// Writes the members of one object, each on its own line at `indent` levels.
class ObjectWriter {
public:
    ObjectWriter(QByteArray& out, int indent)
        : m_out(out)
        , m_indent(indent)
    {
        m_out += "{\n";
    }
    // Starts a member; the caller appends its value.
    QByteArray& member(const char* key)
    {
        if (m_count++ > 0)
            m_out += ",\n";
        m_out += spaces(2 * (m_indent + 1));
        m_out += '"';
        m_out += key;
        m_out += "\": ";
        return m_out;
    }
    void text(const char* key, const QString& value) { appendQuoted(member(key), value); }
    void text(const char* key, const std::optional<QString>& value)
    {
        if (value)
            text(key, *value);
        else
            member(key) += "null";
    }
    // A column that is never NULL in a sound store reads as empty text if it is.
    void text(const char* key, const std::optional<QByteArrayView>& value, bool nullable)
    {
        if (value)
            appendQuoted(member(key), *value);
        else
            member(key) += nullable ? QByteArrayView("null") : QByteArrayView("\"\"");
    }
    void number(const char* key, const std::optional<qint64>& value)
    {
        QByteArray& out = member(key);
        if (value)
            appendNumber(out, *value);
        else
            out += "null";
    }
    void time(const char* key, const QDateTime& value) { appendLocalTime(member(key), value); }
    void time(const char* key, const std::optional<QDateTime>& value)
    {
        if (value && value->isValid())
            time(key, *value);
        else
            member(key) += "null";
    }
    void close()
    {
        m_out += '\n';
        m_out += spaces(2 * m_indent);
        m_out += '}';
    }

private:
    QByteArray& m_out;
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

std::optional<QByteArrayView> fileNameOf(std::optional<QByteArrayView> path)
{
    if (!path)
        return std::nullopt;
    const qsizetype cut = std::max(path->lastIndexOf('/'), path->lastIndexOf('\\'));
    return path->sliced(cut + 1);
}

void openMeaning(QByteArray& out, qsizetype index)
{
    out += index == 0 ? QByteArrayView("[\n      ") : QByteArrayView(",\n      ");
}

void closeMeanings(QByteArray& out, qsizetype count)
{
    out += count == 0 ? QByteArrayView("[]") : QByteArrayView("\n    ]");
}

} // namespace

ExportJsonWriter::ExportJsonWriter(bool withBom)
    : m_times(std::make_unique<LocalTimes>())
{
    // One buffer, reused for every chunk: building each object apart and
    // joining them cost more than reading the store.
    m_out.reserve(kChunk + qsizetype(64) * 1024);
    if (withBom)
        m_out += "\xEF\xBB\xBF";
}

ExportJsonWriter::~ExportJsonWriter() = default;

void ExportJsonWriter::add(const PhotoWithAllMeanings& item)
{
    const Photo& p = item.photo;
    m_out += m_photos++ == 0 ? QByteArrayView("[\n  ") : QByteArrayView(",\n  ");
    ObjectWriter photo(m_out, 1);
    photo.text("clientPhotoId", p.clientPhotoId);
    photo.text("assetId", p.assetId);
    photo.text("localPath", fileNameOf(p.localPath));
    photo.text("title", p.title);
    photo.time("takenAt", p.takenAt);
    photo.number("width", p.width);
    photo.number("height", p.height);
    photo.time("createdAt", p.createdAt);
    QByteArray& list = photo.member("meanings");
    QList<Meaning> meanings = item.meanings;
    std::stable_sort(meanings.begin(), meanings.end(), [](const Meaning& a, const Meaning& b) {
        return a.createdAt != b.createdAt ? a.createdAt < b.createdAt : a.id < b.id;
    });
    for (qsizetype i = 0; i < meanings.size(); ++i) {
        const Meaning& m = meanings.at(i);
        openMeaning(list, i);
        ObjectWriter meaning(list, 3);
        meaning.text("clientMemoryId", m.clientMemoryId);
        meaning.text("body", m.body);
        meaning.text("mood", m.mood);
        meaning.time("createdAt", m.createdAt);
        meaning.time("updatedAt", m.updatedAt);
        meaning.close();
    }
    closeMeanings(list, meanings.size());
    photo.close();
}

void ExportJsonWriter::beginPhoto(const ExportPhotoRow& p)
{
    m_out += m_photos++ == 0 ? QByteArrayView("[\n  ") : QByteArrayView(",\n  ");
    m_meanings = 0;
    ObjectWriter photo(m_out, 1);
    photo.text("clientPhotoId", p.clientPhotoId, false);
    photo.text("assetId", p.assetId, true);
    photo.text("localPath", fileNameOf(p.localPath), true);
    photo.text("title", p.title, true);
    if (p.takenAt)
        m_times->append(photo.member("takenAt"), *p.takenAt);
    else
        photo.member("takenAt") += "null";
    photo.number("width", p.width);
    photo.number("height", p.height);
    m_times->append(photo.member("createdAt"), p.createdAt);
    photo.member("meanings");
}

void ExportJsonWriter::addMeaning(const ExportMeaningRow& m)
{
    openMeaning(m_out, m_meanings++);
    ObjectWriter meaning(m_out, 3);
    meaning.text("clientMemoryId", m.clientMemoryId, false);
    meaning.text("body", m.body, false);
    meaning.text("mood", m.mood, false);
    m_times->append(meaning.member("createdAt"), m.createdAt);
    m_times->append(meaning.member("updatedAt"), m.updatedAt);
    meaning.close();
}

void ExportJsonWriter::endPhoto()
{
    closeMeanings(m_out, m_meanings);
    m_out += "\n  }";
}

void ExportJsonWriter::finish()
{
    m_out += m_photos == 0 ? QByteArrayView("[]") : QByteArrayView("\n]");
}

QString exportJsonText(const QList<PhotoWithAllMeanings>& photos)
{
    // Through the writer the backup itself uses, so the two cannot drift.
    ExportJsonWriter json(false);
    for (const PhotoWithAllMeanings& item : photos)
        json.add(item);
    json.finish();
    return QString::fromUtf8(json.pendingUtf8());
}

QString withUtf8Bom(const QString& text)
{
    return text.startsWith(QChar(0xFEFF)) ? text : QChar(0xFEFF) + text;
}

} // namespace velmora
