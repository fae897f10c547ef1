#pragma once

// Spin boxes whose arrows, keys and mouse wheel step only within limits,
// while typing may go beyond them: the owner holds a typed value within the
// limits when the field is left.

#include "widgets/ClampingDoubleSpinBox.h"
#include "widgets/ClampingSpinBox.h"

#include <algorithm>

namespace widgets {

template <class Base, class Value>
class StepHeld : public Base
{
public:
    using Base::Base;

    void setStepLimits(Value low, Value high)
    {
        m_low = low;
        m_high = high;
    }
    [[nodiscard]] Value stepLow() const { return m_low; }
    [[nodiscard]] Value stepHigh() const { return m_high; }

    // A range wider than the limits has room for a digit typed past them already.
    [[nodiscard]] QSize sizeHint() const override
    {
        return rangeHasRoom() ? this->QAbstractSpinBox::sizeHint() : Base::sizeHint();
    }
    [[nodiscard]] QSize minimumSizeHint() const override
    {
        return rangeHasRoom() ? this->QAbstractSpinBox::minimumSizeHint() : Base::minimumSizeHint();
    }

    void stepBy(int steps) override
    {
        Base::stepBy(steps);
        const Value held = std::clamp(this->value(), m_low, m_high);
        if (held != this->value())
            this->setValue(held);
    }

protected:
    typename Base::StepEnabled stepEnabled() const override
    {
        typename Base::StepEnabled e = Base::stepEnabled();
        if (this->value() >= m_high)
            e.setFlag(Base::StepUpEnabled, false);
        if (this->value() <= m_low)
            e.setFlag(Base::StepDownEnabled, false);
        return e;
    }

private:
    [[nodiscard]] bool rangeHasRoom() const
    {
        const auto widest = [this](Value a, Value b) {
            return std::max(this->textFromValue(a).size(), this->textFromValue(b).size());
        };
        return widest(this->minimum(), this->maximum()) > widest(m_low, m_high);
    }

    Value m_low = 0;
    Value m_high = 0;
};

using HeldSpinBox = StepHeld<CClampingSpinBox, int>;
using HeldDoubleSpinBox = StepHeld<CClampingDoubleSpinBox, double>;

} // namespace widgets
