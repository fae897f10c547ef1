#pragma once

// A date field that takes every digit typed and shows the nearest limit when
// it is left: 99 typed as the day of a December date is the 31st (see
// SectionTyping).

#include "widgets/SectionTyping.h"

namespace widgets {

class SectionDateEdit : public SectionTyping<QDateEdit>
{
    Q_OBJECT

public:
    explicit SectionDateEdit(QWidget* parent = nullptr) : SectionTyping<QDateEdit>(parent) {}
    explicit SectionDateEdit(QDate date, QWidget* parent = nullptr) : SectionTyping<QDateEdit>(date, parent)
    {}
};

} // namespace widgets
