#pragma once

// The Vantorix 3 front panel with its graphic display of 128 x 32 pixels:
// set bits are white on the blue display, and the lamp is red while lit.

#include "widgets/panel/CFrontPanel.h"

#include <array>
#include <cstdint>

namespace widgets {

class CFrontVantorix3 : public CFrontPanel
{
    Q_OBJECT

public:
    static constexpr int kRows = 32;
    static constexpr int kRowBytes = 16;
    // Byte b of row r holds pixels 8b to 8b + 7 of that row, bit 0 the leftmost.
    using Picture = std::array<std::array<std::uint8_t, kRowBytes>, kRows>;

    static constexpr QRect kDisplay{QPoint(256, 11), QPoint(397, 62)};
    static constexpr QRect kLamp{QPoint(202, 19), QPoint(217, 33)};

    explicit CFrontVantorix3(QWidget* parent = nullptr);

    // The owner changes the picture and calls update() once the whole picture is in.
    [[nodiscard]] Picture& display() { return m_display; }
    [[nodiscard]] const Picture& display() const { return m_display; }
    // Where pixel (x, y) of the display lies in the panel.
    [[nodiscard]] static QPoint pixelAt(int x, int y) { return kDisplay.topLeft() + QPoint(10 + x, 10 + y); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture m_display{};
};

} // namespace widgets
