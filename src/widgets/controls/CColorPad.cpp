/*
 * Paints a solid swatch with an optional text in its middle. Both setters store their value and
 * schedule a repaint, and paintEvent() reads it back directly or through label() and
 * labelColour().
 */
#include "widgets/controls/CColorPad.h"

#include <QPainter>

namespace widgets {

CColorPad::CColorPad(QWidget* parent) : QWidget(parent) {}

void CColorPad::setColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

void CColorPad::setColourTemperature(std::int16_t kelvin)
{
    m_kelvin = kelvin;
    update();
}

QString CColorPad::label() const
{
    return m_kelvin == 0 ? QString() : QStringLiteral("%1 K").arg(m_kelvin);
}

QColor CColorPad::labelColour() const
{
    return {255 - m_colour.red(), 255 - m_colour.green(), 255 - m_colour.blue()};
}

void CColorPad::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
    if (m_kelvin == 0)
        return;
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(labelColour());
    const QFontMetrics metrics(font);
    const QString text = label();
    // drawText() takes the left end of the baseline, so half the ascent goes below the middle:
    // height 40 and ascent 12 put it at 20 + 6 - 1 = 25.
    painter.drawText(
        QPoint(width() / 2 - metrics.horizontalAdvance(text) / 2, height() / 2 + metrics.ascent() / 2 - 1),
        text);
}

} // namespace widgets
