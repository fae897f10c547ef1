#include "widgets/SectionTimeEdit.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace widgets {

SectionTimeEdit::SectionTimeEdit(QWidget* parent) : QTimeEdit(parent) {}

void SectionTimeEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QTimeEdit::mouseReleaseEvent(event);
    // A click in the text (not on the arrows, and not a drag that selected
    // something) picks the section it landed in.
    if (event->button() != Qt::LeftButton || lineEdit()->hasSelectedText() ||
        !lineEdit()->geometry().contains(event->position().toPoint()))
        return;
    if (const Section section = currentSection(); section != NoSection)
        setSelectedSection(section);
}

} // namespace widgets
