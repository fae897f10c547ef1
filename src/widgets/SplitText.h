#pragma once

// A text that a device keeps in several text parameters of a fixed length
// each: a long WLAN key in two parts of 32 characters, a webcam address in two
// parts of 64.

#include <QString>
#include <QStringList>

namespace widgets {

// The parts of `text`, `partLength` characters each, always `parts` of them:
// the last ones are empty when the text is short, and what lies beyond
// `parts` x `partLength` characters is not kept.
[[nodiscard]] QStringList splitText(const QString& text, int partLength, int parts);

// The text again.
[[nodiscard]] QString joinText(const QStringList& parts);

} // namespace widgets
