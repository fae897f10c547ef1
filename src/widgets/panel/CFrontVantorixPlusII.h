#pragma once

// The front panel of the older Vantorix Plus II with its text display: the
// panel shows the fourth and the fifth of the five display lines, white on blue.

#include "widgets/panel/CFrontPanel.h"

#include <QFont>
#include <QString>

#include <array>

namespace widgets {

class CFrontVantorixPlusII : public CFrontPanel
{
    Q_OBJECT

public:
    static constexpr QRect kDisplay{QPoint(258, 14), QPoint(395, 61)};
    static constexpr QRect kLamp{QPoint(205, 21), QPoint(216, 33)};

    explicit CFrontVantorixPlusII(QWidget* parent = nullptr);

    // The owner sets the lines and calls update().
    [[nodiscard]] std::array<QString, 5>& lines() { return m_lines; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont m_font;
    std::array<QString, 5> m_lines;
};

} // namespace widgets
