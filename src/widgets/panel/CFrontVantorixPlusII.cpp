#include "widgets/panel/CFrontVantorixPlusII.h"

#include <QPainter>

namespace widgets {

CFrontVantorixPlusII::CFrontVantorixPlusII(QWidget* parent)
    : CFrontPanel(parent), m_font(QStringLiteral("Courier New"))
{
    m_font.setStyleHint(QFont::TypeWriter);
    m_font.setFixedPitch(true);
    m_font.setPixelSize(12);
}

void CFrontVantorixPlusII::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawCase(painter);
    drawDisplayFrame(painter, kDisplay);
    painter.setFont(m_font);
    painter.setPen(Qt::white);
    painter.setClipRect(kDisplay);
    const QFontMetrics metrics(m_font);
    const int centre = kDisplay.center().x();
    // Centred on their baselines at a quarter and three quarters of the display.
    const int h = kDisplay.height() + 1;
    for (const auto& [line, baseline] :
         {std::pair{3, kDisplay.top() + h / 4}, std::pair{4, kDisplay.top() + 3 * h / 4}}) {
        const QString& text = m_lines[static_cast<std::size_t>(line)];
        painter.drawText(QPoint(centre - metrics.horizontalAdvance(text) / 2, baseline), text);
    }
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing);
    // A lit lamp is red all over; an unlit one shows the grey of the case.
    painter.setPen(QPen(isLampOn() ? QColor(255, 0, 0) : QColor(128, 128, 128), 1));
    painter.setBrush(isLampOn() ? QColor(255, 0, 0) : QColor(0x70, 0x70, 0x70));
    painter.drawEllipse(kLamp);
}

} // namespace widgets
