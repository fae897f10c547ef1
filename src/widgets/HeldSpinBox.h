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
    Value m_low = 0;
    Value m_high = 0;
};

using HeldSpinBox = StepHeld<CClampingSpinBox, int>;
using HeldDoubleSpinBox = StepHeld<CClampingDoubleSpinBox, double>;

} // namespace widgets
