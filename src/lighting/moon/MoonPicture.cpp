#include "lighting/moon/MoonPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

CMoonPicture::CMoonPicture(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(56, 56);
}

void CMoonPicture::setFrame(int frame)
{
    frame = std::clamp(frame, 0, kFrames - 1);
    if (frame == m_frame)
        return;
    m_frame = frame;
    update();
}

int CMoonPicture::frameOfPhase(int phase)
{
    return std::clamp(phase, 0, 100) * kFullMoon / 100;
}

int CMoonPicture::frameOfCyclePosition(int position)
{
    return std::clamp(position, 0, 100) * (kFrames - 1) / 100;
}

double CMoonPicture::litShare(int frame)
{
    const double angle = 2 * std::numbers::pi * std::clamp(frame, 0, kFrames - 1) / (kFrames - 1);
    return (1 - std::cos(angle)) / 2;
}

void CMoonPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height()) - 4.0;
    const QRectF disc((width() - side) / 2, (height() - side) / 2, side, side);
    const QColor dark(38, 42, 58);
    const QColor lit(246, 238, 200);
    p.setPen(QPen(QColor(90, 90, 110), 1));
    p.setBrush(dark);
    p.drawEllipse(disc);

    // The terminator is half an ellipse whose width follows the lit share;
    // the lit side is the right half while waxing, the left while waning.
    const double share = litShare(m_frame);
    if (share <= 0.001)
        return;
    const bool waxing = m_frame < kFullMoon;
    const double r = side / 2;
    const QPointF c = disc.center();
    const double terminator = r * std::fabs(1 - 2 * share); // half-width of the terminator ellipse
    QPainterPath path;
    const double dir = (waxing || m_frame == kFullMoon) ? 1 : -1;
    // The lit outer half.
    path.moveTo(c.x(), c.y() - r);
    path.arcTo(disc, 90, -180 * dir);
    // Back along the terminator: bulging outwards beyond half, inwards before.
    const QRectF inner(c.x() - terminator, c.y() - r, 2 * terminator, 2 * r);
    const bool gibbous = share > 0.5;
    path.arcTo(inner, -90, (gibbous ? -180 : 180) * dir);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(lit);
    p.drawPath(path);
}
