#include "widgets/PageBoxes.h"

#include <QSpinBox>
#include <QTimeEdit>

namespace widgets {

QSpinBox* numberBox(const char* name, const QString& unit, int top)
{
    auto* box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(0, top);
    box->setSuffix(unit);
    return box;
}

QTimeEdit* timeBox(const char* name)
{
    auto* t = new QTimeEdit;
    t->setObjectName(QLatin1String(name));
    t->setDisplayFormat(QStringLiteral("HH:mm"));
    return t;
}

} // namespace widgets
