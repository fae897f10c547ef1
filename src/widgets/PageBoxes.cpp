/*
 * Creates the number and time boxes with their common settings; they have no parent yet, so the
 * caller has to put them in a layout or otherwise own them.
 */
#include "widgets/PageBoxes.h"
#include "widgets/SectionTimeEdit.h"

#include "widgets/ClampingSpinBox.h"

#include <QTimeEdit>

namespace widgets {

QSpinBox* numberBox(const char* name, const QString& unit, int top)
{
    auto* box = new CClampingSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(0, top);
    box->setSuffix(unit);
    return box;
}

QTimeEdit* timeBox(const char* name)
{
    auto* t = new widgets::SectionTimeEdit;
    t->setObjectName(QLatin1String(name));
    t->setDisplayFormat(QStringLiteral("HH:mm"));
    return t;
}

} // namespace widgets
