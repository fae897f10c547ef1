#pragma once

// Our own SVG drawings compiled into the program (the device kinds, the
// dialogs), drawn at the size a control asks for.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Pictures {

// The drawing at ":/<path>" (for example "devices/vantorix-4.svg") scaled to
// `height` pixels, keeping its proportions; an empty pixmap when there is none.
[[nodiscard]] QPixmap picture(const QString& path, int height);
[[nodiscard]] QIcon icon(const QString& path);

} // namespace Pictures
