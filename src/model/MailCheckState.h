#pragma once

// What one controller keeps between the PC-side e-mail checks: its own poll
// count, and for each e-mail entry (by the entry's run identity) whether the
// alarm was on at that entry's last check. Every device counts for itself, so
// two controllers never trigger each other's alarm mails.

#include <cstdint>
#include <map>

namespace model {

struct MailCheckState
{
    int calls = 0;
    std::map<std::uint64_t, bool> alarmSeen;
};

} // namespace model
