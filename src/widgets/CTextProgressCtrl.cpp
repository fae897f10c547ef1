#include "widgets/CTextProgressCtrl.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFrame>

namespace widgets {

CTextProgressCtrl::CTextProgressCtrl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_marqueeTimer, &QTimer::timeout, this, &CTextProgressCtrl::marqueeStep);
}

void CTextProgressCtrl::refresh()
{
    // Callers drive the bar from long loops: show the value just stored.
    repaint();
}

void CTextProgressCtrl::setRange(int minimum, int maximum)
{
    m_range.setRange(minimum, maximum);
    refresh();
}

int CTextProgressCtrl::setPos(int position)
{
    const int old = m_range.setPosition(position);
    refresh();
    return old;
}

int CTextProgressCtrl::deltaPos(int delta)
{
    const int old = m_range.deltaPosition(delta);
    refresh();
    return old;
}

int CTextProgressCtrl::setStep(int step)
{
    return m_range.setStep(step);
}

int CTextProgressCtrl::stepIt()
{
    const int old = m_range.stepIt();
    refresh();
    return old;
}

QColor CTextProgressCtrl::swapColour(QColor& member, const QColor& colour)
{
    const QColor old = member;
    member = colour;
    refresh();
    return old;
}

QColor CTextProgressCtrl::setBarColour(const QColor& colour)
{
    return swapColour(m_barColour, colour);
}

QColor CTextProgressCtrl::setBackgroundColour(const QColor& colour)
{
    return swapColour(m_backgroundColour, colour);
}

QColor CTextProgressCtrl::setTextColour(const QColor& colour)
{
    return swapColour(m_textColour, colour);
}

QColor CTextProgressCtrl::setBarTextColour(const QColor& colour)
{
    return swapColour(m_barTextColour, colour);
}

QColor CTextProgressCtrl::barColour() const
{
    return m_barColour.isValid() ? m_barColour : palette().color(QPalette::Highlight);
}

QColor CTextProgressCtrl::backgroundColour() const
{
    return m_backgroundColour.isValid() ? m_backgroundColour : palette().color(QPalette::Button);
}

QColor CTextProgressCtrl::textColour() const
{
    return m_textColour.isValid() ? m_textColour : palette().color(QPalette::WindowText);
}

QColor CTextProgressCtrl::barTextColour() const
{
    return m_barTextColour.isValid() ? m_barTextColour : palette().color(QPalette::Window);
}

bool CTextProgressCtrl::setShowPercent(bool on)
{
    const bool old = m_showPercent;
    m_showPercent = on;
    refresh();
    return old;
}

Qt::Alignment CTextProgressCtrl::setTextAlignment(Qt::Alignment alignment)
{
    const Qt::Alignment old = m_alignment;
    m_alignment = alignment;
    refresh();
    return old;
}

void CTextProgressCtrl::setText(const QString& text)
{
    m_text = text;
    refresh();
}

QString CTextProgressCtrl::shownText() const
{
    return m_showPercent ? m_range.percentText() : m_text;
}

void CTextProgressCtrl::setOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    updateGeometry();
    refresh();
}

void CTextProgressCtrl::setMarquee(bool on, int intervalMs)
{
    m_showPercent = false;
    m_range.setMarquee(on);
    if (on) {
        m_marqueeTimer.start(intervalMs);
    } else {
        m_marqueeTimer.stop();
        m_range.setPosition(m_range.position());
    }
    refresh();
}

void CTextProgressCtrl::setMarqueeWidth(int percent)
{
    m_range.setMarqueeWidth(percent);
    refresh();
}

void CTextProgressCtrl::marqueeStep()
{
    m_range.marqueeStep();
    refresh();
}

QSize CTextProgressCtrl::sizeHint() const
{
    const int thickness = fontMetrics().height() + 8;
    return m_orientation == Qt::Horizontal ? QSize(200, thickness) : QSize(thickness, 200);
}

QSize CTextProgressCtrl::minimumSizeHint() const
{
    const int thickness = fontMetrics().height() + 4;
    return m_orientation == Qt::Horizontal ? QSize(40, thickness) : QSize(thickness, 40);
}

void CTextProgressCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!m_range.isDrawable())
        return;

    qDrawShadePanel(&painter, rect(), palette(), true, 1);
    const QRect area = rect().adjusted(1, 1, -1, -1);
    const bool horizontal = m_orientation == Qt::Horizontal;
    const int length = horizontal ? area.width() : area.height();
    const ProgressRange::Span span = m_range.filledSpan(length);

    // Horizontal bars fill from the left, vertical ones from the bottom.
    QRect filled;
    if (horizontal)
        filled = QRect(area.left() + span.start, area.top(), span.end - span.start, area.height());
    else
        filled = QRect(area.left(), area.bottom() + 1 - span.end, area.width(), span.end - span.start);
    painter.fillRect(area, backgroundColour());
    painter.fillRect(filled, barColour());

    const QString text = shownText();
    if (text.isEmpty())
        return;

    painter.setFont(font());
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(text);
    QPainterPath empty;
    empty.addRect(area);
    QPainterPath bar;
    bar.addRect(filled);
    empty = empty.subtracted(bar);

    auto drawText = [&](const QColor& colour, const QPainterPath& clip) {
        painter.save();
        painter.setClipPath(clip);
        painter.setPen(colour);
        if (horizontal) {
            int x = area.left() + (area.width() - textWidth) / 2;
            if (m_alignment & Qt::AlignLeft)
                x = area.left() + 2;
            else if (m_alignment & Qt::AlignRight)
                x = area.right() - textWidth - 3;
            const int y = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
            painter.drawText(x, y, text);
        } else {
            // Turned by 90 degrees: the text reads from the bottom up.
            int base = area.top() + (area.height() - textWidth) / 2 + textWidth;
            if (m_alignment & Qt::AlignLeft)
                base = area.bottom() - 3;
            else if (m_alignment & Qt::AlignRight)
                base = area.top() + textWidth + 2;
            const int x = area.left() + (area.width() - metrics.height()) / 2 + metrics.ascent();
            painter.translate(x, base);
            painter.rotate(-90);
            painter.drawText(0, 0, text);
        }
        painter.restore();
    };
    drawText(textColour(), empty);
    drawText(barTextColour(), bar);
}

} // namespace widgets
