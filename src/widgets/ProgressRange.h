#pragma once

// The numbers of a progress bar: range, position, step and the marquee block.

#include <QString>

namespace widgets {

class ProgressRange
{
public:
    // Both return the previous position.
    int setPosition(int position);
    int deltaPosition(int delta) { return setPosition(m_position + delta); }
    // One step; past the maximum it wraps round to the minimum (and back).
    int stepIt();
    int setStep(int step);
    void setRange(int minimum, int maximum);

    [[nodiscard]] int position() const { return m_position; }
    [[nodiscard]] int step() const { return m_step; }
    [[nodiscard]] int minimum() const { return m_minimum; }
    [[nodiscard]] int maximum() const { return m_maximum; }

    // Marquee mode lets the position run past the maximum by the block's width.
    void setMarquee(bool on) { m_marquee = on; }
    [[nodiscard]] bool isMarquee() const { return m_marquee; }
    void setMarqueeWidth(int percent) { m_marqueeWidth = percent; }
    [[nodiscard]] int marqueeWidth() const { return m_marqueeWidth; }
    // The highest position: the maximum, or in marquee mode the maximum plus the block.
    [[nodiscard]] int upperLimit() const;
    // One step of the running block: up to the upper limit, then down to the minimum.
    void marqueeStep();

    // False when there is nothing to draw (the minimum is not below the maximum).
    [[nodiscard]] bool isDrawable() const { return m_minimum < m_maximum; }
    // (position - minimum) / (maximum - minimum).
    [[nodiscard]] double fraction() const;
    // "50%".
    [[nodiscard]] QString percentText() const;

    // The filled part of a bar `length` long: [start, end) from the bar's
    // beginning. In marquee mode it is the running block, cut at both ends.
    struct Span
    {
        int start;
        int end;
    };
    [[nodiscard]] Span filledSpan(int length) const;

private:
    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
    int m_step = 10;
    int m_marqueeWidth = 20;
    int m_direction = 1;
    bool m_marquee = false;
};

} // namespace widgets
