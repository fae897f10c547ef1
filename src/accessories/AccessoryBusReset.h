#pragma once

// "Systemreset" of a device's accessory bus: after the user agrees, every
// assignment of bus devices is deleted and the device's document closes, so
// that the controller starts its bus afresh.

#include "platform/Prompt.h"

class CQorDeviceFormView;

namespace accessories {

// Asks first, with the page's icon; true when the reset was sent and the
// document is closing. A refusal is told; the document stays open.
bool ResetAccessoryBus(CQorDeviceFormView& page, platform::Icon icon = platform::Icon::Warning);

// Closes every page of the page's document, once the running handler has returned.
void CloseDocumentOf(CQorDeviceFormView& page);

} // namespace accessories
