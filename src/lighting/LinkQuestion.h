#pragma once

// After the device has reported a failed read or write, the lights' pages ask
// whether to drop the link; yes orphans the page and closes its document once
// the running tick has returned.

class CQorDeviceFormView;

// True when the user chose to drop the link.
bool AskToDropLink(CQorDeviceFormView& page);
