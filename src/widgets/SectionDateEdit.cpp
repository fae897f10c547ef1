#include "widgets/SectionDateEdit.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace widgets {

SectionDateEdit::SectionDateEdit(QWidget* parent) : QDateEdit(parent)
{
    // The clicks land on the text field inside.
    lineEdit()->installEventFilter(this);
}

SectionDateEdit::SectionDateEdit(QDate date, QWidget* parent) : QDateEdit(date, parent)
{
    lineEdit()->installEventFilter(this);
}

bool SectionDateEdit::eventFilter(QObject* watched, QEvent* event)
{
    // The press has put the cursor where the click landed; a click that
    // dragged over the text keeps what it selected.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !lineEdit()->hasSelectedText()) {
        if (const Section section = currentSection(); section != NoSection)
            setSelectedSection(section);
    }
    return QDateEdit::eventFilter(watched, event);
}

} // namespace widgets
