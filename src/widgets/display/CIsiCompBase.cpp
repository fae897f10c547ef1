/*
 * Holds the state that drawn components share and sorts changes by cost. SetValue asks for a plain
 * repaint, while the look setters limit their input and go through changeLook, which rebuilds the
 * background even for an equal value.
 */
#include "widgets/display/CIsiCompBase.h"

#include <algorithm>

namespace widgets {

CIsiCompBase::CIsiCompBase(QWidget* parent) : CGdiPlusWnd(parent) {}

void CIsiCompBase::CopyValues(const CIsiCompBase& other)
{
    m_minimum = other.m_minimum;
    m_maximum = other.m_maximum;
    m_value = other.m_value;
    m_digits = other.m_digits;
    m_decimals = other.m_decimals;
    m_glossAlpha = other.m_glossAlpha;
    m_noBackground = other.m_noBackground;
    // A rebuild still pending in the other component is passed on. Corner diameter, background
    // colour and text are not copied.
    if (other.isBackgroundDirty())
        markBackgroundDirty();
    update();
}

void CIsiCompBase::SetValue(double value)
{
    m_value = value;
    update();
}

void CIsiCompBase::setDigits(int digits)
{
    changeLook(m_digits, digits);
}

void CIsiCompBase::setDecimals(int decimals)
{
    changeLook(m_decimals, std::max(0, decimals));
}

void CIsiCompBase::setGlossAlpha(int alpha)
{
    // QColor takes an alpha from 0 to 255.
    changeLook(m_glossAlpha, std::clamp(alpha, 0, 255));
}

void CIsiCompBase::setCornerDiameter(int diameter)
{
    changeLook(m_cornerDiameter, std::max(0, diameter));
}

void CIsiCompBase::setBackgroundColour(const QColor& colour)
{
    changeLook(m_backgroundColour, colour);
}

void CIsiCompBase::setNoBackground(bool on)
{
    changeLook(m_noBackground, on);
}

void CIsiCompBase::setValueRange(double minimum, double maximum)
{
    // Stores the range without a repaint and without checking that minimum is below maximum.
    m_minimum = minimum;
    m_maximum = maximum;
}

} // namespace widgets
