/*
 * Caches the background in a pixmap and repaints it only when it is marked dirty or no longer fits
 * the window in device pixels. The layout rectangle left by DrawBackground is cached with it, so
 * later paints hand the same area to DrawForeground.
 */
#include "widgets/display/CGdiPlusWnd.h"

#include <QPainter>

namespace widgets {

CGdiPlusWnd::CGdiPlusWnd(QWidget* parent) : QWidget(parent) {}

void CGdiPlusWnd::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (m_textInBackground)
        m_backgroundDirty = true;
    update();
}

void CGdiPlusWnd::markBackgroundDirty()
{
    m_backgroundDirty = true;
    update();
}

bool CGdiPlusWnd::DrawBackground(QPainter&, QRect&)
{
    m_backgroundDirty = false;
    return true;
}

void CGdiPlusWnd::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    // Comparing device pixels also catches a changed scale factor while the logical size stays the
    // same.
    if (m_backgroundDirty || m_background.size() != size() * ratio) {
        m_background = QPixmap(size() * ratio);
        m_background.setDevicePixelRatio(ratio);
        m_background.fill(Qt::transparent);
        QPainter painter(&m_background);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Starts from the full window each time; otherwise the narrowing by DrawBackground would
        // add up over repeated rebuilds.
        m_layout = rect();
        DrawBackground(painter, m_layout);
        m_backgroundDirty = false;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawForeground(painter, m_layout);
}

void CGdiPlusWnd::resizeEvent(QResizeEvent* event)
{
    m_backgroundDirty = true;
    QWidget::resizeEvent(event);
}

void CGdiPlusWnd::moveEvent(QMoveEvent* event)
{
    // No repaint is requested here; the mark takes effect at whichever paint comes next.
    m_backgroundDirty = true;
    QWidget::moveEvent(event);
}

} // namespace widgets
