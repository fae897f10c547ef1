#include "lighting/reduction/TenthsSpinBox.h"

#include "link/util/MyString.h"

#include <QLocale>

#include <cmath>

namespace {
constexpr double kFahrenheitPerCelsius = 1.8;
}

CTenthsSpinBox::CTenthsSpinBox(int stepLow, int stepHigh, QWidget* parent)
    : CClampingDoubleSpinBox(parent), m_stepLow(stepLow), m_stepHigh(stepHigh)
{
    setDecimals(1);
    // Wide enough for what can be typed in either unit.
    setRange(0, 1000);
    setSingleStep(0.1);
    setKeyboardTracking(true);
}

int CTenthsSpinBox::tenths() const
{
    const double celsius = m_fahrenheit ? value() / kFahrenheitPerCelsius : value();
    return static_cast<int>(std::lround(celsius * 10));
}

void CTenthsSpinBox::setTenths(int tenths)
{
    const double celsius = tenths / 10.0;
    setValue(m_fahrenheit ? celsius * kFahrenheitPerCelsius : celsius);
}

void CTenthsSpinBox::setFahrenheit(bool on)
{
    if (on == m_fahrenheit)
        return;
    const int t = tenths();
    m_fahrenheit = on;
    setDecimals(on ? 2 : 1);
    setTenths(t);
}

void CTenthsSpinBox::stepBy(int steps)
{
    const int next = tenths() + steps;
    // A step that would leave the arrows' range is ignored.
    if (next < m_stepLow || next > m_stepHigh)
        return;
    setTenths(next);
    selectAll();
}

QAbstractSpinBox::StepEnabled CTenthsSpinBox::stepEnabled() const
{
    StepEnabled e = StepNone;
    if (tenths() < m_stepHigh)
        e |= StepUpEnabled;
    if (tenths() > m_stepLow)
        e |= StepDownEnabled;
    return e;
}

QString CTenthsSpinBox::textFromValue(double value) const
{
    return devlink::FormatSignificant(value);
}

double CTenthsSpinBox::valueFromText(const QString& text) const
{
    const QString t = text.trimmed();
    bool ok = false;
    const double v = locale().toDouble(t, &ok);
    return ok ? v : QLocale::c().toDouble(t);
}
