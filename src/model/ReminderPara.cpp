#include "model/ReminderPara.h"

#include "model/DeviceCalendar.h"

#include <QLocale>

QString CReminderPara::FormatDueDate() const
{
    if (dueDay == kInactive)
        return QStringLiteral("---");
    return QLocale().toString(model::DeviceDayToDate(dueDay), QLocale::ShortFormat);
}
