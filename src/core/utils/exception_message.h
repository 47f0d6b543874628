#pragma once

#include <QString>
#include <exception>

namespace velmora {

// The text of a caught failure, for logs and failure signals; a thrown value
// that is no std::exception still gets a line.
inline QString messageOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

} // namespace velmora
