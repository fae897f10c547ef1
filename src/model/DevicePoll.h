#pragma once

// The polls of the family classes: one live element refreshed per call, and on
// the controllers every 51st call the PC-side e-mail check.

#include "model/Resource.h"

#include <functional>
#include <initializer_list>

class CQorDevice;

namespace model {

// The e-mail notifications' check of one connected controller; it keeps what
// it remembers in the device's mail check state. Filled in by the
// notifications; until then the controllers check nothing.
using MailCheckHook = std::function<void(CQorDevice& device)>;
void setMailCheckHook(MailCheckHook hook);

// Refreshes the element at the refresh cursor when it is of one of `kinds`;
// an element of another kind is skipped, so that the cursor moves on.
void refreshNextElement(CQorDevice& device, std::initializer_list<CResource::Kind> kinds);
// Counts the device's call and runs the mail check on its every 51st.
void countMailCheck(CQorDevice& device);

} // namespace model
