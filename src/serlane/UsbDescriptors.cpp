/*
 * Walks a raw configuration descriptor, record by record, and copies one interface's class codes
 * and endpoints into an InterfaceInfo. Pipes are appended in descriptor order, so the caller
 * passes an info with an empty pipe list.
 */
#include "serlane/UsbBus.h"

namespace serlane::usb {

bool describeInterface(std::span<const std::uint8_t> configuration, const InterfaceChoice& choice,
                       InterfaceInfo& info)
{
    bool inside = false;
    bool found = false;
    // A length below 2 ends the walk; a length of 0 would otherwise never advance.
    for (std::size_t at = 0; at + 1 < configuration.size() && configuration[at] >= 2;
         at += configuration[at]) {
        const std::uint8_t* d = configuration.data() + at;
        if (at + d[0] > configuration.size())
            break;
        if (d[1] == interfaceDescriptorType && d[0] >= 9) {
            inside = d[2] == choice.number && d[3] == choice.alternateSetting;
            if (inside) {
                found = true;
                info.interfaceClass = d[5];
                info.interfaceSubClass = d[6];
                info.interfaceProtocol = d[7];
            }
        } else if (inside && d[1] == endpointDescriptorType && d[0] >= 7) {
            PipeInfo pipe;
            pipe.endpointAddress = d[2];
            pipe.type = static_cast<PipeType>(d[3] & 3);
            // Low byte first: 0x00 then 0x02 gives 512.
            pipe.maxPacketSize = static_cast<std::uint16_t>(d[4] | (d[5] << 8));
            pipe.interval = d[6];
            pipe.handle = d[2];
            info.pipes.push_back(pipe);
        }
    }
    return found;
}

} // namespace serlane::usb
