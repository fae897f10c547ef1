#pragma once

// A picker for a duration in whole seconds, shown as "H:mm:ss".
//
// The range is given in seconds (for example 1 to 8 x 3600). secondsChanged is
// sent for the user's changes only; setSeconds is silent.

#include "widgets/SectionTimeEdit.h"

namespace widgets {

class DurationEdit : public SectionTimeEdit
{
    Q_OBJECT

public:
    explicit DurationEdit(QWidget* parent = nullptr);

    [[nodiscard]] int seconds() const;
    void setSeconds(int seconds);
    void setSecondsRange(int minimum, int maximum);

Q_SIGNALS:
    void secondsChanged(int seconds);

private:
    bool m_setting = false;
};

} // namespace widgets
