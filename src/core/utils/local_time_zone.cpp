/*
 * Points TZ at the system zone file unless the environment already sets it.
 */
#include "core/utils/local_time_zone.h"

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

namespace velmora {

void pinLocalTimeZone()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    tzset();
}

} // namespace velmora
