#pragma once

// A slider drawn with a coloured channel and a square thumb. The part of the
// channel up to the thumb (or, in split mode, up to a fixed mark) is drawn in
// the channel colour, the rest in grey or in a second colour.
//
// Positions follow the trackbar's: a vertical slider has its minimum at the
// top. With the inverted flag the value the owner reads and writes counts
// from the other end (minimum + maximum - position), so that a vertical
// slider's top is its maximum. Every move by the user is reported with that
// value in positionMoved().

#include <QColor>
#include <QSlider>

namespace widgets {

class CMySliderCtrl : public QSlider
{
    Q_OBJECT

public:
    explicit CMySliderCtrl(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

    void setInverted(bool on) { m_inverted = on; }
    [[nodiscard]] bool isInverted() const { return m_inverted; }
    // The owner's value: the position, or counted from the other end when inverted.
    [[nodiscard]] int logicalValue() const;
    // Sets the owner's value without reporting a move.
    void setLogicalValue(int logical);

    void setChannelColour(const QColor& colour);
    void setSecondColour(const QColor& colour);
    void setBackgroundColour(const QColor& colour);
    void setTextColour(const QColor& colour);
    // No background fill: the parent shows through.
    void setTransparent(bool on);
    // Splits the channel at `value` (the owner's value) instead of at the thumb.
    void setSplit(bool on, int value = 0);

    [[nodiscard]] QColor channelColour() const { return m_channelColour; }
    [[nodiscard]] QColor backgroundColour() const { return m_backgroundColour; }
    // Where the channel changes colour along the slider's axis, in pixels.
    [[nodiscard]] int boundary() const;
    [[nodiscard]] QRect channelRect() const;
    [[nodiscard]] QRect thumbRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void positionMoved(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_textColour = Qt::black;
    QColor m_backgroundColour = Qt::white;
    bool m_transparent = false;
    bool m_inverted = false;
    QColor m_channelColour{0, 0, 255};
    bool m_split = false;
    int m_splitValue = 0;
    QColor m_secondColour{255, 0, 0};
    bool m_programSets = false;
};

} // namespace widgets
