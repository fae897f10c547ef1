/*
 * Draws a level as a stack of segments with two lines of text below. The setters store their
 * values and schedule a repaint; the filled segments and the percentage both come from fraction(),
 * so they rest on the same number. Set the range before the level, because SetLevel() clamps the
 * position against the range in force at that moment.
 */
#include "widgets/controls/CMyFillingLevelCtrl.h"

#include "widgets/controls/FillingLevel.h"

#include "link/util/MyString.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "widgets/display/CGdiBorder.h"

#include <algorithm>

namespace widgets {

CMyFillingLevelCtrl::CMyFillingLevelCtrl(QWidget* parent)
    : QWidget(parent), m_labelFont(QStringLiteral("Calibri"))
{
    m_labelFont.setStyleHint(QFont::SansSerif);
    m_labelFont.setPixelSize(13);
}

void CMyFillingLevelCtrl::SetLevel(double level)
{
    m_level = level;
    // std::clamp needs an upper bound no lower than the lower one, hence std::max. In a range of 0
    // to 100, 120.7 gives position 100 and 42.9 gives 42.
    m_position = std::clamp(static_cast<int>(level), m_minimum, std::max(m_minimum, m_maximum));
    update();
}

void CMyFillingLevelCtrl::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    update();
}

void CMyFillingLevelCtrl::setBarColour(const QColor& colour)
{
    m_barColour = colour;
    update();
}

void CMyFillingLevelCtrl::setUnit(const QString& unit)
{
    m_unit = unit;
    update();
}

void CMyFillingLevelCtrl::setDecimals(int decimals)
{
    m_decimals = std::max(0, decimals);
    update();
}

void CMyFillingLevelCtrl::setSegmentCount(int count)
{
    // segmentRect() divides by this count, so it stays at 1 or more.
    m_segments = std::max(1, count);
    update();
}

double CMyFillingLevelCtrl::fraction() const
{
    // Takes m_level, not the clamped whole m_position, so decimals count.
    return FillingFraction(m_level, m_minimum, m_maximum);
}

QString CMyFillingLevelCtrl::levelText() const
{
    return devlink::FormatNumber(m_level, m_decimals, false) + m_unit;
}

QString CMyFillingLevelCtrl::percentText() const
{
    return FillingPercentText(fraction());
}

QRect CMyFillingLevelCtrl::tankRect() const
{
    return rect().adjusted(10, 10, -10, -40);
}

QRect CMyFillingLevelCtrl::segmentRect(int index) const
{
    const QRect tank = tankRect();
    // The tank height less 5 pixels at each end, kept as a double so that rounding does not add up
    // over the segments. At 90 by 180 with 6 segments the pitch is 20: segment 0 covers rows 16 to
    // 34 and segment 1 rows 36 to 54, leaving one row between them.
    const double pitch = (tank.bottom() + 1 - (tank.top() + 5) - 5) / double(m_segments);
    const int top = static_cast<int>(tank.top() + 5 + 1 + index * pitch);
    const int bottom = static_cast<int>(tank.top() + 5 + 1 + index * pitch + pitch - 1);
    return QRect(QPoint(tank.left() + 5, top), QPoint(tank.right() - 5, bottom - 1));
}

bool CMyFillingLevelCtrl::isSegmentFilled(int index) const
{
    return IsSegmentFilled(fraction(), index, m_segments);
}

void CMyFillingLevelCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_barColour);
    const QRect tank = tankRect();
    painter.fillRect(tank, Qt::white);
    for (int i = 0; i < m_segments; ++i)
        painter.fillRect(segmentRect(i), isSegmentFilled(i) ? m_barColour : QColor(0xE6, 0xE6, 0xE6));

    painter.setFont(m_labelFont);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(m_labelFont);
    auto bottomCentred = [&](int bottom, const QString& text) {
        painter.drawText(
            QPoint(width() / 2 - metrics.horizontalAdvance(text) / 2, bottom - metrics.descent()), text);
    };
    bottomCentred(height() - 20, levelText());
    bottomCentred(height() - 3, percentText());

    // The glass: a reflection over the left part of the tank.
    QPainterPath glass;
    // Drawn last so that it lies over the segments; the gradient spans the same 40 % of the width.
    AddRoundRectPath(glass, tank.left(), tank.top(), static_cast<int>(0.4 * tank.width()), tank.height(), 1);
    QLinearGradient shine(QPointF(tank.left(), 0), QPointF(tank.left() + 0.4 * tank.width(), 0));
    shine.setColorAt(0.0, QColor(255, 255, 255, 190));
    shine.setColorAt(1.0, QColor(255, 255, 255, 50));
    painter.fillPath(glass, shine);
}

void CMyFillingLevelCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_lastClick = event->position().toPoint();
    Q_EMIT clicked(m_lastClick);
}

} // namespace widgets
