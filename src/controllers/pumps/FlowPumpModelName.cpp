/*
 * Maps the type bytes 1 to 4 to a model name; 0 and 5 to 255 give an empty string.
 */
#include "controllers/pumps/FlowPumpModelName.h"

QString GetFlowPumpModelName(std::uint8_t type)
{
    switch (type) {
    case 1:
        return QStringLiteral("Ondara Flow 6");
    case 2:
        return QStringLiteral("Ondara Flow 7");
    case 3:
        return QStringLiteral("Ondara Flow 9");
    case 4:
        return QStringLiteral("Ondara Stream");
    default:
        return {};
    }
}
