#pragma once

// A time field that takes every digit typed and shows the nearest limit when
// it is left (see SectionTyping).

#include "widgets/SectionTyping.h"

namespace widgets {

class SectionTimeEdit : public SectionTyping<QTimeEdit>
{
    Q_OBJECT

public:
    explicit SectionTimeEdit(QWidget* parent = nullptr) : SectionTyping<QTimeEdit>(parent) {}
};

} // namespace widgets
