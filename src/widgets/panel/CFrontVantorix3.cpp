/*
 * Paints the panel in layers: the case, the blue display field, a white point for each set bit of
 * the picture, and the lamp last.
 */
#include "widgets/panel/CFrontVantorix3.h"

#include <QPainter>

namespace widgets {

CFrontVantorix3::CFrontVantorix3(QWidget* parent) : CFrontPanel(parent) {}

void CFrontVantorix3::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawCase(painter);
    drawDisplayFrame(painter, kDisplay);
    painter.setPen(Qt::white);
    for (int r = 0; r < kRows; ++r)
        for (int b = 0; b < kRowBytes; ++b) {
            // In row 5, byte 2 with the value 0x09 has bits 0 and 3 set: pixels 16 and 19, drawn
            // at (282, 26) and (285, 26).
            const std::uint8_t byte = m_display[static_cast<std::size_t>(r)][static_cast<std::size_t>(b)];
            for (int k = 0; k < 8; ++k)
                if (byte & (1 << k))
                    painter.drawPoint(pixelAt(8 * b + k, r));
        }
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.setBrush(isLampOn() ? QColor(255, 0, 0) : QColor(255, 255, 255));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawEllipse(kLamp);
}

} // namespace widgets
