#pragma once

// "Systemreset" of a device's accessory bus: after the user agrees, every
// assignment of bus devices is deleted and the device's document closes, so
// that the controller starts its bus afresh.

class CQorDeviceFormView;

namespace accessories {

// Asks first; true when the reset was sent and the document is closing.
bool ResetAccessoryBus(CQorDeviceFormView& page);

// Closes every page of the page's document, once the running handler has returned.
void CloseDocumentOf(CQorDeviceFormView& page);

} // namespace accessories
