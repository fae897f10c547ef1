/*
 * Reports left-button presses and releases as signals, storing the state and code before emitting
 * so that slots read current values; QPushButton's own handling follows, for other buttons too.
 */
#include "widgets/controls/CMyButton.h"

#include <QMouseEvent>

namespace widgets {

namespace {
int nextNumber = 1;
}

CMyButton::CMyButton(const QString& text, QWidget* parent) : QPushButton(text, parent), m_number(nextNumber++)
{}

void CMyButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        // Button 3 reports 0x00030003.
        m_lastPress = code();
        Q_EMIT buttonDown(m_lastPress);
    }
    QPushButton::mousePressEvent(event);
}

void CMyButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = false;
        m_lastRelease = code();
        Q_EMIT buttonUp(m_lastRelease);
    }
    QPushButton::mouseReleaseEvent(event);
}

} // namespace widgets
