/*
 * Paints what the front panels share: the shaded case with its round keys, and the blue field a
 * display is drawn on. A derived paintEvent calls both helpers with its own painter, the case
 * first, because it fills the whole widget and would cover a display drawn before it. Both restore
 * the painter, so their pens, brushes and hints do not reach the caller. The lamp is only a flag
 * here, and changing it schedules a repaint.
 */
#include "widgets/panel/CFrontPanel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace widgets {

namespace {

enum class KeyMark
{
    None,
    Left,
    Up,
    Right,
    Down
};

// Which way the arrow on key i points; the keys of the cross are arrows.
constexpr std::array<KeyMark, 11> kMarks{KeyMark::None, KeyMark::None, KeyMark::None, KeyMark::None,
                                         KeyMark::None, KeyMark::Left, KeyMark::Up,   KeyMark::Right,
                                         KeyMark::Down, KeyMark::None, KeyMark::None};

void drawArrow(QPainter& painter, QPointF centre, KeyMark mark)
{
    if (mark == KeyMark::None)
        return;
    QPolygonF arrow{QPointF(0, -4), QPointF(4, 3), QPointF(-4, 3)}; // pointing up
    // Angles run clockwise: 90 takes the tip from (0, -4) to (4, 0), which points right. The last
    // branch is Left, as None has already returned.
    const qreal angle = mark == KeyMark::Up      ? 0
                        : mark == KeyMark::Right ? 90
                        : mark == KeyMark::Down  ? 180
                                                 : 270;
    painter.save();
    // Moving before turning makes the arrow rotate about the key's centre and not about the
    // panel's corner.
    painter.translate(centre);
    painter.rotate(angle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xE8, 0xE8, 0xE8));
    painter.drawPolygon(arrow);
    painter.restore();
}

} // namespace

CFrontPanel::CFrontPanel(QWidget* parent) : QWidget(parent)
{
    // The key centres are fixed pixels, so the panel must not be stretched by a layout.
    setFixedSize(kSize);
}

void CFrontPanel::setLampOn(bool on)
{
    if (on == m_lampOn)
        return;
    m_lampOn = on;
    update();
}

void CFrontPanel::drawCase(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient body(QPointF(0, 0), QPointF(0, kSize.height()));
    body.setColorAt(0.0, QColor(0x5A, 0x5E, 0x63));
    body.setColorAt(1.0, QColor(0x2E, 0x31, 0x35));
    QPainterPath outline;
    // The half pixel puts the outline on pixel centres, from 0.5 to 529.5 across, so it stays one
    // sharp pixel wide inside the widget.
    outline.addRoundedRect(QRectF(0.5, 0.5, kSize.width() - 1, kSize.height() - 1), 10, 10);
    painter.fillPath(outline, body);
    painter.setPen(QColor(0x1E, 0x20, 0x22));
    painter.drawPath(outline);

    // The index ties a centre to its entry in kMarks, so both arrays must keep the same order.
    // Keys 6 and 9 lie 26 pixels apart: radii of 10.5 leave a gap of 5, while 13 would make them
    // touch.
    for (std::size_t i = 0; i < kKeyCentres.size(); ++i) {
        const QPointF centre = kKeyCentres[i];
        // The keys of the cross sit close together; they are smaller.
        const qreal radius = (i >= 5 && i <= 9) ? 10.5 : 13.0;
        QRadialGradient cap(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
        cap.setColorAt(0.0, QColor(0x8C, 0x91, 0x97));
        cap.setColorAt(1.0, QColor(0x3A, 0x3D, 0x41));
        painter.setBrush(cap);
        painter.setPen(QPen(QColor(0x18, 0x19, 0x1B), 1));
        painter.drawEllipse(centre, radius, radius);
        drawArrow(painter, centre, kMarks[i]);
    }
    painter.restore();
}

void CFrontPanel::drawDisplayFrame(QPainter& painter, const QRect& display) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0, 0, 255), 1));
    painter.setBrush(QColor(0, 0, 255));
    painter.drawRoundedRect(display, 4, 4);
    painter.restore();
}

} // namespace widgets
