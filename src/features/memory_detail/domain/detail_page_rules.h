#pragma once

#include <QDateTime>
#include <QRgb>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace velmora {

struct MemoryMeaning;

// 2026.03.07
[[nodiscard]] QString formatDateDot(const QDateTime& when);
// 2026/3/7 09:05
[[nodiscard]] QString formatDateSlash(const QDateTime& when);
// 2026年03月07日
[[nodiscard]] QString formatDateJP(const QDateTime& when);

// The stored colour, else the palette colour at the meaning's place on its page.
[[nodiscard]] QRgb meaningStickyColor(const std::optional<qint64>& stored, int position);

// A tilted note sways its top and bottom edges sideways; past the allowed
// shift it is drawn straight instead.
[[nodiscard]] qreal stickyNoteTiltAngle(qreal angle, qreal allowedShift, qreal height);

} // namespace velmora
