/*
 * Paints a frame as nested rings and works out what is left inside it. Draw derives three outlines
 * from the given rectangle, fills the space between them with gradient brushes, and stores the
 * innermost outline and rectangle. BuildShapePath and GetShapeRect answer from that stored state,
 * so after a Draw they describe the content and not the outer edge.
 */
#include "widgets/display/CGdiBorder.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace widgets {

// Adds to the path instead of replacing it. The arcs run clockwise from the left edge and arcTo
// joins them with the straight sides. The diameter is cut to the shorter side; at 0 or below the
// corners are square.
void AddRoundRectPath(QPainterPath& path, int x, int y, int width, int height, int diameter)
{
    int d = std::min({diameter, width, height});
    if (d <= 0) {
        path.addRect(x, y, width, height);
        return;
    }
    path.moveTo(x, y + d / 2.0);
    path.arcTo(QRectF(x, y, d, d), 180, -90);
    // Arcs of 20 are drawn a pixel larger so that the corners come out even.
    if (d == 20) {
        // The first arc is already placed with 20. Width and height each give up a pixel for the
        // larger arcs: with x = 0 and width 100 the right-hand arcs span 77 to 98.
        d = 21;
        --width;
        --height;
    }
    path.arcTo(QRectF(x + width - d - 1, y, d, d), 90, -90);
    path.arcTo(QRectF(x + width - d - 1, y + height - d - 1, d, d), 0, -90);
    path.arcTo(QRectF(x, y + height - d - 1, d, d), 270, -90);
    path.closeSubpath();
}

QRect CGdiBorder::GetShapeRect() const
{
    if (shape != BorderShape::Circle)
        return m_rect;
    QRect square = m_rect;
    // The longer side loses half the difference at both ends: 200 by 100 gives half = 50, so the
    // square starts at x + 50 and is 100 wide. An odd difference leaves the longer side one pixel
    // longer.
    const int half = (m_rect.width() - m_rect.height()) / 2;
    if (half > 0)
        square.adjust(half, 0, -half, 0);
    else
        square.adjust(0, -half, 0, half);
    return square;
}

QPainterPath CGdiBorder::outline(const QRect& rect) const
{
    QPainterPath path;
    switch (shape) {
    case BorderShape::Rectangle:
        path.addRect(rect);
        break;
    case BorderShape::Circle: {
        // GetShapeRect works on m_rect, so a copy carries the requested rectangle and this
        // object's own stays untouched.
        CGdiBorder square = *this;
        square.m_rect = rect;
        path.addEllipse(square.GetShapeRect());
        break;
    }
    case BorderShape::Ellipse:
        path.addEllipse(rect);
        break;
    case BorderShape::RoundedRectangle:
        AddRoundRectPath(path, rect.x(), rect.y(), rect.width(), rect.height(), cornerDiameter);
        break;
    }
    return path;
}

void CGdiBorder::BuildShapePath(QPainterPath& path) const
{
    path = m_content ? *m_content : outline(m_rect);
}

void CGdiBorder::Draw(QPainter& painter, QRect& rect)
{
    m_rect = rect;
    // Dropping the old outline matters for style None, where BuildShapePath then falls back to the
    // shape over the new rectangle.
    m_content.reset();
    if (style == BorderStyle::None)
        return;
    const bool twoRings = style == BorderStyle::Metal || style == BorderStyle::Double;
    const double f = twoRings ? 2.0 / 3.0 : 1.0;

    // The gradients span the whole rectangle given, top to bottom, tiled.
    auto vertical = [&](std::initializer_list<std::pair<double, QColor>> stops) {
        // QRect::bottom() is the last row inside the rectangle, so 1 is added to end the gradient
        // at the lower edge.
        QLinearGradient gradient(QPointF(0, rect.top()), QPointF(0, rect.bottom() + 1));
        gradient.setSpread(QGradient::RepeatSpread);
        for (const auto& [at, colour] : stops)
            gradient.setColorAt(at, colour);
        return QBrush(gradient);
    };
    QBrush outerBrush, innerBrush;
    switch (style) {
    case BorderStyle::Metal:
        outerBrush = vertical({{0.0, QColor(0x8C, 0x88, 0x87)},
                               {0.05, QColor(0xFF, 0xFF, 0xFF)},
                               {0.5, QColor(0xFF, 0xFF, 0xFF)},
                               {0.6, QColor(0x78, 0x78, 0x78)},
                               {0.7, QColor(0xF7, 0xF1, 0xF3)},
                               {1.0, QColor(0x94, 0x94, 0x94)}});
        innerBrush = vertical({{0.0, QColor(0x53, 0x53, 0x53)},
                               {0.25, QColor(0xE8, 0xE8, 0xE8)},
                               {0.5, QColor(0x4D, 0x4D, 0x4D)},
                               {1.0, QColor(0xF4, 0xF5, 0xF7)}});
        break;
    case BorderStyle::Sunken:
        outerBrush = vertical({{0.0, colour2}, {1.0, colour1}});
        break;
    case BorderStyle::Raised:
        outerBrush = vertical({{0.0, colour1}, {1.0, colour2}});
        break;
    case BorderStyle::Double:
        outerBrush = vertical({{0.0, colour1}, {1.0, colour2}});
        innerBrush = vertical({{0.0, colour2}, {1.0, colour1}});
        break;
    case BorderStyle::Radial:
    case BorderStyle::None:
        break;
    }

    const QPainterPath outer = outline(rect);
    // Both insets are truncated separately: two rings with width 10 take 6 and 3, so the content
    // is inset by 9. With a single ring f is 1, the first inset is the whole width and the second
    // is 0.
    const int first = static_cast<int>(f * width);
    QRect shrunk = rect.adjusted(first, first, -first, -first);
    const QPainterPath middle = outline(shrunk);
    painter.save();
    painter.setPen(Qt::NoPen);
    if (style == BorderStyle::Radial) {
        const QPointF centre = QRectF(shrunk).center();
        const double radius = std::max(rect.width(), rect.height()) / 2.0;
        QRadialGradient gradient(centre, radius);
        // Colour 1 is held up to half of this share of the radius before it fades. With width 10
        // and a 200 pixel square, shrunk is 180 wide, focus is about 0.89 and the fade starts at
        // about 0.44.
        const double focus =
            shrunk.width() > 0 ? std::clamp(1.0 - 2.0 * width / shrunk.width(), 0.0, 1.0) : 0.0;
        gradient.setColorAt(0.0, colour1);
        gradient.setColorAt(focus * 0.5, colour1);
        gradient.setColorAt(1.0, colour2);
        painter.fillPath(outer, gradient);
    } else if (outerBrush.style() != Qt::NoBrush) {
        // Under the odd-even rule the area inside both outlines counts twice and stays unpainted,
        // which leaves just the ring.
        QPainterPath ring = outer;
        ring.addPath(middle);
        ring.setFillRule(Qt::OddEvenFill);
        painter.fillPath(ring, outerBrush);
    }
    const int second = static_cast<int>((1.0 - f) * width);
    shrunk.adjust(second, second, -second, -second);
    const QPainterPath inner = outline(shrunk);
    if (innerBrush.style() != Qt::NoBrush) {
        QPainterPath ring = middle;
        ring.addPath(inner);
        ring.setFillRule(Qt::OddEvenFill);
        painter.fillPath(ring, innerBrush);
    }
    painter.restore();
    m_content = inner;
    m_rect = shrunk;
    rect = shrunk;
}

} // namespace widgets
