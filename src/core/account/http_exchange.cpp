/*
 * Looks up a response header by scanning in order, so the first duplicate wins.
 */
#include "core/account/http_exchange.h"

namespace velmora {

QByteArray HttpResponse::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

} // namespace velmora
