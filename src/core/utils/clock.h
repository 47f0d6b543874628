#pragma once

#include <QDateTime>

namespace velmora {

// The current time, injectable so that tests can fix it.
class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual QDateTime now() const = 0;
};

// The machine's clock in local time.
class SystemClock final : public Clock {
public:
    [[nodiscard]] QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace velmora
