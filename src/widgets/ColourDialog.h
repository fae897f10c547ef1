#pragma once

// The colour the user picks in Qt's own colour dialog, which speaks the
// program's language where the desktop's would speak the system's; an
// invalid colour when the user cancels.

#include <QColor>
#include <QString>

class QWidget;

namespace widgets {

[[nodiscard]] QColor ChooseColour(const QColor& initial, QWidget* parent, const QString& title = QString());

} // namespace widgets
