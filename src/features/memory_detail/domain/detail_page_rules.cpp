/*
 * Formats dates for the open book's pages and settles the colour and tilt of its sticky notes. The
 * date functions convert to local time first, so the same moment can show a different day in
 * another time zone.
 */
#include "features/memory_detail/domain/detail_page_rules.h"

#include "core/presentation/theme.h"

#include <cmath>

namespace velmora {

namespace {

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString formatDateDot(const QDateTime& when)
{
    const QDate day = when.toLocalTime().date();
    return QString::number(day.year()) + QLatin1Char('.') + twoDigits(day.month()) + QLatin1Char('.')
        + twoDigits(day.day());
}

QString formatDateSlash(const QDateTime& when)
{
    const QDateTime local = when.toLocalTime();
    const QDate day = local.date();
    const QTime time = local.time();
    // Only the time is padded to two digits here, unlike the month and day in the other two
    // formats.
    return QString::number(day.year()) + QLatin1Char('/') + QString::number(day.month()) + QLatin1Char('/')
        + QString::number(day.day()) + QLatin1Char(' ') + twoDigits(time.hour()) + QLatin1Char(':')
        + twoDigits(time.minute());
}

QString formatDateJP(const QDateTime& when)
{
    const QDate day = when.toLocalTime().date();
    return QString::number(day.year()) + QStringLiteral("年") + twoDigits(day.month()) + QStringLiteral("月")
        + twoDigits(day.day()) + QStringLiteral("日");
}

QRgb meaningStickyColor(const std::optional<qint64>& stored, int position)
{
    // Only the low 32 bits are kept, so a colour stored as a negative number gives the same result
    // as its unsigned form: -1 and 4294967295 both become 0xFFFFFFFF.
    if (stored)
        return QRgb(quint32(*stored));
    return Theme::stickyNoteRgb(position);
}

qreal stickyNoteTiltAngle(qreal angle, qreal allowedShift, qreal height)
{
    // The angle is in radians, and its sign does not matter for the shift. At 0.05 and height 200
    // the shift is about 5, so a limit of 6 keeps the tilt and a limit of 4 removes it.
    const qreal shift = std::tan(std::abs(angle)) * height / 2;
    return shift > allowedShift ? 0 : angle;
}

} // namespace velmora
