/*
 * Paints the four small slide switches at run time and returns them in the order of SwitchState,
 * so that the number from switchState() picks the matching image: 3, automatic and on, is the last
 * one.
 */
#include "controllers/switching/SwitchStateImages.h"

#include <QPainter>

namespace switching {
namespace {

QPixmap slideSwitch(bool on, bool hatched)
{
    QPixmap pixmap(24, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QRect word = on ? QRect(0, 0, 14, 12) : QRect(10, 0, 14, 12);
    const QRect rest = on ? QRect(14, 0, 10, 12) : QRect(0, 0, 10, 12);
    p.fillRect(word, on ? QColor(30, 90, 200) : QColor(150, 150, 150));
    p.fillRect(rest, QColor(235, 235, 235));
    if (hatched) {
        p.setPen(QPen(QColor(120, 120, 120), 1));
        for (int x = rest.left() - 12; x < rest.right(); x += 3)
            p.drawLine(x, rest.bottom(), x + 12, rest.top());
        // The slanted lines start 12 pixels left of the free part and each runs 12 to the right,
        // so they spill into the word's part; painting that again covers them.
        p.fillRect(word, on ? QColor(30, 90, 200) : QColor(150, 150, 150));
    }
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.drawText(word, Qt::AlignCenter, on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    p.setPen(QColor(60, 60, 60));
    p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}

} // namespace

std::vector<QPixmap> switchStateImages()
{
    return {slideSwitch(false, false), slideSwitch(true, false), slideSwitch(false, true),
            slideSwitch(true, true)};
}

} // namespace switching
