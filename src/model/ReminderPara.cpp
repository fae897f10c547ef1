/*
 * Turns a reminder's due day, counted in device days, into text for display.
 */
#include "model/ReminderPara.h"

#include "model/DeviceCalendar.h"
#include "platform/Language.h"

#include <QLocale>

QString CReminderPara::FormatDueDate() const
{
    if (dueDay == kInactive)
        return QStringLiteral("---");
    return platform::shortDate(model::DeviceDayToDate(dueDay));
}
