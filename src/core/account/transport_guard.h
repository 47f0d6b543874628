#pragma once

#include <QString>

namespace velmora {

// True when the URL parses and its host is a loopback name.
[[nodiscard]] bool isLocalHostUrl(const QString& url);

// Called before any request that carries a secret. Returns when the base URL
// is https or points at this machine; otherwise throws StateError and
// nothing may be sent.
void assertTransportSecure(const QString& baseUrl, bool sendsSecret);

} // namespace velmora
