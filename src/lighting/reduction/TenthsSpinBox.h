#pragma once

// A temperature difference held in tenths of a degree Celsius, shown in °C or
// in °F (differences: × 1.8, no offset). The arrows step one tenth of a
// degree Celsius and only within the step range; typing may go beyond it,
// the page holds what was typed within its own bounds.

#include "widgets/ClampingDoubleSpinBox.h"

class CTenthsSpinBox : public CClampingDoubleSpinBox
{
    Q_OBJECT
public:
    CTenthsSpinBox(int stepLow, int stepHigh, QWidget* parent = nullptr);

    // Tenths of a degree Celsius.
    [[nodiscard]] int tenths() const;
    void setTenths(int tenths);
    void setFahrenheit(bool on);
    [[nodiscard]] bool fahrenheit() const { return m_fahrenheit; }

    void stepBy(int steps) override;
    // The value as a typed number is shown again: up to 15 significant
    // digits, no trailing zeros ("4.5", "10.8", "9").
    [[nodiscard]] QString textFromValue(double value) const override;
    [[nodiscard]] double valueFromText(const QString& text) const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int m_stepLow;
    int m_stepHigh;
    bool m_fahrenheit = false;
};
