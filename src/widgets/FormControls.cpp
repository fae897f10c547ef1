/*
 * Builds small form pieces that keep no state between calls; the makers return new widgets without
 * a parent, so the caller has to put them into a layout or give them one.
 */
#include "widgets/FormControls.h"
#include "widgets/SectionTimeEdit.h"

#include "widgets/CEditEx.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimeEdit>

#include <algorithm>

namespace widgets {

QWidget* withUnit(QWidget* control, const QString& unit)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // The layout makes `box` the parent of control and label, so deleting `box` deletes both.
    row->addWidget(control);
    row->addWidget(new QLabel(unit));
    row->addStretch();
    return box;
}

void sameWidth(std::initializer_list<QWidget*> controls)
{
    // Hints of 60, 85 and 70 pixels give each control a minimum of 85; an empty list changes
    // nothing.
    int widest = 0;
    for (QWidget* control : controls)
        widest = std::max(widest, control->sizeHint().width());
    for (QWidget* control : controls)
        control->setMinimumWidth(widest);
}

QTimeEdit* hourMinuteEdit(const char* name)
{
    auto* edit = new widgets::SectionTimeEdit;
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QLineEdit* numberEdit(const char* name, int width)
{
    auto* edit = new CEditEx;
    edit->setMaximumWidth(width);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

} // namespace widgets
