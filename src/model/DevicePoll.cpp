/*
 * Spreads the refresh of a device's live elements over many polls and counts polls for the mail
 * check. The cursor and the call counter are kept in the device, while the hook is shared by the
 * devices.
 */
#include "model/DevicePoll.h"

#include "model/QorDevice.h"

#include <algorithm>

namespace model {
namespace {
// A local static is built on first use, so the hook can be set even while other statics are being
// initialized.
MailCheckHook& hook()
{
    static MailCheckHook h;
    return h;
}
constexpr int kMailCheckEvery = 50;
} // namespace

void setMailCheckHook(MailCheckHook h)
{
    hook() = std::move(h);
}

void refreshNextElement(CQorDevice& device, std::initializer_list<CResource::Kind> kinds)
{
    const auto& list = device.liveRefreshList();
    if (device.refreshCursor < static_cast<int>(list.size())) {
        CResource* element = list[device.refreshCursor];
        const CResource::Kind kind = element->kind();
        if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) {
            // The device's own set of that number runs its update.
            const int i = element->index;
            if (kind == CResource::Kind::Sensor && i < CQorDevice::kSensors)
                (void)device.sensors[i].Update();
            else if (kind == CResource::Kind::DosingPump && i < CQorDevice::kPumps)
                (void)device.dosingPumps[i].Update();
            else if (kind == CResource::Kind::DoserPump)
                (void)element->Update();
        }
        // Moves on after a skipped element or a failed Update too, so that one element cannot hold
        // up the rest.
        ++device.refreshCursor;
    }
    // Also brings the cursor back when the list has become shorter since the last call.
    if (device.refreshCursor >= static_cast<int>(list.size()))
        device.refreshCursor = 0;
}

void countMailCheck(CQorDevice& device)
{
    if (++device.mailCheck.calls <= kMailCheckEvery)
        return;
    // The count starts again even without a bus or hook, so a missed check waits another 51 calls.
    device.mailCheck.calls = 0;
    if (device.bus() && hook())
        hook()(device);
}

} // namespace model
