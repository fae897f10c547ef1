#pragma once

// The frame of a drawn display: an outer and an inner ring in one of a few
// gradient styles around a rectangle, circle, ellipse or rounded rectangle.
// Drawing it narrows the rectangle to the content inside the frame, and the
// frame keeps that inner outline for the face that is drawn next.

#include <QColor>
#include <QPainterPath>
#include <QRect>

#include <optional>

class QPainter;

namespace widgets {

enum class BorderStyle
{
    Metal,  // a six-colour outer ring and a four-colour inner ring
    Sunken, // colour 2 at the top to colour 1 at the bottom
    Raised, // colour 1 at the top to colour 2 at the bottom
    Double, // outer ring raised, inner ring sunken
    Radial, // the whole outline from colour 1 in the centre to colour 2 at the edge
    None,   // nothing drawn, the rectangle stays as it is
};

enum class BorderShape
{
    Rectangle,
    Circle,
    Ellipse,
    RoundedRectangle
};

// The outline of a rounded rectangle whose corner arcs have `diameter`.
void AddRoundRectPath(QPainterPath& path, int x, int y, int width, int height, int diameter);

class CGdiBorder
{
public:
    virtual ~CGdiBorder() = default;

    // Draws the frame into `rect` and narrows `rect` to the content inside it.
    virtual void Draw(QPainter& painter, QRect& rect);

    // The kept content outline, or the outline of the shape over the rectangle.
    void BuildShapePath(QPainterPath& path) const;
    // The centred square for a circle, the rectangle otherwise.
    [[nodiscard]] QRect GetShapeRect() const;
    [[nodiscard]] QRect rect() const { return m_rect; }
    [[nodiscard]] bool hasContentPath() const { return m_content.has_value(); }

    int width = 0; // thickness of the whole frame in pixels
    int cornerDiameter = 0;
    BorderStyle style = BorderStyle::None;
    BorderShape shape = BorderShape::Rectangle;
    QColor colour1{0xF0, 0xF0, 0xF0};
    QColor colour2{0x10, 0x10, 0x10};

private:
    [[nodiscard]] QPainterPath outline(const QRect& rect) const;

    QRect m_rect;
    std::optional<QPainterPath> m_content;
};

} // namespace widgets
