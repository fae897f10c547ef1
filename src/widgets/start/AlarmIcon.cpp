/*
 * Draws the triangle into a pixmap and takes its colour from the program's clock, without a timer
 * of its own. It therefore blinks only while setAlarm is called again and again, and a call
 * repaints only when the colour changes.
 */
#include "widgets/start/AlarmIcon.h"

#include "platform/Clock.h"

#include <QPainter>
#include <QPainterPath>

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr auto kBlinkInterval = 800ms; // every fourth tick of 200 ms

} // namespace

CAlarmIcon::CAlarmIcon(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("alarmIcon"));
    setToolTip(tr("Alarm"));
    // Painted directly, because setAlarm(false) would find m_red unchanged and leave the label
    // empty.
    paintTriangle(false);
}

void CAlarmIcon::setAlarm(bool alarm)
{
    bool red = false;
    if (alarm) {
        const auto now = platform::clock().now();
        // Whole intervals since the clock's epoch: 1700 ms gives step 2, dark, and 2500 ms gives
        // step 3, red.
        const auto step =
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) / kBlinkInterval;
        red = (step % 2) == 1;
    }
    if (red != m_red)
        paintTriangle(red);
}

void CAlarmIcon::paintTriangle(bool red)
{
    m_red = red;
    QPixmap pixmap(28, 28);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(14, 2);
    path.lineTo(26, 25);
    path.lineTo(2, 25);
    path.closeSubpath();
    p.fillPath(path, red ? QColor(220, 30, 30) : QColor(70, 70, 70));
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(14, 10, 14, 17);
    p.drawPoint(14, 21);
    p.end();
    setPixmap(pixmap);
}
