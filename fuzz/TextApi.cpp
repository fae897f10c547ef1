// The text commands that a user types into the tester or a device sends.
#include "FuzzSupport.h"

#include "link/ApiCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray line = fuzz::bytes(data, size);
    devlink::ApiRequest request;
    (void)devlink::ParseApiCommand(line, request);
    const QByteArray text = fuzz::bytes(data, size);
    const int length = static_cast<int>(text.size());
    (void)devlink::SkipApiWhitespace(text.constData(), length);
    (void)devlink::ApiNumberLength(text.constData(), length);
    (void)devlink::ParseApiNumber(text.constData(), length);
    return 0;
}
