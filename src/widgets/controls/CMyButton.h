#pragma once

// A push button that also tells its owner when it goes down and comes up,
// with a number of its own: every button made gets the next number, so that
// an owner with many of them knows which one it was.

#include <QPushButton>

namespace widgets {

class CMyButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CMyButton(const QString& text = {}, QWidget* parent = nullptr);

    [[nodiscard]] int number() const { return m_number; }
    [[nodiscard]] bool isHeld() const { return m_pressed; }
    // The number in both 16-bit halves, as the last press and release reported it.
    [[nodiscard]] int lastPressCode() const { return m_lastPress; }
    [[nodiscard]] int lastReleaseCode() const { return m_lastRelease; }

Q_SIGNALS:
    void buttonDown(int code);
    void buttonUp(int code);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] int code() const { return (m_number & 0xFFFF) | ((m_number & 0xFFFF) << 16); }

    int m_lastRelease = 0;
    int m_lastPress = 0;
    int m_number = 0;
    bool m_pressed = false;
};

} // namespace widgets
