// Answers from a device: any bytes after the SOH, taken apart for a read of
// the parameter that the first four bytes name.
#include "FuzzSupport.h"

#include "link/BusFrame.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t parameter = 0;
    if (size >= sizeof parameter) {
        std::memcpy(&parameter, data, sizeof parameter);
        data += sizeof parameter;
        size -= sizeof parameter;
    }
    const QByteArray answer = fuzz::bytes(data, size);
    // Byte by byte, as the engine gathers an answer.
    QByteArray gathered;
    for (const char c : answer) {
        gathered.append(c);
        if (devlink::frame::answerComplete(gathered))
            break;
    }
    devlink::frame::ValueAnswer value;
    (void)devlink::frame::parseValueAnswer(answer, parameter, value);
    (void)devlink::frame::parseValueAnswer(gathered, parameter, value);
    (void)devlink::frame::echoedParameter(answer);
    return 0;
}
