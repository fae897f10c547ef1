/*
 * Draws a value or text in one of three styles, split between a cached background and a live
 * foreground. DrawBackground paints frame, face and unlit segments and computes the cell geometry
 * and outlines; DrawForeground relies on these to lay the lit elements exactly over the unlit
 * ones, then adds the gloss. Setters that affect the look force a background rebuild, whereas
 * blinking, scrolling and the empty state only repaint the foreground. The seven-segment style
 * gets its cells from LcdCells, the other two share shownText.
 */
#include "widgets/display/CIsiLcdDisplay.h"

#include "widgets/ColourRef.h"
#include "widgets/display/DotMatrixFont.h"

#include "link/util/MyString.h"

#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

// The outline of a segment of `length` and `thickness` lying along x, centred on the origin.
QPainterPath segmentOutline(double length, double thickness)
{
    // The ends taper at 45 degrees so that neighbouring segments meet along slanted edges. Length
    // 40 and thickness 8 put the tips at ±20 and the shoulders at ±16, before the scaling shortens
    // the whole to 38.
    const double half = thickness / 2;
    QPainterPath path;
    path.moveTo(-length / 2, 0);
    path.lineTo(-(length - thickness) / 2, -half);
    path.lineTo((length - thickness) / 2, -half);
    path.lineTo(length / 2, 0);
    path.lineTo((length - thickness) / 2, half);
    path.lineTo(-(length - thickness) / 2, half);
    path.closeSubpath();
    // The gaps between the segments.
    return QTransform::fromScale(0.95, 0.95).map(path);
}

QFont pixelFont(const QString& family, double pixels)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    // Truncation could give 0 on a very low face, and Qt rejects pixel sizes of 0 or less.
    font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    return font;
}

} // namespace

CIsiLcdDisplay::CIsiLcdDisplay(QWidget* parent) : CIsiCompBase(parent)
{
    m_digits = 4;
    m_frame.style = BorderStyle::None;
    // Both timers are only connected here; they start once an interval above 0 is set.
    connect(&m_blinkTimer, &QTimer::timeout, this, &CIsiLcdDisplay::blink);
    connect(&m_scrollTimer, &QTimer::timeout, this, &CIsiLcdDisplay::scroll);
}

LcdStyle CIsiLcdDisplay::styleFromSetting(int setting)
{
    switch (setting) {
    case 1:
        return LcdStyle::DotMatrix;
    case 2:
        return LcdStyle::Text;
    default:
        return LcdStyle::SevenSegment;
    }
}

QColor CIsiLcdDisplay::fromColorRef(std::uint32_t colour)
{
    // The qualifier is needed: without it the name would find this member and the call would
    // recurse.
    return widgets::fromColorRef(colour);
}

void CIsiLcdDisplay::setStyle(LcdStyle style)
{
    changeLook(m_style, style);
}

void CIsiLcdDisplay::setHexadecimal(bool on)
{
    changeLook(m_hexadecimal, on);
}

void CIsiLcdDisplay::setTextMode(bool on)
{
    changeLook(m_textMode, on);
}

void CIsiLcdDisplay::setShowUnlitSegments(bool on)
{
    changeLook(m_showUnlit, on);
}

void CIsiLcdDisplay::setSignCell(bool on)
{
    // The background holds the unlit cells, and the first of them looks different with a sign
    // cell, so it has to be rebuilt.
    changeLook(m_signCell, on);
}

void CIsiLcdDisplay::setThicknessFactor(double factor)
{
    changeLook(m_thickness, std::clamp(factor, 0.1, 3.0));
}

void CIsiLcdDisplay::setOnColour(const QColor& colour)
{
    changeLook(m_onColour, colour);
}

void CIsiLcdDisplay::setOffColour(const QColor& colour)
{
    changeLook(m_offColour, colour);
}

void CIsiLcdDisplay::setGlowColour(const QColor& colour)
{
    changeLook(m_glowColour, colour);
}

void CIsiLcdDisplay::setUnit(const QString& unit)
{
    changeLook(m_unit, unit);
}

void CIsiLcdDisplay::setBlinkInterval(int milliseconds)
{
    m_blinkInterval = std::max(0, milliseconds);
    // Starts in the visible phase, so that stopping the timer while the characters are hidden does
    // not leave them hidden.
    m_valueShown = true;
    if (m_blinkInterval > 0)
        m_blinkTimer.start(m_blinkInterval);
    else
        m_blinkTimer.stop();
    update();
}

void CIsiLcdDisplay::setScrollInterval(int milliseconds)
{
    m_scrollInterval = std::max(0, milliseconds);
    // A new interval restarts the text from its beginning.
    m_scrollPosition = 0;
    if (m_scrollInterval > 0)
        m_scrollTimer.start(m_scrollInterval);
    else
        m_scrollTimer.stop();
    update();
}

void CIsiLcdDisplay::setEmpty(bool empty)
{
    if (m_empty == empty)
        return;
    m_empty = empty;
    update();
}

void CIsiLcdDisplay::blink()
{
    m_valueShown = !m_valueShown;
    update();
}

void CIsiLcdDisplay::scroll()
{
    // Counts up without wrapping here. Only cells() uses the position, so the dot-matrix and text
    // styles do not move.
    ++m_scrollPosition;
    update();
}

QColor CIsiLcdDisplay::offColour() const
{
    if (m_offColour.isValid())
        return m_offColour;
    // Keeps hue and saturation and cuts the lightness to an eighth: pure red goes from 0.5 to
    // 0.0625. A black lit colour gives black again.
    const QColor hsl = m_onColour.toHsl();
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), hsl.lightnessF() * 0.125F).toRgb();
}

QColor CIsiLcdDisplay::glowColour() const
{
    // rgb() leaves out the alpha, so a translucent white switches the glow off too. This applies
    // only to a colour that was set; a derived glow may be white and is still drawn.
    if (m_glowColour.isValid())
        return m_glowColour.rgb() == QColor(Qt::white).rgb() ? QColor() : m_glowColour;
    const QColor hsl = m_onColour.toHsl();
    // Doubling is capped at full lightness: 0.3 becomes 0.6, while 0.5 and above end in white.
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), std::min(1.0f, hsl.lightnessF() * 2.0f))
        .toRgb();
}

LcdContent CIsiLcdDisplay::content() const
{
    // Gathers the settings in one value, so that the background's cell count and the foreground's
    // cells rest on the same inputs.
    LcdContent content;
    content.value = m_value;
    content.digits = m_digits;
    content.decimals = m_decimals;
    content.signCell = m_signCell;
    content.hexadecimal = m_hexadecimal;
    content.textMode = m_textMode;
    content.text = text();
    content.scrolling = m_scrollInterval > 0;
    return content;
}

std::vector<LcdCell> CIsiLcdDisplay::cells()
{
    return LcdCells(content(), m_scrollPosition);
}

QString CIsiLcdDisplay::shownText() const
{
    // In text mode the text stands in for the value in every style.
    QString shown = m_textMode ? text() : devlink::FormatNumber(m_value, m_decimals, false);
    if (!m_unit.isEmpty())
        shown += QLatin1Char(' ') + m_unit;
    return shown;
}

void CIsiLcdDisplay::buildOutlines()
{
    // Outlines are built around the origin and moved into place by fillElement. They depend on
    // m_geometry, so this must run after each new computation of it.
    const LcdCellGeometry& g = m_geometry;
    const double t = g.thickness;
    m_horizontal = segmentOutline(g.segmentLength, t);
    m_vertical = QTransform().rotate(90).map(segmentOutline(g.verticalLength, t));
    m_minus = QPainterPath();
    m_minus.addRect(QRectF(-(g.segmentLength - t) / 2, -t / 2, g.segmentLength - t, t));
    m_plus = QPainterPath();
    m_dot = QPainterPath();
    m_dot.addEllipse(QPointF(0, 0), t / 2, t / 2);
    // The glow reaches 0.75 of the thickness from the centre, the same radius as the gradient in
    // drawDot: thickness 8 gives a dot of radius 4 and a glow of radius 6.
    m_dotGlow = QTransform::fromScale(1.5, 1.5).map(m_dot);
}

const QPainterPath& CIsiLcdDisplay::outlineOf(int element) const
{
    switch (element) {
    case SegmentA:
    case SegmentD:
    case SegmentG:
        return m_horizontal;
    case SegmentB:
    case SegmentC:
    case SegmentE:
    case SegmentF:
        return m_vertical;
    case MinusBar:
        return m_minus;
    case PlusSign:
        return m_plus;
    default:
        return m_dot;
    }
}

void CIsiLcdDisplay::fillElement(QPainter& painter, int element, const QColor& colour) const
{
    // The Element value is the index into positions, so the order of the enum has to agree with
    // the order in which the geometry lists them.
    const QPointF at = m_geometry.positions[static_cast<std::size_t>(element)];
    painter.fillPath(outlineOf(element).translated(at), colour);
}

void CIsiLcdDisplay::drawDot(QPainter& painter, int element) const
{
    fillElement(painter, element, m_onColour);
    const QColor glow = glowColour();
    if (!glow.isValid())
        return;
    const QPointF at = m_geometry.positions[static_cast<std::size_t>(element)];
    // The glow lies over the solid dot and fades from opaque at the centre to nothing at its rim.
    QRadialGradient gradient(at, m_geometry.thickness * 0.75);
    auto withAlpha = [&](double factor) {
        QColor c = glow;
        c.setAlphaF(static_cast<float>(factor));
        return c;
    };
    gradient.setColorAt(0.0, withAlpha(1.0));
    gradient.setColorAt(0.2, withAlpha(0.4));
    gradient.setColorAt(0.5, withAlpha(0.25));
    gradient.setColorAt(1.0, withAlpha(0.0));
    painter.fillPath(m_dotGlow.translated(at), gradient);
}

bool CIsiLcdDisplay::DrawBackground(QPainter& painter, QRect& layout)
{
    // The frame comes first because it narrows layout and sets the outline that the face is filled
    // with.
    m_frame.Draw(painter, layout);
    // Raised here because digits and decimals can be set in any order: 2 digits with 3 decimals
    // become 3. The stored number changes, so digits() reports the raised one afterwards.
    m_digits = std::max({m_digits, m_decimals, 1});
    if (!m_noBackground) {
        QPainterPath face;
        m_frame.BuildShapePath(face);
        painter.fillPath(face, m_backgroundColour);
    }
    if (m_frame.shape == BorderShape::Circle || m_frame.shape == BorderShape::Ellipse) {
        const QRect shape = m_frame.GetShapeRect();
        // Picks a box that fits inside the circle: a diameter of 90 gives 60 by 42, whose diagonal
        // of about 73 stays within it.
        const int width = shape.width() * 2 / 3;
        const int height = static_cast<int>(std::sqrt(8.0 / 9.0) * shape.width() / 2);
        layout = QRect(shape.center().x() - width / 2, shape.center().y() - height / 2, width, height);
    }
    // The other styles use neither cell geometry nor outlines. Both returns go through the base,
    // which clears the dirty mark.
    if (m_style != LcdStyle::SevenSegment)
        return CIsiCompBase::DrawBackground(painter, layout);

    const int n = content().cellCount();
    m_geometry = ComputeCellGeometry(layout.width(), layout.height(), n, m_thickness);
    buildOutlines();
    if (m_showUnlit) {
        const QColor off = offColour();
        const bool sign = content().hasSignCell();
        for (int k = 0; k < n; ++k) {
            painter.save();
            painter.translate(layout.left() + k * m_geometry.cellWidth, layout.top());
            // The sign cell can only show a minus, so just the bar is drawn unlit there.
            if (sign && k == 0) {
                fillElement(painter, MinusBar, off);
            } else {
                for (int e = SegmentA; e <= SegmentG; ++e)
                    fillElement(painter, e, off);
            }
            // Points and colons belong to the cell on their left, so the last cell has none: with
            // 4 cells they appear in cells 0 to 2.
            if (k < n - 1)
                for (int e : {DecimalPoint, UpperColon, LowerColon})
                    fillElement(painter, e, off);
            painter.restore();
        }
    }
    return CIsiCompBase::DrawBackground(painter, layout);
}

void CIsiLcdDisplay::drawSevenSegments(QPainter& painter, const QRect& face)
{
    const std::vector<LcdCell> shown = cells();
    const int w = m_geometry.cellWidth;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        painter.save();
        // The same step as for the unlit cells in DrawBackground; a different one would shift the
        // lit segments off the dark ones.
        painter.translate(face.left() + static_cast<int>(k) * w, face.top());
        // Bit e of elements stands for Element e. The loop ends at PlusSign because the point and
        // the colon come as flags of their own and are drawn with a glow.
        for (int e = SegmentA; e <= PlusSign; ++e)
            if (shown[k].elements & (1u << e))
                fillElement(painter, e, m_onColour);
        if (shown[k].point)
            drawDot(painter, DecimalPoint);
        if (shown[k].colon) {
            drawDot(painter, UpperColon);
            drawDot(painter, LowerColon);
        }
        painter.restore();
    }
    if (m_unit.isEmpty())
        return;
    // The unit stands right of the cells, at the top of the digits.
    const int left =
        face.left() + static_cast<int>(shown.size()) * w + m_geometry.sideMargin + m_geometry.thickness;
    const QRect room(left, face.top() + m_geometry.verticalMargin, face.right() - left, face.height() / 2);
    // A face 60 pixels high gives a unit of 20 pixels; from about 74 pixels the limit of 25
    // applies.
    painter.setFont(pixelFont(QStringLiteral("Arial"), std::min(25.0, face.height() * 0.34)));
    painter.setPen(m_onColour);
    painter.drawText(room, Qt::AlignLeft | Qt::AlignTop, m_unit);
}

void CIsiLcdDisplay::drawDotMatrix(QPainter& painter, const QRect& face) const
{
    const DotMatrixText laid = LayOutDotMatrix(shownText());
    if (laid.columns <= 0 || face.width() <= 0 || face.height() <= 0)
        return;
    // Characters 37 pixels high where they fit, smaller where they do not.
    const double pitch = std::min(
        {37.0 / kDotMatrixRows, face.width() * 0.94 / laid.columns, face.height() * 0.8 / kDotMatrixRows});
    // Dots are 0.8 of the pitch wide, which leaves a gap of 0.2 between neighbours.
    const double radius = pitch * 0.4;
    // The centre of the first dot: half the text width back from the middle, then half a pitch in.
    // With 10 columns, pitch 3 and centre x 100 it is 87, and the last dot lies at 114, evenly
    // around 100.5.
    const QPointF origin(face.center().x() + 0.5 - laid.columns * pitch / 2 + pitch / 2,
                         face.center().y() + 0.5 - kDotMatrixRows * pitch / 2 + pitch / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_onColour);
    for (const QPoint& dot : laid.dots)
        painter.drawEllipse(origin + QPointF(dot.x() * pitch, dot.y() * pitch), radius, radius);
}

void CIsiLcdDisplay::drawText(QPainter& painter, const QRect& face) const
{
    const QString shown = shownText();
    QFont font = pixelFont(QStringLiteral("Calibri"), std::min(37.0, face.height() * 0.75));
    const int width = QFontMetrics(font).horizontalAdvance(shown);
    // Shrinks the font in proportion to the excess: 36 pixels with a text 470 wide on a face of
    // 250 becomes 36 * 235 / 470 = 18.
    if (width > face.width() * 0.94 && width > 0)
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * face.width() * 0.94 / width)));
    painter.setFont(font);
    painter.setPen(m_onColour);
    painter.drawText(face, Qt::AlignCenter, shown);
}

void CIsiLcdDisplay::drawGloss(QPainter& painter) const
{
    if (m_glossAlpha == 0)
        return;
    // After the frame is drawn this is the content area, so the gloss stays off the rings.
    const QRect shape = m_frame.GetShapeRect();
    QPainterPath gloss;
    if (m_frame.shape == BorderShape::Circle || m_frame.shape == BorderShape::Ellipse) {
        gloss.addEllipse(QRectF(shape.x() + 0.1 * shape.width(), shape.y() + 0.03 * shape.height(),
                                0.8 * shape.width(), 0.7 * shape.height()));
    } else {
        // The inset follows the component's own corner diameter, not the frame's. The default of 5
        // gives 1 by integer division; on a content of 200 by 50 the gloss is then 198 wide and 30
        // high.
        const int r = m_cornerDiameter == 0 ? 2 : m_cornerDiameter / 4;
        AddRoundRectPath(gloss, shape.x() + r, shape.y() + r, shape.width() - 2 * r,
                         static_cast<int>(0.6 * shape.height()), m_cornerDiameter);
    }
    const QRectF bounds = gloss.boundingRect();
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setColorAt(0.0, QColor(255, 255, 255, m_glossAlpha));
    gradient.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillPath(gloss, gradient);
}

void CIsiLcdDisplay::DrawForeground(QPainter& painter, const QRect& face)
{
    // A hidden or empty display skips only the characters; the gloss is still drawn over the face.
    if (m_valueShown && !m_empty) {
        switch (m_style) {
        case LcdStyle::SevenSegment:
            drawSevenSegments(painter, face);
            break;
        case LcdStyle::DotMatrix:
            drawDotMatrix(painter, face);
            break;
        case LcdStyle::Text:
            drawText(painter, face);
            break;
        }
    }
    // The gloss is placed in window coordinates taken from the frame, so no shift may remain. It
    // comes last to lie over the characters.
    painter.resetTransform();
    drawGloss(painter);
}

} // namespace widgets
