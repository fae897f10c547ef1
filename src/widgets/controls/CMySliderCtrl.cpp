/*
 * Draws a QSlider in two colours and reports moves in the owner's counting. The base class keeps
 * the position; logicalValue() and setLogicalValue() convert it, and m_programSets silences
 * positionMoved() while the program sets it. For painting, the style supplies groove and handle,
 * channelRect() and thumbRect() derive their own shapes from them, and boundary() picks the pixel
 * where paintEvent() changes colour.
 */
#include "widgets/controls/CMySliderCtrl.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace widgets {

namespace {
constexpr int kThumbHalf = 10;
}

CMySliderCtrl::CMySliderCtrl(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent)
{
    // QSlider puts a vertical minimum at the bottom; inverting the appearance moves it to the top,
    // and inverting the controls keeps the up key moving the thumb upwards.
    if (orientation == Qt::Vertical) {
        setInvertedAppearance(true);
        setInvertedControls(true);
    }
    // valueChanged also fires for changes made in code. Only setLogicalValue() raises the flag, so
    // a direct setValue() that changes the value is reported like a move.
    connect(this, &QSlider::valueChanged, this, [this] {
        if (!m_programSets)
            Q_EMIT positionMoved(logicalValue());
    });
}

int CMySliderCtrl::logicalValue() const
{
    // The mapping is its own inverse, so the setter uses it too: in a range of 0 to 100, position
    // 30 reads as 70 and setting 70 gives 30.
    return m_inverted ? minimum() + maximum() - value() : value();
}

void CMySliderCtrl::setLogicalValue(int logical)
{
    m_programSets = true;
    setValue(m_inverted ? minimum() + maximum() - logical : logical);
    m_programSets = false;
}

void CMySliderCtrl::setChannelColour(const QColor& colour)
{
    m_channelColour = colour;
    update();
}

void CMySliderCtrl::setSecondColour(const QColor& colour)
{
    m_secondColour = colour;
    update();
}

void CMySliderCtrl::setBackgroundColour(const QColor& colour)
{
    m_backgroundColour = colour;
    update();
}

void CMySliderCtrl::setTextColour(const QColor& colour)
{
    m_textColour = colour;
    update();
}

void CMySliderCtrl::setTransparent(bool on)
{
    m_transparent = on;
    update();
}

void CMySliderCtrl::setSplit(bool on, int splitValue)
{
    m_split = on;
    m_splitValue = splitValue;
    update();
}

QSize CMySliderCtrl::sizeHint() const
{
    return orientation() == Qt::Horizontal ? QSize(160, 26) : QSize(26, 160);
}

QSize CMySliderCtrl::minimumSizeHint() const
{
    return orientation() == Qt::Horizontal ? QSize(60, 24) : QSize(24, 60);
}

QRect CMySliderCtrl::channelRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    // A channel of a few pixels, centred in the groove, running the length of the thumb's travel.
    if (orientation() == Qt::Horizontal)
        return QRect(groove.left() + kThumbHalf / 2, groove.center().y() - 2, groove.width() - kThumbHalf, 5);
    return QRect(groove.center().x() - 2, groove.top() + kThumbHalf / 2, 5, groove.height() - kThumbHalf);
}

QRect CMySliderCtrl::thumbRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const QPoint c = handle.center();
    // Only the handle's centre comes from the style; the odd side of 21 pixels keeps that centre
    // exact for boundary().
    return QRect(c.x() - kThumbHalf, c.y() - kThumbHalf, 2 * kThumbHalf + 1, 2 * kThumbHalf + 1);
}

int CMySliderCtrl::boundary() const
{
    const QRect channel = channelRect();
    const bool horizontal = orientation() == Qt::Horizontal;
    if (!m_split) {
        const QPoint c = thumbRect().center();
        return horizontal ? c.x() : c.y();
    }
    // Only the side along the slider's axis is used below; the 5-pixel side goes negative.
    const QRect reduced = channel.adjusted(8, 8, -8, -8);
    const int span = maximum() - minimum();
    double ratio = 0.0;
    if (span != 0) {
        // An inverted vertical slider counts its mark from the bottom, like its value.
        const bool fromBottom = m_inverted && !horizontal;
        // In a range of 0 to 100 an inverted vertical slider turns a mark of 30 into position 70,
        // so the colour changes 70 % of the way down.
        const int position = fromBottom ? minimum() + maximum() - m_splitValue : m_splitValue;
        ratio = double(position - minimum()) / span;
    }
    if (horizontal)
        return reduced.left() + static_cast<int>(ratio * reduced.width());
    return reduced.top() + static_cast<int>(ratio * reduced.height());
}

void CMySliderCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), m_backgroundColour);
    const QRect channel = channelRect();
    const int edge = boundary();
    const bool horizontal = orientation() == Qt::Horizontal;
    QColor fill = m_channelColour;
    if (!isEnabled()) {
        fill = palette().color(QPalette::Disabled, QPalette::Text);
        painter.fillRect(channel, fill);
    } else {
        const QColor rest = m_split ? m_secondColour : QColor(0x64, 0x64, 0x64);
        // The filled part: the left of a horizontal slider, the lower part of a vertical one.
        QRect first = channel, second = channel;
        if (horizontal) {
            // QRect edges are inclusive: a channel from 10 to 99 with edge 40 splits into 10 to 40
            // and 41 to 99. Allowing one pixel before the start lets the first part be empty.
            first.setRight(std::clamp(edge, channel.left() - 1, channel.right()));
            second.setLeft(first.right() + 1);
        } else {
            second.setBottom(std::clamp(edge, channel.top() - 1, channel.bottom()));
            first.setTop(second.bottom() + 1);
        }
        painter.fillRect(first, fill);
        painter.fillRect(second, rest);
    }
    const QRect thumb = thumbRect();
    // Halfway between thumb and background: blue on white gives (127, 127, 255).
    const QColor outline((fill.red() + m_backgroundColour.red()) / 2,
                         (fill.green() + m_backgroundColour.green()) / 2,
                         (fill.blue() + m_backgroundColour.blue()) / 2);
    painter.fillRect(thumb, fill);
    painter.setPen(outline);
    // A one-pixel pen draws one pixel past the rectangle's size, so it is shrunk to stay on the
    // thumb.
    painter.drawRect(thumb.adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace widgets
