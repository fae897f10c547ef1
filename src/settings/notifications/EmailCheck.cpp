#include "settings/notifications/EmailCheck.h"

#include "settings/notifications/Email.h"
#include "settings/notifications/EmailSettings.h"
#include "settings/notifications/EmailText.h"

#include "model/QorDevice.h"

#include <set>

using notifications::SendCondition;

namespace {

bool isDue(CEmail& entry, CQorDevice& device, int minute, bool& alarmRead, bool& alarm)
{
    const auto condition = static_cast<SendCondition>(entry.condition);
    if (condition == SendCondition::AtTime || condition == SendCondition::Repeating)
        return entry.IsDue(minute);
    if (condition != SendCondition::OnAlarmOnce && condition != SendCondition::OnAlarmRepeat)
        return false;
    // One read of the alarm serves every entry of this check.
    if (!alarmRead) {
        alarm = ReadDeviceAlarmState(device);
        alarmRead = true;
    }
    bool& seen = device.mailCheck.alarmSeen[entry.runId()];
    bool send = false;
    if (alarm)
        send = !seen || (condition == SendCondition::OnAlarmRepeat && entry.IsDue(minute));
    seen = alarm;
    return send;
}

} // namespace

void CheckEmailNotifications(CQorDevice& device, CEmailSettings& settings, int minute,
                             const SendEmailFunction& send)
{
    if (!device.isConnected() || device.bus() == nullptr)
        return;
    bool alarmRead = false;
    bool alarm = false;
    std::set<std::uint64_t> present;
    for (std::size_t i = 0; i < settings.entries.size(); ++i) {
        CEmail copy = settings.entries[i];
        present.insert(copy.runId());
        const bool due = isDue(copy, device, minute, alarmRead, alarm);
        // The copy carries the schedule state back; the list keeps the template.
        settings.entries[i] = copy;
        if (!due)
            continue;
        ComposeEmailText(copy, &device);
        send(copy);
        // Sending waits; an edit meanwhile may have shortened the list.
        if (i >= settings.entries.size())
            break;
    }
    // Entries that were removed or edited leave nothing behind.
    std::erase_if(device.mailCheck.alarmSeen,
                  [&present](const auto& e) { return !present.contains(e.first); });
}
