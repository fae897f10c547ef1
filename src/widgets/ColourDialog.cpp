/*
 * Blocks in QColorDialog::getColor until the user decides; `initial` is only the preselected
 * colour, not a fallback after cancelling.
 */
#include "widgets/ColourDialog.h"

#include <QColorDialog>

namespace widgets {

QColor ChooseColour(const QColor& initial, QWidget* parent, const QString& title)
{
    return QColorDialog::getColor(initial, parent, title, QColorDialog::DontUseNativeDialog);
}

} // namespace widgets
