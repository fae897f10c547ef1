#pragma once

// The large display of a live value: a seven-segment read-out with dark unlit
// segments, a dot-matrix text that draws its own dots, or plain text, in the
// colour the user chose for the whole program.
//
// A page sets the unit, the value (SetValue), digits, decimals, the sign cell
// and the style and colours from the settings. In text mode the display shows
// its text (setText) in place of the value, "----" for a reading out of range.
// A value too long for the cells shows dashes instead of a cut-off figure.

#include "widgets/display/CGdiBorder.h"
#include "widgets/display/CIsiCompBase.h"
#include "widgets/display/LcdCells.h"

#include <QPainterPath>
#include <QTimer>

#include <cstdint>

namespace widgets {

enum class LcdStyle
{
    SevenSegment,
    DotMatrix,
    Text
};

class CIsiLcdDisplay : public CIsiCompBase
{
    Q_OBJECT

public:
    explicit CIsiLcdDisplay(QWidget* parent = nullptr);

    // The style of the setting "MeasurementDisplayStyle": 0, 1 or 2.
    [[nodiscard]] static LcdStyle styleFromSetting(int setting);
    // A colour stored with red in the low byte.
    [[nodiscard]] static QColor fromColorRef(std::uint32_t colour);

    void setStyle(LcdStyle style);
    void setHexadecimal(bool on);
    void setTextMode(bool on);
    void setShowUnlitSegments(bool on);
    void setSignCell(bool on);
    void setThicknessFactor(double factor);
    void setOnColour(const QColor& colour);
    // An invalid colour derives the unlit colour from the lit one.
    void setOffColour(const QColor& colour);
    // An invalid colour derives the glow; white switches it off.
    void setGlowColour(const QColor& colour);
    void setUnit(const QString& unit);
    // 0 stops blinking; otherwise the characters show and hide at that interval.
    void setBlinkInterval(int milliseconds);
    // 0 stops scrolling; otherwise the text moves one cell at that interval.
    void setScrollInterval(int milliseconds);
    [[nodiscard]] CGdiBorder& frame() { return m_frame; }
    // The frame changed: the background is drawn again.
    void frameChanged() { markBackgroundDirty(); }

    [[nodiscard]] LcdStyle style() const { return m_style; }
    [[nodiscard]] QString unit() const { return m_unit; }
    [[nodiscard]] bool isValueShown() const { return m_valueShown; }
    // An empty display draws its face without digits: it has no value to show yet.
    void setEmpty(bool empty);
    [[nodiscard]] bool isEmpty() const { return m_empty; }
    [[nodiscard]] bool isTextMode() const { return m_textMode; }
    [[nodiscard]] QColor onColour() const { return m_onColour; }
    [[nodiscard]] QColor offColour() const;
    // Invalid when there is no glow.
    [[nodiscard]] QColor glowColour() const;
    // What the content is made of, for the cells.
    [[nodiscard]] LcdContent content() const;
    // The cells of the seven-segment style as they are drawn now.
    [[nodiscard]] std::vector<LcdCell> cells();
    // The text of the dot-matrix and text styles.
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] int scrollPosition() const { return m_scrollPosition; }

    // One tick of the blink and the scroll timer.
    void blink();
    void scroll();

    QSize sizeHint() const override { return {260, 72}; }

protected:
    bool DrawBackground(QPainter& painter, QRect& layout) override;
    void DrawForeground(QPainter& painter, const QRect& face) override;

private:
    enum Element
    {
        SegmentA,
        SegmentB,
        SegmentC,
        SegmentD,
        SegmentE,
        SegmentF,
        SegmentG,
        MinusBar,
        PlusSign,
        DecimalPoint,
        UpperColon,
        LowerColon
    };

    void buildOutlines();
    [[nodiscard]] const QPainterPath& outlineOf(int element) const;
    void fillElement(QPainter& painter, int element, const QColor& colour) const;
    void drawDot(QPainter& painter, int element) const;
    void drawSevenSegments(QPainter& painter, const QRect& face);
    void drawDotMatrix(QPainter& painter, const QRect& face) const;
    void drawText(QPainter& painter, const QRect& face) const;
    void drawGloss(QPainter& painter) const;

    LcdStyle m_style = LcdStyle::SevenSegment;
    int m_blinkInterval = 0;
    bool m_valueShown = true;
    bool m_empty = false;
    bool m_hexadecimal = false;
    bool m_textMode = false;
    bool m_showUnlit = true;
    bool m_signCell = false;
    int m_scrollInterval = 0;
    int m_scrollPosition = 0;
    double m_thickness = 1.0;
    QColor m_onColour = Qt::black;
    QColor m_offColour;  // invalid: derived
    QColor m_glowColour; // invalid: derived
    LcdCellGeometry m_geometry;
    QPainterPath m_vertical, m_horizontal, m_minus, m_plus, m_dot, m_dotGlow;
    CGdiBorder m_frame;
    QString m_unit;
    QTimer m_blinkTimer;
    QTimer m_scrollTimer;
};

} // namespace widgets
