#pragma once

#include "core/utils/app_error.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace velmora {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method;
    QUrl url;
    HttpHeaders headers{};
    QByteArray body{};
};

struct HttpResponse {
    int status = 0;
    HttpHeaders headers{};
    QByteArray body{};
    QString reasonPhrase{};
    // True when the answer is a redirect; redirects are answered, never followed.
    bool redirect = false;
    QUrl url{};

    // The first header of that name (any case), or empty.
    [[nodiscard]] QByteArray header(const QByteArray& name) const;
};

// No answer in time, a failed connection, or an answer too big to hold.
class TransportError : public AppError {
public:
    using AppError::AppError;
};

} // namespace velmora
