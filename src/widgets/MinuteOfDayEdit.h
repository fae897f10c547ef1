#pragma once

// A time picker for a minute of day (0 to 1439), shown as "HH:mm".
//
// minuteChanged is sent for the user's changes only; setMinuteOfDay is silent.
// A device value of 1440 or more shows 00:00, as the devices mean it.

#include "widgets/SectionTimeEdit.h"

namespace widgets {

class MinuteOfDayEdit : public SectionTimeEdit
{
    Q_OBJECT

public:
    explicit MinuteOfDayEdit(QWidget* parent = nullptr);

    [[nodiscard]] int minuteOfDay() const;
    void setMinuteOfDay(int minuteOfDay);
    // The earliest and latest minute that can be picked (for example 0 to 720).
    void setMinuteRange(int minimum, int maximum);

Q_SIGNALS:
    void minuteChanged(int minuteOfDay);

private:
    bool m_setting = false;
};

} // namespace widgets
