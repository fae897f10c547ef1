#pragma once

// The warning triangle of a start page: dark while the device reports no
// alarm; while it reports one, it switches between dark and red every 800 ms
// of the program's clock, on the ticks that tell it about the alarm.

#include <QLabel>

class CAlarmIcon : public QLabel
{
    Q_OBJECT
public:
    explicit CAlarmIcon(QWidget* parent = nullptr);

    void setAlarm(bool alarm);
    [[nodiscard]] bool isRed() const { return m_red; }

private:
    void paintTriangle(bool red);

    bool m_red = false;
};
