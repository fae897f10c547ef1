/*
 * Does the arithmetic of a progress bar without drawing anything. Steps and marquee moves change
 * the position through setPosition(), which holds it between the minimum and upperLimit();
 * setRange() leaves the position alone until the next such call.
 */
#include "widgets/ProgressRange.h"

#include <algorithm>
#include <cmath>

namespace widgets {

int ProgressRange::upperLimit() const
{
    if (!m_marquee)
        return m_maximum;
    // A maximum of 100 with a block of 20 percent gives 120.
    return static_cast<int>(((m_marqueeWidth + 100.0) * m_maximum + 0.5) / 100.0);
}

int ProgressRange::setPosition(int position)
{
    const int old = m_position;
    m_position = std::max(m_minimum, std::min(position, upperLimit()));
    return old;
}

int ProgressRange::stepIt()
{
    int next = m_position + m_step;
    // From 95 with step 10 in 0 to 100, the 5 beyond the maximum count from the minimum, giving 5;
    // landing exactly on 100 stays there.
    if (next > m_maximum)
        next = m_minimum + (next - m_maximum);
    else if (next < m_minimum)
        next = m_maximum - (m_minimum - next);
    return setPosition(next);
}

int ProgressRange::setStep(int step)
{
    const int old = m_step;
    m_step = step;
    return old;
}

void ProgressRange::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void ProgressRange::marqueeStep()
{
    // The direction turns before the move, so a block at 120 goes to 119 at once.
    if (m_direction > 0 && m_position >= upperLimit())
        m_direction = -1;
    else if (m_direction < 0 && m_position <= m_minimum)
        m_direction = 1;
    setPosition(m_position + m_direction);
}

double ProgressRange::fraction() const
{
    if (!isDrawable())
        return 0.0;
    return static_cast<double>(m_position - m_minimum) / (m_maximum - m_minimum);
}

QString ProgressRange::percentText() const
{
    return QStringLiteral("%1%").arg(static_cast<int>(std::lround(fraction() * 100.0)));
}

ProgressRange::Span ProgressRange::filledSpan(int length) const
{
    const int end = static_cast<int>(length * fraction());
    if (!m_marquee)
        return {0, std::clamp(end, 0, length)};
    // Length 200, position 60 of 100 and a 20 percent block give the span 80 to 120; the 50 rounds
    // the block's width.
    const int start = end - (length * m_marqueeWidth + 50) / 100;
    return {std::clamp(start, 0, length), std::clamp(end, 0, length)};
}

} // namespace widgets
