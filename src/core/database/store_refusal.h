#pragma once

#include "core/utils/app_error.h"

namespace velmora {

// The store file was found but cannot be used; it was left as it is.
class StoreRefusal : public AppError {
public:
    enum class Reason {
        Unreadable, // not a database, or its header is damaged
        Damaged, // opens, but its integrity check fails
        Newer, // written by a newer version of the app
        Foreign, // another program's database
    };
    StoreRefusal(Reason reason, QString message)
        : AppError(std::move(message))
        , m_reason(reason)
    {
    }
    [[nodiscard]] Reason reason() const noexcept { return m_reason; }

private:
    Reason m_reason;
};

} // namespace velmora
