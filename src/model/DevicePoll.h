#pragma once

// The polls of the family classes: one live element refreshed per call, and on
// the controllers every 51st call the PC-side e-mail check.

#include "model/Resource.h"

#include <functional>
#include <initializer_list>

class CQorDevice;

namespace model {

// The e-mail notifications' check of one controller; `rememberedAlarm` is the
// alarm state the controller's class keeps between checks. Filled in by the
// notifications; until then the controllers check nothing.
using MailCheckHook = std::function<void(CQorDevice& device, bool& rememberedAlarm)>;
void setMailCheckHook(MailCheckHook hook);

// What one controller class keeps for all its devices.
struct MailCheckState
{
    int calls = 0;
    bool rememberedAlarm = false;
};

// Refreshes the element at the refresh cursor when it is of one of `kinds`;
// an element of another kind is skipped, so that the cursor moves on.
void refreshNextElement(CQorDevice& device, std::initializer_list<CResource::Kind> kinds);
// Counts the call and runs the mail check on every 51st.
void countMailCheck(CQorDevice& device, MailCheckState& state);

} // namespace model
