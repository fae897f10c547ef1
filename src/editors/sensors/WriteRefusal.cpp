/*
 * Reduces a bus result to yes or no: only Ok gives true, and only Refused brings up a message.
 */
#include "editors/sensors/WriteRefusal.h"

#include "platform/Prompt.h"

#include <QCoreApplication>

namespace sensors {

bool tookWrite(devlink::BusCode code)
{
    if (code == devlink::BusCode::Refused)
        platform::tell(0, QCoreApplication::translate("sensors", "Das Gerät hat die Änderung abgelehnt."),
                       platform::Icon::Warning);
    return code == devlink::BusCode::Ok;
}

} // namespace sensors
